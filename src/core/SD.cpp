/*
 * Routes saves and loads by key text to the current world's store, looked up anew on each call.
 * Loads pass through held, which compares the stored type with the one asked for, so a mismatch
 * ends as the caller's default. The tuple of keys also feeds a compile-time name check and the
 * type table for save files.
 */
#include "core/SD.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"

namespace gf {

namespace {

SaveStore& store() {
    World& world = World::current();
    return world.store ? *world.store : world.ownStore;
}

const char* typeName(std::size_t index) {
    // Indexed by the variant's alternative, so the order must follow SaveValue; the assert below
    // checks only the count.
    static constexpr const char* names[] = {"bool", "int32", "int64", "list of bool", "dictionary"};
    static_assert(std::size(names) == std::variant_size_v<SaveValue>);
    return names[index];
}

// Two keys of one name would share a row, each reading the other's value as the wrong type.
constexpr bool everyKeyNamedOnce() {
    // A family takes part by its prefix alone: "skin" is compared, not "skin3".
    const auto names = std::apply([](const auto&... key) { return std::array{key.name()...}; }, SD::allKeys);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j]) return false;
    return true;
}
static_assert(everyKeyNamedOnce());

template <typename T>
void addTo(SaveKeyTypes& types, const SaveKey<T>& key) {
    types.keys.emplace(key.text(), saveTypeOf<T>);
}
template <typename T>
void addTo(SaveKeyTypes& types, const SaveKeyFamily<T>& family) {
    types.prefixes.emplace(family.name(), saveTypeOf<T>);
}

}  // namespace

void SD::setStore(SaveStore* store) {
    World::current().store = store;
}

const SaveKeyTypes& SD::keyTypes() {
    // Built once, on the first call; the addTo overloads sort plain keys from families.
    static const SaveKeyTypes types = [] {
        SaveKeyTypes listed;
        std::apply([&](const auto&... key) { (addTo(listed, key), ...); }, allKeys);
        return listed;
    }();
    return types;
}

void SD::SaveList(const SaveKey<std::vector<bool>>& key, const std::vector<bool>& list) {
    put(key.text(), list);
}
std::vector<bool> SD::LoadList(const SaveKey<std::vector<bool>>& key, std::vector<bool> defaultValue) {
    return loaded(key, std::move(defaultValue));
}

void SD::SaveDictionary(const SaveKey<IntDictionary>& key, const IntDictionary& dictionary) {
    put(key.text(), dictionary);
}
IntDictionary SD::LoadDictionary(const SaveKey<IntDictionary>& key, IntDictionary defaultValue) {
    return loaded(key, std::move(defaultValue));
}

void SD::put(const std::string& key, const SaveValue& value) {
    store().put(key, value);
}

std::optional<SaveValue> SD::held(const std::string& key, SaveType asked) {
    std::optional<SaveValue> stored = store().get(key);
    // An absent key leaves here silently. A bool stored under "goldStorage" goes on, warns that it
    // holds bool, read as int32, and yields the default.
    if (!stored || typeOf(*stored) == asked) return stored;
    Log::warning("[SD] \"" + key + "\" holds " + typeName(stored->index()) + ", read as " +
                 typeName(static_cast<std::size_t>(asked)) + "; returning the default");
    return std::nullopt;
}

bool SD::exists(const std::string& key) {
    return store().exists(key);
}
void SD::remove(const std::string& key) {
    store().remove(key);
}

}  // namespace gf
