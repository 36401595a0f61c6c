#include <cmath>
#include <numeric>
#include <string>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/TouchableItem.h"
#include "forge/ForgeMaster.h"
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
}  // namespace

void buildTapAnswers(GameObject& hud, const ForgeWorks& forge, MinecartTrain& train) {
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
}

}  // namespace gf
