#include "shop/ForgeMasterSkin.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"

namespace gf {
namespace {

struct PickEar {
    std::vector<int> picks, equips;
    PickEar() {
        ForgeMasterSkin::onSelected.Subscribe<&PickEar::Pick>(this);
        ForgeMasterSkin::onEquipped.Subscribe<&PickEar::Equip>(this);
    }
    ~PickEar() {
        ForgeMasterSkin::onSelected.Unsubscribe<&PickEar::Pick>(this);
        ForgeMasterSkin::onEquipped.Unsubscribe<&PickEar::Equip>(this);
    }
    void Pick(int index) { picks.push_back(index); }
    void Equip(int index) { equips.push_back(index); }
};

// A shop entry offers what is not owned yet: a tap picks it, the next tap clears the pick and leaves
// the marker to the shop.
TEST(ForgeMasterSkinTest, AShopEntryPicksAndClearsWhateverItOwns) {
    MemorySaveStore store;
    SD::setStore(&store);
    {
        PickEar ear;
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
        EXPECT_EQ(ear.picks, (std::vector<int>{3, -1}));
        EXPECT_TRUE(ear.equips.empty());
    }
    SD::setStore(nullptr);
}

}  // namespace
}  // namespace gf
