#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/SaveStore.h"

namespace gf {

namespace detail {
template <typename T, typename... Alternatives>
constexpr std::size_t indexAmong(const std::variant<Alternatives...>*) {
    constexpr bool matches[] = {std::same_as<T, Alternatives>...};
    return static_cast<std::size_t>(std::ranges::find(matches, true) - std::begin(matches));
}
template <typename T>
inline constexpr std::size_t saveIndexOf = indexAmong<T>(static_cast<const SaveValue*>(nullptr));
}  // namespace detail

// One of the types a save holds.
template <typename T>
concept SaveValueType = (detail::saveIndexOf<T> < std::variant_size_v<SaveValue>);

// A SaveValue holding T holds it as this.
template <SaveValueType T>
inline constexpr SaveType saveTypeOf = static_cast<SaveType>(detail::saveIndexOf<T>);

// A count or a 64-bit figure; a bool is never a number here.
template <typename T>
concept SaveInteger = std::integral<T> && !std::same_as<T, bool>;

template <typename V, typename T>
concept FitsWithoutNarrowing = SaveInteger<V> && SaveInteger<T> && requires(V value) {
    T{value};
};

// What a key holding T takes as a value: T itself, or for a number key another integer that fits
// whatever its value. So a flag saved under a count, or a 64-bit figure under a count, does not compile.
template <typename V, typename T>
concept SavesAs = std::same_as<V, T> || FitsWithoutNarrowing<V, T>;

template <SaveValueType T>
class SaveKeyFamily;

// A key of the save and the one type kept under it. Its text is what the save file holds, so it never
// changes once players have saves.
template <SaveValueType T>
class SaveKey {
  public:
    constexpr explicit SaveKey(std::string_view name) : _name(name) {}

    // The name, or the prefix of a family's key.
    constexpr std::string_view name() const { return _name; }
    std::string text() const {
        return _index ? std::string(_name) + std::to_string(*_index) : std::string(_name);
    }

  private:
    friend class SaveKeyFamily<T>;
    constexpr SaveKey(std::string_view prefix, int index) : _name(prefix), _index(index) {}

    std::string_view _name;
    std::optional<int> _index;
};

}  // namespace gf
