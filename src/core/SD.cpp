#include "core/SD.h"

#include <utility>

#include "engine/Log.h"

namespace gf {

namespace {

SaveStore* installedStore = nullptr;

SaveStore& store() {
    static MemorySaveStore fallback;
    return installedStore ? *installedStore : fallback;
}

const char* typeName(std::size_t index) {
    static constexpr const char* names[] = {"bool", "int32", "int64", "list of bool", "dictionary"};
    static_assert(std::size(names) == std::variant_size_v<SaveValue>);
    return names[index];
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
    installedStore = store;
}

void SD::Save(const std::string& key, bool value) {
    store().put(key, value);
}
void SD::Save(const std::string& key, std::int32_t value) {
    store().put(key, value);
}
void SD::Save(const std::string& key, std::int64_t value) {
    store().put(key, value);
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
    store().put(key, list);
}
std::vector<bool> SD::LoadList(const std::string& key, std::vector<bool> defaultValue) {
    return load(key, std::move(defaultValue));
}

void SD::SaveDictionary(const std::string& key, const IntDictionary& dictionary) {
    store().put(key, dictionary);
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
