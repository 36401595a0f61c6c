#include <gtest/gtest.h>

#include <memory>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TouchableItem.h"
#include "engine/WallClock.h"
#include "engine/XmlCodec.h"
#include "platform/PugiXmlCodec.h"
#include "util/Spawnery.h"

namespace gf {
namespace {

// Every test starts from the same world: game time at zero, no input, the random streams seeded, an
// empty save, silence, an empty pool, no cameras or touchable items, no boost in force and the XML codec
// the program installs at start. A fixture sets only what its test is about.
class FreshGlobals : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset(); }

  private:
    void reset() {
        // The save first: a scene a test left behind may save as it is torn down.
        _store = std::make_unique<MemorySaveStore>();
        SD::setStore(_store.get());
        SceneManager::Unload();
        Time::reset();
        Input::reset();
        Random::seed(1);
        WallClock::override({});
        AudioOutput::reset();
        Spawnery::reset();
        Camera::reset();
        TouchableItem::reset();
        MiningSpecialChannels::CurrentPower = 1;
        MiningSpecialChannels::CurrentInv = 1;
        MiningSpecialChannels::CurrentSeconds = 0;
        AdManagerChannels::CurrentPower = 1;
        AdManagerChannels::CurrentSeconds = 0;
        XmlCodec::install(&_xml);
    }

    std::unique_ptr<MemorySaveStore> _store;
    PugiXmlCodec _xml;
};

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Owned by the listener list from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new gf::FreshGlobals);
    return RUN_ALL_TESTS();
}
