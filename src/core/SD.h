#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SaveStore.h"

namespace gf {

// The one door to saved state: typed saves and loads by key over the installed SaveStore. A load of an
// absent key returns the caller's default and writes nothing.
class SD {
  public:
    SD() = delete;

    static constexpr const char* KEY_GOLD = "goldStorage";
    static constexpr const char* KEY_FORGE = "forgeStorage";
    static constexpr const char* KEY_CONVEYOR = "conveyorStorage";
    static constexpr const char* KEY_MINESTATES = "mineStates";
    static constexpr const char* KEY_FORGEMASTERLV = "forgeMasterLv";
    static constexpr const char* KEY_SPECIAL = "specialBarValue";
    static constexpr const char* KEY_SFX = "sfxEnabled";
    static constexpr const char* KEY_PAUSEDATE = "pauseDate";
    static constexpr const char* KEY_SLEEP = "sleep";
    static constexpr const char* KEY_PLAYAWAY = "playTimeAway";
    // Prefixes: the full key appends the index in decimal ("skin3", "ability1").
    static constexpr const char* KEY_FMSKIN = "skin";
    static constexpr const char* KEY_ABILITY = "ability";
    static constexpr const char* KEY_FORGESKIN = "selectedSkin";
    static constexpr const char* KEY_CARDS = "cards";
    static constexpr const char* KEY_BELL = "bellPower";
    static constexpr const char* KEY_LASTAD = "lastAd";
    // A desktop setting, kept through a reset like the other settings: the window fills the screen.
    static constexpr const char* KEY_FULLSCREEN = "fullScreen";

    // The player's history (PlayStatistics). Gold sums and times are 64-bit; the start is a wall-clock
    // point in time.
    static constexpr const char* KEY_STATS_TIMEPLAYED = "statsTimePlayed";
    static constexpr const char* KEY_STATS_GOLDEARNED = "statsGoldEarned";
    static constexpr const char* KEY_STATS_BESTGPS = "statsBestGoldPerSecond";
    static constexpr const char* KEY_STATS_MINES = "statsMinesBought";
    static constexpr const char* KEY_STATS_FORGELEVELS = "statsForgeLevelsBought";
    static constexpr const char* KEY_STATS_CARDS = "statsCardsDrawn";
    static constexpr const char* KEY_STATS_ADS = "statsAdsWatched";
    static constexpr const char* KEY_STATS_IDLEGOLD = "statsIdleGold";
    static constexpr const char* KEY_STATS_STARTDATE = "statsStartDate";

    // The store of the calling thread's world. The caller owns it; nullptr goes back to an in-memory
    // store of the world's own.
    static void setStore(SaveStore* store);

    // The type each key above holds. A save of another type under one of them throws std::logic_error:
    // the file would fail its check at the next start.
    static const SaveKeyTypes& keyTypes();

    static void Save(const std::string& key, bool value);
    static void Save(const std::string& key, std::int32_t value);
    static void Save(const std::string& key, std::int64_t value);
    // A string literal would silently become a bool.
    static void Save(const std::string& key, const char* value) = delete;

    // A key holding another type than the one asked for gives the default and a warning.
    static bool Load(const std::string& key, bool defaultValue);
    static std::int32_t Load(const std::string& key, std::int32_t defaultValue);
    static std::int64_t Load(const std::string& key, std::int64_t defaultValue);

    static void SaveList(const std::string& key, const std::vector<bool>& list);
    static std::vector<bool> LoadList(const std::string& key, std::vector<bool> defaultValue);

    static void SaveDictionary(const std::string& key, const IntDictionary& dictionary);
    static IntDictionary LoadDictionary(const std::string& key, IntDictionary defaultValue);

    static bool Exists(const std::string& key);
    static void Delete(const std::string& key);
};

}  // namespace gf
