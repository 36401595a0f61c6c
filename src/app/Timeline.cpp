/*
 * Writes a run's economy as CSV rows while the channels announce it. GoldUpdated() keeps the
 * latest balance and the one before it, and purchases and grants take their amounts from that
 * pair, so the order of announcements matters. Coffer deposits gather until afterFrame() closes a
 * minute, and the same call looks for completion.
 */
#include "app/Timeline.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ComponentsIn.h"
#include "cards/CardManager.h"
#include "core/Card.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "forge/ForgeMaster.h"
#include "mining/DorfMine.h"
#include "shop/AbilityItem.h"
#include "shop/ForgeMasterSkin.h"

namespace gf {

namespace {
// Every mine, the top forge level, every costume and ability, and a spent deck.
bool everythingOwned(const Scene& scene) {
    const CardManager* deck = CardManager::Instance;
    if (!deck || deck->CardsLeft() > 0) return false;
    const auto masters = componentsIn<ForgeMaster>(scene);
    if (masters.empty() || SD::Load(SD::KEY_FORGEMASTERLV, 0) < masters.front()->maxLevel) return false;
    const std::vector<bool> states = SD::LoadList(SD::KEY_MINESTATES, {});
    const std::size_t slots = componentsIn<DorfMine>(scene).size();
    const auto played = static_cast<std::ptrdiff_t>(slots);
    // The length is tested first, since a list shorter than the slots would put the end of the
    // count past its own end.
    if (states.size() < slots || std::count(states.begin(), states.begin() + played, true) != played)
        return false;
    for (const ForgeMasterSkin* skin : componentsIn<ForgeMasterSkin>(scene))
        if (!ForgeMasterSkin::Owned(skin->index)) return false;
    for (const AbilityItem* ability : componentsIn<AbilityItem>(scene))
        if (!SD::Exists(SD::KEY_ABILITY[ability->index])) return false;
    return true;
}
}  // namespace

// The opening balance comes from the save, so the first change is measured from what the player
// already had. _goldBefore copies _gold, which works because _gold is declared first.
Timeline::Timeline(std::ostream& out) : _out(out), _gold(SD::Load(SD::KEY_GOLD, 0)), _goldBefore(_gold) {
    _out << "seconds,kind,what,amount,gold\n";
    _heard.listen<&Timeline::GoldUpdated>(GoldManagerChannels::onGoldUpdated, this);
    _heard.listen<&Timeline::MineBought>(GoldManagerChannels::onDorfPurchased, this);
    _heard.listen<&Timeline::ForgeLevelBought>(GoldManagerChannels::onForgeMasterUpgrade, this);
    _heard.listen<&Timeline::CardBought>(GoldManagerChannels::onCardPurchased, this);
    _heard.listen<&Timeline::SkinBought>(GoldManagerChannels::onSkinPurchased, this);
    _heard.listen<&Timeline::AbilityBought>(GoldManagerChannels::onAbilityPurchased, this);
    _heard.listen<&Timeline::CardDrawn>(CardManagerChannels::onDraw, this);
    _heard.listen<&Timeline::IdleResumed>(IdleManagerChannels::onResume, this);
    _heard.listen<&Timeline::AdWatched>(AdManagerChannels::onAdWatched, this);
    _heard.listen<&Timeline::CofferDeposit>(ConveyorBeltChannels::onDeposit, this);
}

void Timeline::afterFrame(double gameSeconds, const Scene& scene) {
    // A grant the ledger did not pay within its frame is not gold the player got.
    _grantDue = nullptr;
    // A frame may cross several minutes: going from 59.9 to 180.2 seconds writes rows at 60, 120
    // and 180, the first with all the income gathered and the others with 0.
    while (gameSeconds >= static_cast<double>((_minutesDone + 1) * 60)) {
        ++_minutesDone;
        row(static_cast<double>(_minutesDone * 60), "income", "coffer", _minuteIncome);
        _minuteIncome = 0;
    }
    // Checking for completion loads the save and walks the scene, so it runs only after a frame
    // with a purchase or a draw, and no more once the row is written.
    if (!_ownedMore || _complete) return;
    _ownedMore = false;
    if (!everythingOwned(scene)) return;
    _complete = true;
    row(Time::time(), "complete", "everything", 0);
}

void Timeline::GoldUpdated(int gold) {
    _goldBefore = _gold;
    _gold = gold;
    if (!_grantDue) return;
    // A balance going from 300 to 350 with a grant due writes 50. Clearing the mark afterwards
    // keeps the next change from being written as a grant too.
    row(Time::time(), "grant", _grantDue, static_cast<std::int64_t>(_gold) - _goldBefore);
    _grantDue = nullptr;
}

// The ledger has just announced the balance after paying, so the price is the change it made.
void Timeline::purchase(const char* what) {
    _ownedMore = true;
    // Old balance less new, the reverse of a grant: 500 down to 380 writes a price of 120.
    row(Time::time(), "purchase", what, static_cast<std::int64_t>(_goldBefore) - _gold);
}

void Timeline::MineBought(int, bool) {
    purchase("mine");
}
void Timeline::ForgeLevelBought(int) {
    purchase("forge_level");
}
void Timeline::CardBought(int) {
    purchase("card");
}
void Timeline::SkinBought(int) {
    purchase("skin");
}
void Timeline::AbilityBought(int) {
    purchase("ability");
}

void Timeline::CardDrawn(const Card& card) {
    // A draw shrinks the deck and so may be the last thing missing, bought or not.
    _ownedMore = true;
    if (card.Type == CardType::Gold && card.Value > 0) _grantDue = "card";
}

void Timeline::IdleResumed(float, int gold) {
    if (gold > 0) _grantDue = "idle";
}

// Only the idle reward's ad pays gold: it carries the time away paid once more.
void Timeline::AdWatched(AdID id, float, int inventory, int) {
    if (id == AdID::IdleReward && inventory > 0) _grantDue = "ad";
}

void Timeline::CofferDeposit(int value) {
    // Only positive deposits count towards the minute's income.
    if (value > 0) _minuteIncome += value;
}

// The last column is the balance last announced, so GoldUpdated() must store the new one before it
// writes a grant.
void Timeline::row(double seconds, const char* kind, const char* what, std::int64_t amount) {
    char line[128];
    std::snprintf(line, sizeof line, "%.3f,%s,%s,%lld,%d\n", seconds, kind, what,
                  static_cast<long long>(amount), _gold);
    _out << line;
}

}  // namespace gf
