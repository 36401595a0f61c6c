#include "cards/CardManager.h"
#include "engine/BoxCollider.h"
#include "engine/SpriteAnimator.h"
#include "engine/TouchableItem.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"
#include "mining/DwarfMovement.h"
#include "scene/ClipBook.h"
#include "scene/DwarfRoster.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

namespace {
TemplateRef dwarfTemplate(int row) {
    return Template::make("Dwarf", [row](GameObject& root) {
        using namespace SceneLayout;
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
        dwarf.trainIndex = trainSlotForRow(row);
        dwarf.nuggetSprite = &nugget;
    });
}
}  // namespace

void buildMineRows(Scene& scene, SceneWiring& wiring) {
    using namespace SceneLayout;
    GameObject& mines = scene.CreateObject("Mines");
    auto& roster = mines.AddComponent<DwarfManager>();
    roster.minesParent = &mines;
    wiring.cards->rules.mineSlots = rows * minesPerRow;
    DorfMine* previous = nullptr;
    for (int row = 0; row < rows; ++row) {
        GameObject& rowObject = scene.CreateObject("Row " + std::to_string(row), &mines);
        rowObject.setLocalPosition({0, rowFloor(row), 0});
        TemplateRef dwarf = dwarfTemplate(row);
        const DwarfKind& kind = dwarfKinds[static_cast<std::size_t>(row)];
        for (int position = 0; position < minesPerRow; ++position) {
            GameObject& slot =
                scene.CreateObject("Mine " + std::to_string(row * minesPerRow + position), &rowObject);
            slot.setLocalPosition({mineX(position), 0, 0});
            GameObject& worked = addSprite(scene, "Worked", &slot, {0, 0, 0}, "mine", Layer::mines);
            GameObject& marker = addSprite(scene, "Buy", &slot, {0, 0, 0}, "buyMarker", Layer::mines + 1);
            auto& area = marker.AddComponent<BoxCollider>();
            area.center = {0, 0.5f, 0};
            area.size = {0.66f, 1.0f, 0};
            marker.AddComponent<TouchableItem>();
            GameObject& digSpot = scene.CreateObject("Dig Spot", &slot);
            digSpot.setLocalPosition({digOffset, 0, 0});

            auto& mine = slot.AddComponent<DorfMine>();
            mine.dwarfName = std::string(kind.name);
            mine.sprite = std::string(kind.portrait);
            mine.mineSprite = &worked;
            mine.buySprite = &marker;
            mine.dorfPrefab = dwarf;
            mine.parent = previous;
            mine.train = wiring.train;
            mine.dorfTarget = &digSpot;
            mine.isLast = position == minesPerRow - 1;
            previous = &mine;
        }
    }
}

}  // namespace gf
