#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace gf {

// A saved dictionary from 32-bit integer to 32-bit integer that keeps its entries in the order they
// were added, so "the cards drawn so far" read back in the order they were first drawn. Each key is
// held once. Lookups walk the entries: a saved dictionary holds a few dozen at most.
class IntDictionary {
  public:
    using Entry = std::pair<std::int32_t, std::int32_t>;
    using const_iterator = std::vector<Entry>::const_iterator;

    IntDictionary() = default;
    // A repeated key keeps its first place and takes the last value, as assignment would.
    IntDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Appends the entry unless the key is already held; false when it was.
    bool emplace(std::int32_t key, std::int32_t value) {
        if (contains(key)) return false;
        _entries.emplace_back(key, value);
        return true;
    }
    // The value of the key, appended as 0 when it is new.
    std::int32_t& operator[](std::int32_t key) {
        if (auto it = findEntry(key); it != _entries.end()) return it->second;
        return _entries.emplace_back(key, 0).second;
    }
    const_iterator find(std::int32_t key) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [key](const Entry& e) { return e.first == key; });
    }
    bool contains(std::int32_t key) const { return find(key) != end(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order is part of the value: the same entries added in another order are another dictionary.
    friend bool operator==(const IntDictionary&, const IntDictionary&) = default;

  private:
    std::vector<Entry>::iterator findEntry(std::int32_t key) {
        return std::find_if(_entries.begin(), _entries.end(),
                            [key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> _entries;
};

}  // namespace gf
