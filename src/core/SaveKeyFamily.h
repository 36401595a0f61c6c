#pragma once

#include <string_view>

#include "core/SaveKey.h"

namespace gf {

// Keys made of a prefix and a decimal index, one per owned item ("skin3", "ability1").
template <SaveValueType T>
class SaveKeyFamily {
  public:
    constexpr explicit SaveKeyFamily(std::string_view prefix) : _prefix(prefix) {}

    constexpr SaveKey<T> operator[](int index) const { return SaveKey<T>(_prefix, index); }
    constexpr std::string_view name() const { return _prefix; }

  private:
    std::string_view _prefix;
};

}  // namespace gf
