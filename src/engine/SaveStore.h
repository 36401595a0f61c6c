#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/IntDictionary.h"

namespace gf {

using SaveValue = std::variant<bool, std::int32_t, std::int64_t, std::vector<bool>, IntDictionary>;

// The typed key-value store behind the game's save facade. A put is durable when it returns.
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
