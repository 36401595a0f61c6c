#include "scene/sound/SoundBook.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/SoundLibrary.h"
#include "scene/sound/NoiseSource.h"
#include "scene/sound/Synth.h"

namespace gf {

namespace {

constexpr float kC4 = 261.63f, kG4 = 392.00f, kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kA5 = 880.00f,
                kB5 = 987.77f, kC6 = 1046.50f, kE6 = 1318.51f, kG6 = 1567.98f, kA6 = 1760.00f, kC7 = 2093.00f,
                kE7 = 2637.02f, kG7 = 3135.96f;

// Loudness in LUFS, by how often a sound comes round: the one-off jingles stand out, a swipe answers the
// player's stroke, the deposits come every few seconds and the hammer many times a minute, so each sits
// further under the one before.
constexpr float kJingle = -14.0f;
constexpr float kAnswer = -16.0f;
constexpr float kDeposit = -18.0f;
constexpr float kHammer = -20.0f;

// A softened sawtooth: the fanfares' brass.
constexpr std::array<float, 7> kBrass{1.0f, 0.55f, 0.38f, 0.26f, 0.17f, 0.11f, 0.07f};
// A rounder tone for the quick arpeggio.
constexpr std::array<float, 4> kPluck{1.0f, 0.4f, 0.18f, 0.08f};

// One vibration mode of struck metal, relative to the strike's base frequency and ring time.
struct Mode {
    float ratio;
    float amp;
    float decay;
};

// A small free bar (nugget, ingot, coin edge): its modes are far from harmonic, which reads as metal.
// Its upper modes are kept soft: heard dozens of times a minute, a bright bar turns shrill.
constexpr std::array<Mode, 3> kBarModes{{{1.0f, 1.0f, 1.0f}, {2.756f, 0.3f, 0.5f}, {5.404f, 0.06f, 0.25f}}};
// A bell-like "ding": nearly harmonic, so it can carry a tune.
constexpr std::array<Mode, 4> kDingModes{
    {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 0.5f}, {3.0f, 0.12f, 0.3f}, {4.2f, 0.08f, 0.2f}}};
// Rail and cart iron: dull, short.
constexpr std::array<Mode, 3> kRailModes{{{1.0f, 1.0f, 1.0f}, {2.3f, 0.6f, 0.6f}, {3.9f, 0.35f, 0.4f}}};
// Two anvils' worth of modes, so that the hammer does not repeat one identical blow.
constexpr std::array<Mode, 4> kAnvilModesA{
    {{1.0f, 1.0f, 1.0f}, {1.64f, 0.55f, 0.65f}, {2.36f, 0.35f, 0.45f}, {3.12f, 0.2f, 0.3f}}};
constexpr std::array<Mode, 4> kAnvilModesB{
    {{1.0f, 1.0f, 1.0f}, {1.71f, 0.45f, 0.7f}, {2.52f, 0.4f, 0.5f}, {3.35f, 0.15f, 0.3f}}};
// A hand bell: a slightly detuned pair at the fundamental makes it shimmer as it fades.
constexpr std::array<Mode, 7> kHandBellModes{{{1.0f, 1.0f, 1.0f},
                                              {1.0031f, 0.45f, 0.9f},
                                              {2.76f, 0.45f, 0.55f},
                                              {3.0f, 0.3f, 0.6f},
                                              {4.07f, 0.2f, 0.3f},
                                              {5.4f, 0.14f, 0.18f},
                                              {6.8f, 0.08f, 0.12f}}};

void strike(Synth& s, float t, float baseHz, float amp, float ring, std::span<const Mode> modes) {
    for (const Mode& m : modes) {
        s.addSine(t, baseHz * m.ratio, amp * m.amp, {.attack = 0.0005f, .decay = ring * m.decay});
    }
}

void clink(Synth& s, float t, float baseHz, float amp, float ring) {
    // A little body under the bar, so a clink is gold falling rather than a pin.
    s.addSine(t, Glide{0.25f * baseHz, 0.18f * baseHz, 0.02f}, 0.3f * amp,
              {.attack = 0.0005f, .decay = 0.012f});
    strike(s, t, baseHz, amp, ring, kBarModes);
}

void ding(Synth& s, float t, float hz, float amp) {
    strike(s, t, hz, amp, 0.22f, kDingModes);
    s.addNoise(t, 3.0f * hz, 2.0f, 0.3f * amp, {.attack = 0.0005f, .decay = 0.002f});
}

// The hammer's face meeting iron: a crack, then the thump of the anvil's mass under the ring, which
// gives a blow heard all game its weight.
void hammerHit(Synth& s, float t, float amp) {
    s.addNoise(t, 2500.0f, 0.7f, 0.7f * amp, {.attack = 0.0003f, .decay = 0.002f});
    s.addSine(t, Glide{190.0f, 95.0f, 0.04f}, 0.8f * amp, {.attack = 0.001f, .decay = 0.045f});
    s.addSine(t, Glide{320.0f, 220.0f, 0.03f}, 0.6f * amp, {.attack = 0.0008f, .decay = 0.03f});
    s.addNoise(t, 400.0f, 1.0f, 0.6f * amp, {.attack = 0.001f, .decay = 0.02f});
}

void cartClack(Synth& s, float t, float amp) {
    strike(s, t, 620.0f, amp, 0.03f, kRailModes);
    s.addNoise(t, 1800.0f, 1.2f, 1.2f * amp, {.attack = 0.0003f, .decay = 0.005f});
    s.addSine(t, Glide{160.0f, 100.0f, 0.02f}, 0.5f * amp, {.attack = 0.0005f, .decay = 0.02f});
}

// Each recipe seeds its own noise, so retuning one sound leaves every other one as it was.

Sound conveyorSwipe() {
    Synth s(0.40f, 11);
    s.addNoise(0.0f, Glide{500.0f, 3000.0f, 0.3f}, 1.2f, 1.0f,
               {.attack = 0.12f, .hold = 0.02f, .decay = 0.07f});
    // Belt slats knocking over the rollers, loudest while the whoosh peaks.
    constexpr int kSlats = 12;
    for (int i = 0; i < kSlats; ++i) {
        const float t = 0.04f + 0.025f * static_cast<float>(i);
        const float swell = std::sin(std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kSlats);
        const float lift = i % 2 == 0 ? 0.0f : 1.0f;
        s.addNoise(t, 2200.0f + 300.0f * lift, 1.5f, 0.6f * swell, {.attack = 0.0003f, .decay = 0.0025f});
        s.addSine(t, 900.0f - 80.0f * lift, 0.3f * swell, {.attack = 0.0005f, .decay = 0.006f});
    }
    return s.finish(kAnswer, 0.03f);
}

Sound minetrainSwipe() {
    Synth s(0.55f, 23);
    s.addNoise(0.0f, Glide{300.0f, 1600.0f, 0.35f}, 1.0f, 1.0f,
               {.attack = 0.15f, .hold = 0.03f, .decay = 0.1f});
    s.addNoise(0.0f, 110.0f, 0.8f, 2.5f, {.attack = 0.05f, .hold = 0.25f, .decay = 0.08f});
    // Wheel pairs crossing rail joints, closing up as the train picks up speed.
    constexpr std::array<float, 6> kClacks{0.05f, 0.11f, 0.22f, 0.27f, 0.37f, 0.41f};
    for (std::size_t i = 0; i < kClacks.size(); ++i) cartClack(s, kClacks[i], i % 2 == 0 ? 0.6f : 0.45f);
    return s.finish(kAnswer, 0.04f);
}

Sound special() {
    Synth s(1.0f, 37);
    constexpr std::array<float, 6> kRun{kC5, kE5, kG5, kC6, kE6, kG6};
    constexpr float kStep = 0.065f;
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        s.addNote(kStep * static_cast<float>(i), kRun[i], 0.28f,
                  {.attack = 0.004f, .hold = 0.03f, .decay = 0.09f}, kPluck);
    }
    const float top = kStep * static_cast<float>(kRun.size());
    for (float hz : {kC5, kE5, kG5, kC6}) {
        s.addNote(top, hz, 0.16f, {.attack = 0.02f, .hold = 0.22f, .decay = 0.16f}, kBrass);
    }
    s.addSine(top, kC7, 0.15f, {.attack = 0.002f, .decay = 0.25f});
    s.addSine(top + 0.08f, kE7, 0.1f, {.attack = 0.002f, .decay = 0.2f});
    s.addSine(top + 0.16f, kG7, 0.08f, {.attack = 0.002f, .decay = 0.15f});
    return s.finish(kJingle, 0.1f);
}

