#include <cmath>
#include <numeric>
#include <set>
#include <string>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/TouchableItem.h"
#include "engine/Template.h"
#include "forge/ForgeMaster.h"
#include "mining/BuyMarker.h"
#include "mining/DorfMine.h"
#include "mining/DwarfMovement.h"
#include "mining/MinecartTrain.h"
#include "scene/SceneParts.h"
#include "ui/IncomeRate.h"
#include "ui/ShortNotice.h"
#include "util/RT.h"

namespace gf {

namespace {
std::string amount(double value) {
    return RT::ShorthandInt(static_cast<std::int32_t>(std::min(std::nearbyint(value), 2147483647.0)));
}

// A tap on the object, not a drag across it, answers with the line as it stands now.
void answerTaps(GameObject& object, ShortNotice& notice, std::function<std::string()> line) {
    auto* touch = object.GetComponent<TouchableItem>();
    if (!touch) touch = &object.AddComponent<TouchableItem>();
    touch->AddClickHandler(&notice, [&notice, line = std::move(line)] { notice.Say(line()); });
}

// Dwarves are made while the game runs, from their row's template, so each row's template is given the
// answer once and every dwarf made from it carries it.
void answerDwarfTaps(const std::vector<GameObject*>& buyMarkers, ShortNotice& notice) {
    std::set<const Template*> answering;
    for (GameObject* marker : buyMarkers) {
        const DorfMine& mine = *marker->GetComponent<BuyMarker>()->mine;
        Template& made = *mine.dorfPrefab;
        if (!answering.insert(&made).second) continue;
        made.build = [build = std::move(made.build), &notice,
                      name = RT::ToUpperAscii(mine.dwarfName)](GameObject& root) {
            build(root);
            auto& area = root.AddComponent<BoxCollider>();
            area.center = {0, 0.45f, 0};
            area.size = {0.8f, 0.9f, 0};
            // A dwarf walking past a buy marker or into the train must not take the tap meant for it.
            root.AddComponent<TouchableItem>().priority = -1;
            const DwarfMovement& dwarf = *root.GetComponent<DwarfMovement>();
            answerTaps(root, notice, [&dwarf, name] {
                return name + ": " + amount(dwarf.nuggetCapacity) + " GOLD A TRIP";
            });
        };
    }
}
}  // namespace

void buildTapAnswers(GameObject& hud, const ForgeWorks& forge, MinecartTrain& train,
                     const std::vector<GameObject*>& buyMarkers) {
    ShortNotice& notice = *hud.GetComponent<ShortNotice>();
    // The answers stay up long enough to read a line of figures.
    notice.seconds = 2.5f;
    const ForgeMaster& master = *forge.master.GetComponent<ForgeMaster>();
    auto& forgeArea = forge.forge.AddComponent<BoxCollider>();
    forgeArea.center = {0, 0.8f, 0};
    forgeArea.size = {1.6f, 1.6f, 0};
    answerTaps(forge.forge, notice, [&master] {
        return "THE FORGE: " + amount(master.GoldPerSecondAt(master.level())) + " GOLD/S, " +
               amount(SD::Load(SD::KEY_FORGE, 0)) + " WAITING";
    });
    auto& cofferArea = forge.coffer.AddComponent<BoxCollider>();
    cofferArea.center = {0, 0.6f, 0};
    cofferArea.size = {1.6f, 1.3f, 0};
    const IncomeRate* income = hud.GetComponentInChildren<IncomeRate>();
    answerTaps(forge.coffer, notice, [income] {
        return "THE COFFER: $" + amount(SD::Load(SD::KEY_GOLD, 0)) + ", +" +
               amount(income ? income->rate() : 0) + " GOLD/S";
    });
    answerTaps(train.gameObject(), notice, [&train] {
        const long long aboard = std::accumulate(train.slots().begin(), train.slots().end(), 0LL);
        return "THE TRAIN: " + amount(static_cast<double>(aboard)) + " GOLD ABOARD, A CART EACH " +
               RT::FormatNumber(train.speed, 1) + "S";
    });
    answerDwarfTaps(buyMarkers, notice);
}

}  // namespace gf
