#include <array>

#include "core/ClearSaveDataButton.h"
#include "core/GoldManager.h"
#include "engine/AudioSource.h"
#include "scene/SceneParts.h"
#include "ui/AppScreenshotter.h"
#include "ui/SfxManager.h"
#include "util/AutoDespawn.h"
#include "util/Spawnery.h"

namespace gf {

namespace {
constexpr std::array<const char*, 13> soundNames = {
    "ConveyorSwipe", "MinetrainSwipe", "Special",      "ForgeNugget", "IngotBanked",
    "DorfPurchase",  "RowPurchased",   "ForgeUpgrade", "2MinBoost",   "Bell",
    "Tap",           "ForgePunch1",    "ForgePunch2"};

// The longest sound lasts 1.15 s; a sound object goes back to the pool once it has surely finished.
constexpr float soundLifetime = 1.5f;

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

void buildManagers(Scene& scene) {
    GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<GoldManager>();
    auto& pool = managers.AddComponent<Spawnery>();
    for (const char* name : soundNames) pool.prefabPool.push_back(soundTemplate(name));
    scene.CreateObject("Sound Effects", &managers).AddComponent<SfxManager>();
    scene.CreateObject("Reset", &managers).AddComponent<ClearSaveDataButton>();
    managers.AddComponent<AppScreenshotter>();
}

}  // namespace gf