Sound forgeNugget() {
    Synth s(0.5f, 41);
    struct Drop {
        float t, hz, amp;
    };
    constexpr std::array<Drop, 4> kDrops{
        {{0.0f, 1750.0f, 1.0f}, {0.045f, 1480.0f, 0.7f}, {0.1f, 1960.0f, 0.8f}, {0.17f, 1600.0f, 0.5f}}};
    for (const Drop& d : kDrops) clink(s, d.t, d.hz, d.amp, 0.035f);
    // The hot coals hiss, with crackles thinning out as the nuggets sink in.
    s.addNoise(0.03f, 3200.0f, 0.8f, 0.15f, {.attack = 0.04f, .hold = 0.12f, .decay = 0.1f});
    NoiseSource scatter(7);
    constexpr int kCrackles = 24;
    for (int i = 0; i < kCrackles; ++i) {
        const float along = 0.5f + 0.5f * scatter.next();
        const float amp = (1.2f + 0.5f * scatter.next()) * (1.0f - along);
        s.addNoise(0.04f + 0.36f * along, 3000.0f + 800.0f * scatter.next(), 1.2f, amp,
                   {.attack = 0.0002f, .decay = 0.0015f});
    }
    return s.finish(kDeposit, 0.04f);
}

Sound ingotBanked() {
    Synth s(0.45f, 53);
    // The ingot lands on the coins already in the coffer: a soft thud, a bright clink, one bounce.
    s.addSine(0.0f, Glide{320.0f, 200.0f, 0.03f}, 0.35f, {.attack = 0.001f, .decay = 0.03f});
    s.addNoise(0.0f, 2500.0f, 0.8f, 0.3f, {.attack = 0.0003f, .decay = 0.003f});
    clink(s, 0.0f, 1400.0f, 0.8f, 0.13f);
    clink(s, 0.0f, 1870.0f, 0.45f, 0.1f);
    clink(s, 0.075f, 1500.0f, 0.4f, 0.09f);
    clink(s, 0.12f, 2020.0f, 0.2f, 0.07f);
    return s.finish(kDeposit, 0.04f);
}

