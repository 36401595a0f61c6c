#include "shop/ForgeMasterSkin.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ChannelRecorder.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"

namespace gf {
namespace {

// A shop entry offers what is not owned yet: a tap picks it, the next tap clears the pick and leaves
// the marker to the shop.
TEST(ForgeMasterSkinTest, AShopEntryPicksAndClearsWhateverItOwns) {
    MemorySaveStore store;
    SD::setStore(&store);
    {
        ChannelRecorder<ForgeMasterSkin::onSelected> picks;
        ChannelRecorder<ForgeMasterSkin::onEquipped> equips;
        Scene scene;
        GameObject& object = scene.CreateObject("Entry");
        auto& entry = object.AddComponent<ForgeMasterSkin>();
        entry.index = 3;
        entry.selection = &scene.CreateObject("Marker", &object);
        entry.Deselect();
        entry.Select();
        EXPECT_TRUE(entry.isSelected());
        entry.Select();
        EXPECT_TRUE(entry.isSelected());
        EXPECT_EQ(picks.calls, (std::vector<int>{3, -1}));
        EXPECT_TRUE(equips.calls.empty());
    }
    SD::setStore(nullptr);
}

}  // namespace
}  // namespace gf
