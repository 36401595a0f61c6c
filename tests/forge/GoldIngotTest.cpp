/*
 * Instantiates ingots from a three-picture prefab and checks how many pictures the value switches
 * on and which image they carry. An in-memory save store decides whether the inverting ability is
 * owned, while the ingot's own fields supply its value, blood flag and invert chance. These have
 * to be in place before the ingot's first step, which is why the tests create ingots through one
 * helper.
 */
#include "forge/GoldIngot.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace gf {
namespace {

// An ingot with three pictures, all of whose images the special looks replace.
class GoldIngotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        prefab = Template::make("Ingot", [](GameObject& root) {
            auto& ingot = root.AddComponent<GoldIngot>();
            GameObject* bars[3];
            for (int i = 0; i < 3; ++i) {
                bars[i] = &root.scene().CreateObject("Bar " + std::to_string(i + 1), &root);
                auto& sprite = bars[i]->AddComponent<Sprite>();
                sprite.spriteName = "goldIngot";
                // The sprites list holds the Sprite components whose image is replaced, while
                // sprite1 to sprite3 hold the objects that are switched on and off. Both refer to
                // the same three bars.
                ingot.sprites.push_back(&sprite);
            }
            ingot.sprite1 = bars[0];
            ingot.sprite2 = bars[1];
            ingot.sprite3 = bars[2];
        });
    }
    // The store is a member of the fixture, so SD must let go of it before the fixture is
    // destroyed.
    void TearDown() override { SD::setStore(nullptr); }

    GoldIngot& make(int value, bool blood, float invertChance = 0.2f) {
        auto& ingot = *scene.Instantiate(*prefab).GetComponent<GoldIngot>();
        ingot.Value = value;
        ingot.BloodIngot = blood;
        ingot.invertChance = invertChance;
        // The fields are set between instantiation and this step, so the ingot sees them when it
        // starts.
        scene.Step(0);
        return ingot;
    }

    // Comparing every sprite with the first makes a partly replaced ingot return "mixed", which
    // matches none of the expected names.
    static std::string image(const GoldIngot& ingot) {
        std::string first = ingot.sprites[0]->spriteName;
        for (Sprite* sprite : ingot.sprites)
            if (sprite->spriteName != first) return "mixed";
        return first;
    }

    MemorySaveStore store;
    Scene scene;
    TemplateRef prefab;
};

TEST_F(GoldIngotTest, TheValueAddsPicturesFromTheThresholds) {
    struct Case {
        int value;
        bool second, third;
    };
    // The second picture comes at 10 and the third at 20: 9 shows one, 19 shows two, and 250 still
    // shows three.
    for (Case c : {Case{6, false, false}, Case{9, false, false}, Case{10, true, false}, Case{18, true, false},
                   Case{19, true, false}, Case{20, true, true}, Case{250, true, true}}) {
        SCOPED_TRACE(c.value);
        GoldIngot& ingot = make(c.value, false);
        EXPECT_TRUE(ingot.sprite1->activeSelf());
        EXPECT_EQ(ingot.sprite2->activeSelf(), c.second);
        EXPECT_EQ(ingot.sprite3->activeSelf(), c.third);
        EXPECT_EQ(image(ingot), "goldIngot");
    }
}

TEST_F(GoldIngotTest, SpecialLooksReplaceEveryPicturesImage) {
    struct Case {
        const char* what;
        bool ability;
        float chance;
        bool blood;
        const char* image;
    };
    for (const Case& c : {Case{"blood", false, 0.2f, true, "goldBloodIngot"},
                          Case{"inverted", true, 1, false, "goldIngotInverted"},
                          Case{"blood over inverted", true, 1, true, "goldBloodIngot"},
                          Case{"no inverting without the ability", false, 1, false, "goldIngot"}}) {
        SCOPED_TRACE(c.what);
        // The store outlives each case, so the ability is deleted where it is not wanted. A chance
        // of 1 makes inverting certain once the ability is there.
        if (c.ability)
            SD::Save(SD::KEY_ABILITY[0], true);
        else
            SD::Delete(SD::KEY_ABILITY[0]);
        GoldIngot& ingot = make(24, c.blood, c.chance);
        EXPECT_EQ(image(ingot), c.image);
        EXPECT_TRUE(ingot.sprite3->activeSelf());
    }
}

TEST_F(GoldIngotTest, AboutOneInFiveIsInvertedWithTheAbility) {
    SD::Save(SD::KEY_ABILITY[0], true);
    int inverted = 0;
    for (int i = 0; i < 1000; ++i) inverted += image(make(6, false)) == "goldIngotInverted";
    // The default chance of 0.2 gives 200 in 1000 on average with a standard deviation near 13, so
    // a margin of 50 leaves room for chance.
    EXPECT_NEAR(inverted, 200, 50);
}

}  // namespace
}  // namespace gf