Sound dorfPurchase() {
    Synth s(0.6f, 61);
    ding(s, 0.0f, kB5, 0.5f);
    ding(s, 0.1f, kE6, 0.6f);
    return s.finish(kJingle, 0.08f);
}

Sound rowPurchased() {
    Synth s(1.15f, 67);
    for (int i = 0; i < 3; ++i) {
        s.addNote(0.11f * static_cast<float>(i), kG4, 0.3f, {.attack = 0.006f, .hold = 0.05f, .decay = 0.02f},
                  kBrass);
    }
    const float hit = 0.33f;
    for (float hz : {kC4, kC5, kE5, kG5, kC6}) {
        s.addNote(hit, hz, 0.17f, {.attack = 0.015f, .hold = 0.45f, .decay = 0.13f}, kBrass);
    }
    // A cymbal-like shimmer and sparkles over the chord.
    s.addNoise(hit, 8000.0f, 0.7f, 0.5f, {.attack = 0.005f, .decay = 0.25f});
    ding(s, hit, kC7, 0.2f);
    ding(s, hit + 0.12f, kE7, 0.14f);
    ding(s, hit + 0.24f, kG7, 0.1f);
    return s.finish(kJingle, 0.08f);
}

Sound forgeUpgrade() {
    Synth s(1.15f, 79);
    hammerHit(s, 0.0f, 0.5f);
    // A longer ring than the working hammer's, tuned to the chord that follows.
    strike(s, 0.0f, kC6, 0.6f, 0.4f, kAnvilModesA);
    constexpr std::array<float, 4> kChord{kC5, kE5, kG5, kC6};
    for (std::size_t i = 0; i < kChord.size(); ++i) {
        const float entry = 0.12f * static_cast<float>(i);
        s.addNote(0.15f + entry, kChord[i], 0.14f, {.attack = 0.03f, .hold = 0.62f - entry, .decay = 0.12f},
                  kBrass);
    }
    return s.finish(kJingle, 0.1f);
}

