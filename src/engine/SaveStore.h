#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/IntDictionary.h"

namespace gf {

using SaveValue = std::variant<bool, std::int32_t, std::int64_t, std::vector<bool>, IntDictionary>;

// The alternatives of SaveValue, in its order.
enum class SaveType { Bool, Int32, Int64, BoolList, IntDictionary };

inline SaveType typeOf(const SaveValue& value) {
    return static_cast<SaveType>(value.index());
}

// The type the game keeps under each of its keys: exact keys, and prefixes followed by a decimal index
// ("skin3"). A store checks what it reads against this, so a save of the wrong shape is never played.
struct SaveKeyTypes {
    std::map<std::string, SaveType, std::less<>> keys;
    std::map<std::string, SaveType, std::less<>> prefixes;

    // Nothing for a key the game does not know.
    std::optional<SaveType> find(std::string_view key) const {
        if (auto it = keys.find(key); it != keys.end()) return it->second;
        for (const auto& [prefix, type] : prefixes) {
            if (!key.starts_with(prefix) || key.size() == prefix.size()) continue;
            const std::string_view index = key.substr(prefix.size());
            if (index.find_first_not_of("0123456789") == std::string_view::npos) return type;
        }
        return std::nullopt;
    }
};

// The typed key-value store behind the game's save facade. A put is seen by every later get at once;
// when it reaches the disk is the store's business, never the caller's.
class SaveStore {
  public:
    virtual ~SaveStore() = default;
    virtual void put(const std::string& key, const SaveValue& value) = 0;
    virtual std::optional<SaveValue> get(const std::string& key) const = 0;
    virtual bool exists(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
};

// The in-memory twin, for tests and for runs that must not touch the disk.
class MemorySaveStore final : public SaveStore {
  public:
    void put(const std::string& key, const SaveValue& value) override { _values[key] = value; }
    std::optional<SaveValue> get(const std::string& key) const override {
        auto it = _values.find(key);
        if (it == _values.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& key) const override { return _values.count(key) != 0; }
    void remove(const std::string& key) override { _values.erase(key); }

  private:
    std::map<std::string, SaveValue> _values;
};

}  // namespace gf
