#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/SaveKey.h"
#include "core/SaveKeyFamily.h"
#include "engine/SaveStore.h"

namespace gf {

// A flag, a count or a 64-bit figure: the values saved one at a time.
template <typename T>
concept SaveNumber = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>;

// The one door to saved state: typed saves and loads by key over the installed SaveStore. Each key
// carries its type, so a save or a load of another type does not compile. A load of an absent key
// returns the caller's default and writes nothing.
class SD {
  public:
    SD() = delete;

    static constexpr SaveKey<std::int32_t> KEY_GOLD{"goldStorage"};
    static constexpr SaveKey<std::int32_t> KEY_FORGE{"forgeStorage"};
    static constexpr SaveKey<std::int32_t> KEY_CONVEYOR{"conveyorStorage"};
    static constexpr SaveKey<std::vector<bool>> KEY_MINESTATES{"mineStates"};
    static constexpr SaveKey<std::int32_t> KEY_FORGEMASTERLV{"forgeMasterLv"};
    static constexpr SaveKey<std::int32_t> KEY_SPECIAL{"specialBarValue"};
    static constexpr SaveKey<bool> KEY_SFX{"sfxEnabled"};
    static constexpr SaveKey<std::int64_t> KEY_PAUSEDATE{"pauseDate"};
    static constexpr SaveKey<std::int32_t> KEY_SLEEP{"sleep"};
    static constexpr SaveKey<bool> KEY_PLAYAWAY{"playTimeAway"};
    // Owned items: KEY_FMSKIN[3] is "skin3".
    static constexpr SaveKeyFamily<bool> KEY_FMSKIN{"skin"};
    static constexpr SaveKeyFamily<bool> KEY_ABILITY{"ability"};
    static constexpr SaveKey<std::int32_t> KEY_FORGESKIN{"selectedSkin"};
    static constexpr SaveKey<IntDictionary> KEY_CARDS{"cards"};
    static constexpr SaveKey<std::int32_t> KEY_BELL{"bellPower"};
    static constexpr SaveKey<std::int64_t> KEY_LASTAD{"lastAd"};
    // A desktop setting, kept through a reset like the other settings: the window fills the screen.
    static constexpr SaveKey<bool> KEY_FULLSCREEN{"fullScreen"};

    // The player's history (PlayStatistics). Gold sums and times are 64-bit; the start is a wall-clock
    // point in time.
    static constexpr SaveKey<std::int64_t> KEY_STATS_TIMEPLAYED{"statsTimePlayed"};
    static constexpr SaveKey<std::int64_t> KEY_STATS_GOLDEARNED{"statsGoldEarned"};
    static constexpr SaveKey<std::int32_t> KEY_STATS_BESTGPS{"statsBestGoldPerSecond"};
    static constexpr SaveKey<std::int32_t> KEY_STATS_MINES{"statsMinesBought"};
    static constexpr SaveKey<std::int32_t> KEY_STATS_FORGELEVELS{"statsForgeLevelsBought"};
    static constexpr SaveKey<std::int32_t> KEY_STATS_CARDS{"statsCardsDrawn"};
    static constexpr SaveKey<std::int32_t> KEY_STATS_ADS{"statsAdsWatched"};
    static constexpr SaveKey<std::int64_t> KEY_STATS_IDLEGOLD{"statsIdleGold"};
    static constexpr SaveKey<std::int64_t> KEY_STATS_STARTDATE{"statsStartDate"};

    // Every key above: what a save file is checked against. A key left out here is not checked when a
    // file is read.
    static constexpr std::tuple allKeys{KEY_GOLD,
                                        KEY_FORGE,
                                        KEY_CONVEYOR,
                                        KEY_MINESTATES,
                                        KEY_FORGEMASTERLV,
                                        KEY_SPECIAL,
                                        KEY_SFX,
                                        KEY_PAUSEDATE,
                                        KEY_SLEEP,
                                        KEY_PLAYAWAY,
                                        KEY_FMSKIN,
                                        KEY_ABILITY,
                                        KEY_FORGESKIN,
                                        KEY_CARDS,
                                        KEY_BELL,
                                        KEY_LASTAD,
                                        KEY_FULLSCREEN,
                                        KEY_STATS_TIMEPLAYED,
                                        KEY_STATS_GOLDEARNED,
                                        KEY_STATS_BESTGPS,
                                        KEY_STATS_MINES,
                                        KEY_STATS_FORGELEVELS,
                                        KEY_STATS_CARDS,
                                        KEY_STATS_ADS,
                                        KEY_STATS_IDLEGOLD,
                                        KEY_STATS_STARTDATE};

    // The store of the calling thread's world. The caller owns it; nullptr goes back to an in-memory
    // store of the world's own.
    static void setStore(SaveStore* store);

    // The type each key holds, for the checks of a save file.
    static const SaveKeyTypes& keyTypes();

    template <SaveNumber T, SavesAs<T> V>
    static void Save(const SaveKey<T>& key, V value) {
        put(key.text(), SaveValue(std::in_place_type<T>, value));
    }

    // A key holding another type than its own in the file gives the default and a warning.
    template <SaveNumber T, SavesAs<T> V>
    static T Load(const SaveKey<T>& key, V defaultValue) {
        return loaded(key, T{defaultValue});
    }

    static void SaveList(const SaveKey<std::vector<bool>>& key, const std::vector<bool>& list);
    static std::vector<bool> LoadList(const SaveKey<std::vector<bool>>& key, std::vector<bool> defaultValue);

    static void SaveDictionary(const SaveKey<IntDictionary>& key, const IntDictionary& dictionary);
    static IntDictionary LoadDictionary(const SaveKey<IntDictionary>& key, IntDictionary defaultValue);

    template <typename T>
    static bool Exists(const SaveKey<T>& key) {
        return exists(key.text());
    }
    template <typename T>
    static void Delete(const SaveKey<T>& key) {
        remove(key.text());
    }

  private:
    static void put(const std::string& key, const SaveValue& value);
    // The stored value if it has the type asked for; a value of another type is warned about.
    static std::optional<SaveValue> held(const std::string& key, SaveType asked);
    static bool exists(const std::string& key);
    static void remove(const std::string& key);

    template <typename T>
    static T loaded(const SaveKey<T>& key, T defaultValue) {
        std::optional<SaveValue> value = held(key.text(), saveTypeOf<T>);
        return value ? std::get<T>(std::move(*value)) : std::move(defaultValue);
    }
};

}  // namespace gf