Sound twoMinBoost() {
    Synth s(0.85f, 97);
    constexpr float kRise = 0.55f;
    const Envelope swell{.attack = 0.04f, .hold = 0.5f, .decay = 0.06f};
    for (int n = 1; n <= 4; ++n) {
        const float h = static_cast<float>(n);
        s.addSine(0.0f, Glide{220.0f * h, 1760.0f * h, kRise}, 0.4f / h, swell);
    }
    s.addSine(0.0f, Glide{330.0f, 2640.0f, kRise}, 0.18f, swell);
    s.addNoise(0.0f, Glide{600.0f, 7000.0f, kRise}, 1.0f, 0.8f,
               {.attack = 0.3f, .hold = 0.2f, .decay = 0.06f});
    ding(s, kRise, kA6, 0.35f);
    ding(s, kRise, kE7, 0.2f);
    return s.finish(kJingle, 0.06f);
}

Sound bell() {
    Synth s(0.95f, 83);
    strike(s, 0.0f, kA5, 1.0f, 0.34f, kHandBellModes);
    s.addNoise(0.0f, 5000.0f, 1.0f, 0.35f, {.attack = 0.0003f, .decay = 0.003f});
    return s.finish(kAnswer, 0.1f);
}

// Plays together with the bell, so it steps around it: a rising pair of plucked notes a fifth and an
// octave over the bell's note, just after its strike.
Sound tap() {
    Synth s(0.3f, 89);
    s.addNoise(0.0f, 3500.0f, 0.8f, 0.4f, {.attack = 0.0002f, .decay = 0.002f});
    s.addNote(0.03f, kE6, 0.5f, {.attack = 0.002f, .hold = 0.02f, .decay = 0.04f}, kPluck);
    s.addNote(0.09f, kA6, 0.5f, {.attack = 0.002f, .hold = 0.03f, .decay = 0.05f}, kPluck);
    return s.finish(kAnswer, 0.02f);
}

Sound forgePunch1() {
    Synth s(0.3f, 101);
    hammerHit(s, 0.0f, 1.0f);
    strike(s, 0.0f, 1320.0f, 0.7f, 0.085f, kAnvilModesA);
    return s.finish(kHammer, 0.04f);
}

Sound forgePunch2() {
    Synth s(0.3f, 103);
    hammerHit(s, 0.0f, 0.9f);
    strike(s, 0.0f, 1175.0f, 0.7f, 0.09f, kAnvilModesB);
    return s.finish(kHammer, 0.04f);
}

// A purchase refused: two soft plucks falling a fifth, a shrug rather than an alarm.
Sound notEnoughGold() {
    Synth s(0.35f, 107);
    s.addNote(0.0f, kG4, 0.6f, {.attack = 0.003f, .hold = 0.04f, .decay = 0.06f}, kPluck);
    s.addNote(0.12f, kC4, 0.6f, {.attack = 0.003f, .hold = 0.05f, .decay = 0.09f}, kPluck);
    return s.finish(kAnswer, 0.05f);
}

struct Recipe {
    const char* name;
    Sound (*make)();
};

constexpr std::array<Recipe, 14> kRecipes{{
    {"ConveyorSwipe", conveyorSwipe},
    {"MinetrainSwipe", minetrainSwipe},
    {"Special", special},
    {"ForgeNugget", forgeNugget},
    {"IngotBanked", ingotBanked},
    {"DorfPurchase", dorfPurchase},
    {"RowPurchased", rowPurchased},
    {"ForgeUpgrade", forgeUpgrade},
    {"2MinBoost", twoMinBoost},
    {"Bell", bell},
    {"Tap", tap},
    {"ForgePunch1", forgePunch1},
    {"ForgePunch2", forgePunch2},
    {"NotEnoughGold", notEnoughGold},
}};

}  // namespace

void buildSounds() {
    for (const Recipe& recipe : kRecipes) {
        if (SoundLibrary::find(recipe.name) == nullptr) SoundLibrary::add(recipe.name, recipe.make());
    }
}

}  // namespace gf
