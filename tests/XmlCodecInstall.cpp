#include <gtest/gtest.h>

#include "engine/XmlCodec.h"
#include "platform/PugiXmlCodec.h"

namespace gf {
namespace {

// The program installs the XML codec at start; every test runs with it too, as the game would.
class XmlCodecInstall : public ::testing::Environment {
  public:
    void SetUp() override { XmlCodec::install(&_codec); }
    void TearDown() override { XmlCodec::install(nullptr); }

  private:
    PugiXmlCodec _codec;
};

[[maybe_unused]] ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new XmlCodecInstall);

}  // namespace
}  // namespace gf
