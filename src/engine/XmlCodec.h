#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gf {

// One element of an XML document as the game reads and writes it: its name, its attributes, the text it
// holds directly (character data and CDATA, joined) and its child elements. `line` and `column` (from 1,
// counted in characters) say where it starts in the text it was read from.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;
    int line = 0;
    int column = 0;
};

// The root, or a message that starts with the line and column of the fault.
struct XmlReadResult {
    std::optional<XmlElement> root;
    std::string error;
};

// The XML reader and writer behind the game's data files. The platform provides it and the program
// installs it at start, as it does the save store.
class XmlCodec {
  public:
    virtual ~XmlCodec() = default;

    // UTF-8, with or without a byte-order mark. A document nested deeper than `maxDepth` elements is
    // refused before anything is built from it.
    virtual XmlReadResult read(std::string_view text, int maxDepth) const = 0;
    // UTF-8 with a byte-order mark and the XML declaration, one element a line, indented by two spaces.
    virtual std::string write(const XmlElement& root) const = 0;

    // In the calling thread's world. The caller owns the codec; nullptr leaves none installed.
    static void install(const XmlCodec* codec);
    static const XmlCodec* installed();
};

}  // namespace gf
