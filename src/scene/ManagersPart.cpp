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

// A draw costs more with every card drawn, about a quarter of a forge level of the hour it is drawn in,
// so the boons come one every quarter of an hour or so through a working day.
const std::vector<int> drawCosts = {1000,  2000,  3000,  4500,  5500,  7000,  8000,  9500,  11000,
                                    12500, 14000, 15500, 17000, 19000, 20500, 22500, 24000, 26000,
                                    28000, 30000, 32000, 34000, 36000, 38500, 40500, 43000, 45000,
                                    47500, 50000, 52500, 55000, 57500, 60000, 63000};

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
