#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace octolane {

/// A dictionary that keeps its insertion order and is stored as two parallel lists, keys and values.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    std::vector<TKey> keys;     ///< Stored image: key of pair i.
    std::vector<TValue> values; ///< Stored image: value of pair i.

    /// Adds a pair; throws std::invalid_argument when the key is already there.
    void Add(const TKey& key, const TValue& value) {
        if (Contains(key)) throw std::invalid_argument("an item with the same key has already been added");
        order.push_back(key);
        entries.emplace(key, value);
    }
    bool Remove(const TKey& key) {
        if (!entries.erase(key)) return false;
        std::erase(order, key);
        return true;
    }
    bool Contains(const TKey& key) const { return entries.contains(key); }
    TValue& operator[](const TKey& key) {
        if (!Contains(key)) Add(key, TValue{});
        return entries.at(key);
    }
    const TValue& At(const TKey& key) const { return entries.at(key); }
    size_t Count() const { return order.size(); }
    void Clear() {
        order.clear();
        entries.clear();
    }
    /// Keys in insertion order.
    const std::vector<TKey>& Keys() const { return order; }

    /// Fills the two lists from the pairs, in insertion order, before the object is stored.
    void OnBeforeSerialize() {
        keys = order;
        values.clear();
        for (const TKey& key : order)
            values.push_back(entries.at(key));
    }

    /// Rebuilds the pairs from the two lists after the object has been read. Throws std::runtime_error when their
    /// lengths differ (the dictionary stays empty), and on a repeated key (the pairs before it stay).
    void OnAfterDeserialize() {
        Clear();
        if (keys.size() != values.size())
            throw std::runtime_error(fmt::format("there are {} keys and {} values after deserialization. Make sure "
                                                 "that both key and value types are serializable..",
                                                 keys.size(), values.size()));
        for (size_t i = 0; i < keys.size(); ++i)
            Add(keys[i], values[i]);
    }

private:
    std::vector<TKey> order;
    std::map<TKey, TValue> entries;
};

} // namespace octolane
