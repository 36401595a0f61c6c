/*
 * Builds the mining tunnels as a grid of slots, each holding the worked mine face, a buy marker
 * and a dig spot, with a DorfMine that ties them to the train and to the mine before it. Dwarves
 * and the hire burst are set up as templates, whose lambdas put the parts on the root they are
 * given. One running order, row by row and left to right, governs the object names, the parent
 * links and the returned markers, so the three must change together.
 */
#include "cards/CardManager.h"
#include "core/GameTypes.h"
#include "engine/BoxCollider.h"
#include "engine/SpriteAnimator.h"
#include "engine/TouchableItem.h"
#include "kit/ShortLived.h"
#include "mining/BuyMarker.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"
#include "mining/DwarfMovement.h"
#include "mining/HireFeedback.h"
#include "scene/ClipBook.h"
#include "scene/DwarfRoster.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

namespace {
// The row picks the sprite, the clips, the train slot and the pace. It is captured by value, so
// the builder does not depend on variables of this call or of the caller's loop.
TemplateRef dwarfTemplate(int row) {
    return Template::make("Dwarf", [row](GameObject& root) {
        using namespace SceneLayout;
        // Taken from the root, not captured, so the parts are made in the scene the root belongs
        // to.
        Scene& scene = root.scene();
        GameObject& body = addSprite(scene, "Body", &root, {0, 0, 0},
                                     "dwarf" + std::to_string(row) + "_walk_0", Layer::dwarves);
        auto& animator = body.AddComponent<SpriteAnimator>();
        animator.library = ClipBook::dwarf(row);
        animator.defaultClip = "Walk";
        GameObject& nugget = addSprite(scene, "Nugget", &root, {0.1f, 0.9f, 0}, "nugget", Layer::dwarves + 1);
        auto& dwarf = root.AddComponent<DwarfMovement>();
        dwarf.mineTrain = trainReach;
        // Short quick hops: gravity acts once per frame, so these read well at 60 frames a second.
        dwarf.minHop = 2.5f;
        dwarf.maxHop = 3.5f;
        dwarf.gravity = -0.3f;
        // Row 0 works out to slot 4 and row 9 to slot 32, both below the 34 of SceneLayout::carts.
        // Taller rows or a smaller cart pitch raise these numbers, so check the last row after
        // changing either.
        dwarf.trainIndex = trainSlotForRow(row);
        dwarf.nuggetSprite = &nugget;
        // Each family is a better miner than the one above: it digs and walks 40% of the first row's
        // pace faster, so the deep rows keep up with a forge of many levels.
        const float pace = 1 + 0.4f * static_cast<float>(row);
        // The mining values shrink with pace while the walking speeds grow. In row 5 pace is 3, so
        // 2 to 4 becomes about 0.67 to 1.33, and the walking speeds 2 and 1 become 6 and 3.
        dwarf.minMiningSpeed = 2 / pace;
        dwarf.maxMiningSpeed = 4 / pace;
        dwarf.emptySpeed = 2 * pace;
        dwarf.loadedSpeed = 1 * pace;
    });
}
TemplateRef burstTemplate() {
    return Template::make("HireBurst", [](GameObject& root) {
        GameObject& sparks = addSprite(root.scene(), "Sparks", &root, {0, 0, 0}, "hireBurst_0", Layer::texts);
        auto& animator = sparks.AddComponent<SpriteAnimator>();
        animator.library = ClipBook::hireBurst();
        animator.defaultClip = "Burst";
        root.AddComponent<ShortLived>().seconds = ClipBook::hireBurstSeconds;
    });
}

// The sign and the price over it; the marker lights up and hops once the balance covers the price.
GameObject& buyMarker(Scene& scene, GameObject& slot) {
    GameObject& marker = addSprite(scene, "Buy", &slot, {0, 0, 0}, "buyMarker", Layer::mines + 1);
    // Centre 0.65 and height 1.3 make the area run from the marker's foot to 1.3 above it, so it
    // takes in the price as well as the sign.
    auto& area = marker.AddComponent<BoxCollider>();
    area.center = {0, 0.65f, 0};
    area.size = {0.9f, 1.3f, 0};
    marker.AddComponent<TouchableItem>();
    addSprite(scene, "Price Tag", &marker, {0, 1.1f, 0}, "priceTag", Layer::texts);
    TextLabel& price = addLabel(scene, "Price", &marker, {0, 0.96f, 0}, Palette::goldText, 7,
                                TextAnchor::Center, Layer::texts + 1);
    price.pixelScale = 0.75f;
    // Its mine stays unset here, because the DorfMine is added to the slot after the marker;
    // buildMineRows links the two.
    auto& look = marker.AddComponent<BuyMarker>();
    look.sign = marker.GetComponent<Sprite>();
    look.priceLabel = &price;
    return marker;
}
}  // namespace

std::vector<GameObject*> buildMineRows(Scene& scene, CardManager& cards, MinecartTrain& train,
                                       const TemplateRef& floatingText) {
    using namespace SceneLayout;
    GameObject& mines = scene.CreateObject("Mines");
    auto& roster = mines.AddComponent<DwarfManager>();
    roster.minesParent = &mines;
    roster.dwarfGoldCapacityPerRow = 5;
    // Ten rows of ten give 100 slots.
    cards.rules.mineSlots = rows * minesPerRow;
    auto& feedback = mines.AddComponent<HireFeedback>();
    feedback.textPrefab = floatingText;
    feedback.burstPrefab = burstTemplate();
    std::vector<GameObject*> markers;
    // Declared outside the row loop so the chain crosses rows: mine 10 has mine 9 as its parent,
    // and only mine 0 has none.
    DorfMine* previous = nullptr;
    for (int row = 0; row < rows; ++row) {
        GameObject& rowObject = scene.CreateObject("Row " + std::to_string(row), &mines);
        rowObject.setLocalPosition({0, rowFloor(row), 0});
        // Made once per row and shared by that row's mines.
        TemplateRef dwarf = dwarfTemplate(row);
        // The index is not checked, so dwarfKinds needs an entry for each row.
        const DwarfKind& kind = dwarfKinds[static_cast<std::size_t>(row)];
        for (int position = 0; position < minesPerRow; ++position) {
            GameObject& slot =
                scene.CreateObject("Mine " + std::to_string(row * minesPerRow + position), &rowObject);
            // Every other slot stands a little nearer, so neighbouring dwarves read as two.
            const float lane = position % 2 == 1 ? laneDepth : 0;
            slot.setLocalPosition({mineX(position), -lane, 0});
            GameObject& worked = addSprite(scene, "Worked", &slot, {0, 0, 0}, "mine", Layer::mines);
            GameObject& marker = buyMarker(scene, slot);
            GameObject& digSpot = scene.CreateObject("Dig Spot", &slot);
            // At position 0 this puts the spot at x -2.48, still right of trainReach at about
            // -2.66.
            digSpot.setLocalPosition({digOffset, 0, 0});

            auto& mine = slot.AddComponent<DorfMine>();
            mine.dwarfName = std::string(kind.name);
            mine.sprite = std::string(kind.portrait);
            mine.mineSprite = &worked;
            mine.buySprite = &marker;
            mine.dorfPrefab = dwarf;
            mine.parent = previous;
            mine.train = &train;
            mine.dorfTarget = &digSpot;
            // True once per row, for mines 9, 19 and so on up to 99, not just for the final mine.
            mine.isLast = position == minesPerRow - 1;
            marker.GetComponent<BuyMarker>()->mine = &mine;
            previous = &mine;
            markers.push_back(&marker);
        }
    }
    return markers;
}

}  // namespace gf
