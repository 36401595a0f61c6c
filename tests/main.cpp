#include <gtest/gtest.h>

#include <memory>

#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "platform/PugiXmlCodec.h"

namespace gf {
namespace {

// Every test plays a world of its own: game time at zero, no input, the random streams seeded, silence,
// an empty pool, no cameras or touchable items, no boost in force. It gets an empty save and the XML
// codec the program installs at start; a fixture sets only what its test is about.
class FreshWorld : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        _store = std::make_unique<MemorySaveStore>();
        _world = std::make_unique<World>();
        _world->store = _store.get();
        _world->xml = &_xml;
        _playing = std::make_unique<World::Scope>(*_world);
        Random::seed(1);
    }
    // The world goes before the save: a scene the test left behind may save as it is torn down.
    void OnTestEnd(const ::testing::TestInfo&) override {
        _playing.reset();
        _world.reset();
        _store.reset();
    }

  private:
    std::unique_ptr<MemorySaveStore> _store;
    PugiXmlCodec _xml;
    std::unique_ptr<World> _world;
    std::unique_ptr<World::Scope> _playing;
};

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Owned by the listener list from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new gf::FreshWorld);
    return RUN_ALL_TESTS();
}
