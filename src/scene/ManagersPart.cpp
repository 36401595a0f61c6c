#include <array>

#include "cards/CardManager.h"
#include "core/ClearSaveDataButton.h"
#include "core/GoldManager.h"
#include "core/PlayStatistics.h"
#include "engine/AudioSource.h"
#include "scene/CardListChoice.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"
#include "ui/AppScreenshotter.h"
#include "ui/SfxManager.h"
#include "util/AutoDespawn.h"
#include "util/Spawnery.h"

namespace gf {

namespace {
constexpr std::array<const char*, 14> soundNames = {
    "ConveyorSwipe", "MinetrainSwipe", "Special",      "ForgeNugget",  "IngotBanked",
    "DorfPurchase",  "RowPurchased",   "ForgeUpgrade", "2MinBoost",    "Bell",
    "Tap",           "ForgePunch1",    "ForgePunch2",  "NotEnoughGold"};

// The longest sound lasts 1.15 s; a sound object goes back to the pool once it has surely finished.
constexpr float soundLifetime = 1.5f;

// A draw costs more with every card drawn: cheap enough early that the first boons come within minutes,
// steep enough late that the last ones are goals of the long game.
const std::vector<int> drawCosts = {500,     1000,    2000,    3500,    5000,    7500,    10000,   15000,
                                    20000,   30000,   40000,   55000,   75000,   100000,  130000,  170000,
                                    220000,  280000,  350000,  450000,  550000,  700000,  850000,  1000000,
                                    1250000, 1500000, 1800000, 2200000, 2600000, 3000000, 3500000, 4000000,
                                    4500000, 5000000, 6000000, 7000000, 8000000, 10000000};

TemplateRef soundTemplate(const std::string& sound) {
    return Template::make("SFX" + sound, [sound](GameObject& root) {
        auto& source = root.AddComponent<AudioSource>();
        source.sound = sound;
        // Every sound is made at the loudness it should be heard at, so all play at full volume.
        source.volume = 1.0f;
        root.AddComponent<AutoDespawn>().delay = soundLifetime;
    });
}
}  // namespace

Managers buildManagers(Scene& scene) {
    GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<GoldManager>();
    auto& cards = managers.AddComponent<CardManager>();
    cards.dbFile = chosenCardList();
    cards.drawCosts = drawCosts;
    cards.rules.descriptionLength = SceneLayout::cardDescriptionLength;
    managers.AddComponent<PlayStatistics>();
    auto& pool = managers.AddComponent<Spawnery>();
    for (const char* name : soundNames) pool.prefabPool.push_back(soundTemplate(name));
    scene.CreateObject("Sound Effects", &managers).AddComponent<SfxManager>();
    auto& reset = scene.CreateObject("Reset", &managers).AddComponent<ClearSaveDataButton>();
    managers.AddComponent<AppScreenshotter>();
    return {managers, cards, reset};
}

}  // namespace gf
