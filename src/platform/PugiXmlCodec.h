#pragma once

#include "engine/XmlCodec.h"

namespace gf {

// The XML codec over pugixml. Reading never recurses deeper than the depth limit allows: the nesting is
// measured with a flat walk of the parsed tree first, since a deep document would overflow the stack of
// anything that recurses over it.
class PugiXmlCodec final : public XmlCodec {
  public:
    XmlReadResult read(std::string_view text, int maxDepth) const override;
    std::string write(const XmlElement& root) const override;
};

}  // namespace gf
