#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace gf {

// Stateless helpers for showing numbers and names, and the list shuffle. Numbers are written in the English
// format (point for decimals, comma for thousands) whatever the device's locale, so a player's settings
// never change what the game shows.
class RT {
  public:
    // The short form of every amount on screen: 1500 as 1.5K, 1234567 as 1.23M, a billion as 1000M.
    static std::string ShorthandInt(std::int32_t value);
    // 1610612736 as "1,536.00MB".
    static std::string BytesToMegabytes(std::uint64_t bytes);
    // "TheYoungKing" as "The Young King"; text that is already spaced gets no second space.
    static std::string AddSpacesNearUpper(std::string_view text);
    // Thousands separators and exactly `decimals` decimals, halves away from zero: (1234567.5, 0) as
    // "1,234,568".
    static std::string FormatNumber(double value, int decimals);
    // Shown texts are upper case. Only a to z change, so the result never depends on the locale; the
    // game's texts are ASCII.
    static std::string ToUpperAscii(std::string text);

    // Sattolo's shuffle: the result is one random cycle, so with two or more elements none keeps its place.
    template <class T>
    static void RandomizeList(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 1;) {
            const int j = Random::Range(0, static_cast<int>(i));
            using std::swap;
            swap(list[i], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace gf
