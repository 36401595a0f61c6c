#include "core/SD.h"

#include <stdexcept>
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
    static constexpr const char* names[] = {"bool", "int32", "int64", "list of bool", "dictionary"};
    static_assert(std::size(names) == std::variant_size_v<SaveValue>);
    return names[index];
}

void put(const std::string& key, const SaveValue& value) {
    if (auto type = SD::keyTypes().find(key); type && *type != typeOf(value))
        throw std::logic_error("[SD] \"" + key + "\" holds " + typeName(static_cast<std::size_t>(*type)) +
                               ", not " + typeName(value.index()));
    store().put(key, value);
}

template <typename T>
T load(const std::string& key, T defaultValue) {
    std::optional<SaveValue> stored = store().get(key);
    if (!stored) return defaultValue;
    if (T* held = std::get_if<T>(&*stored)) return std::move(*held);
    const SaveValue asked{std::in_place_type<T>};
    Log::warning("[SD] \"" + key + "\" holds " + typeName(stored->index()) + ", read as " +
                 typeName(asked.index()) + "; returning the default");
    return defaultValue;
}

}  // namespace

void SD::setStore(SaveStore* store) {
    World::current().store = store;
}

const SaveKeyTypes& SD::keyTypes() {
    static const SaveKeyTypes types{{{KEY_GOLD, SaveType::Int32},
                                     {KEY_FORGE, SaveType::Int32},
                                     {KEY_CONVEYOR, SaveType::Int32},
                                     {KEY_MINESTATES, SaveType::BoolList},
                                     {KEY_FORGEMASTERLV, SaveType::Int32},
                                     {KEY_SPECIAL, SaveType::Int32},
                                     {KEY_SFX, SaveType::Bool},
                                     {KEY_PAUSEDATE, SaveType::Int64},
                                     {KEY_SLEEP, SaveType::Int32},
                                     {KEY_PLAYAWAY, SaveType::Bool},
                                     {KEY_FORGESKIN, SaveType::Int32},
                                     {KEY_CARDS, SaveType::IntDictionary},
                                     {KEY_BELL, SaveType::Int32},
                                     {KEY_LASTAD, SaveType::Int64},
                                     {KEY_FULLSCREEN, SaveType::Bool},
                                     {KEY_STATS_TIMEPLAYED, SaveType::Int64},
                                     {KEY_STATS_GOLDEARNED, SaveType::Int64},
                                     {KEY_STATS_BESTGPS, SaveType::Int32},
                                     {KEY_STATS_MINES, SaveType::Int32},
                                     {KEY_STATS_FORGELEVELS, SaveType::Int32},
                                     {KEY_STATS_CARDS, SaveType::Int32},
                                     {KEY_STATS_ADS, SaveType::Int32},
                                     {KEY_STATS_IDLEGOLD, SaveType::Int64},
                                     {KEY_STATS_STARTDATE, SaveType::Int64}},
                                    {{KEY_FMSKIN, SaveType::Bool}, {KEY_ABILITY, SaveType::Bool}}};
    return types;
}

void SD::Save(const std::string& key, bool value) {
    put(key, value);
}
void SD::Save(const std::string& key, std::int32_t value) {
    put(key, value);
}
void SD::Save(const std::string& key, std::int64_t value) {
    put(key, value);
}

bool SD::Load(const std::string& key, bool defaultValue) {
    return load(key, defaultValue);
}
std::int32_t SD::Load(const std::string& key, std::int32_t defaultValue) {
    return load(key, defaultValue);
}
std::int64_t SD::Load(const std::string& key, std::int64_t defaultValue) {
    return load(key, defaultValue);
}

void SD::SaveList(const std::string& key, const std::vector<bool>& list) {
    put(key, list);
}
std::vector<bool> SD::LoadList(const std::string& key, std::vector<bool> defaultValue) {
    return load(key, std::move(defaultValue));
}

void SD::SaveDictionary(const std::string& key, const IntDictionary& dictionary) {
    put(key, dictionary);
}
IntDictionary SD::LoadDictionary(const std::string& key, IntDictionary defaultValue) {
    return load(key, std::move(defaultValue));
}

bool SD::Exists(const std::string& key) {
    return store().exists(key);
}
void SD::Delete(const std::string& key) {
    store().remove(key);
}

}  // namespace gf
