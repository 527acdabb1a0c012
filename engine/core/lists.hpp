#pragma once

#include <algorithm>

namespace engine {

/// The position of the first equal item, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Removes the first equal item and tells whether there was one.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Appends the item unless an equal one is there, and tells whether it did.
template <class List, class Item>
bool AddOnce(List& list, const Item& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace engine
