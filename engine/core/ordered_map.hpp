/*
 * Keeps the entries in a list that sets the walking order, and beside it a sorted index from key
 * to list position, so a lookup need not walk the list. Adding, erasing and clearing have to touch
 * both containers. List nodes stay put, so the stored iterators, and the pointers that Find gives
 * out, hold until their entry is erased.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace engine {

/// A map that is walked in insertion order and whose values never move.
template <class Key, class Value>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<const Key, Value>> entries) {
        // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} is
        // walked as a = 3, b = 2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) {
        // A copied index would still point into the other map's list, so it is rebuilt over the
        // new nodes.
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) index_.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Any copying is done while `other` is being made, so a copy that throws leaves this map
    // untouched. Iterators follow their nodes through a swap, so the index still fits.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// The value, added at the end when the key is new.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& at(const Key& key) {
        if (Value* found = Find(key)) return *found;
        throw std::out_of_range("no such key in the map");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    bool erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // Saved first, because erasing from the index ends `found`.
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    bool contains(const Key& key) const { return index_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    Entries entries_;
    std::map<Key, typename Entries::iterator> index_;
};

}  // namespace engine
