/*
 * Keeps the items in one array read as a tree: slot n has its children at 2n + 1 and 2n + 2, and
 * no child is lower than its parent, which puts the lowest item at slot 0. Adding swaps an item up
 * from the end; extracting puts the last item at the root and swaps it down.
 */
#pragma once

#include "engine/engine.hpp"

/// A priority queue that gives its lowest item first, by the items' own `<`.
template <class T>
class BinaryMinHeap {
public:
    BinaryMinHeap() { itemsArray.reserve(StartArrayLength); }

    /// A full heap grows to 2n + 1 slots.
    void AddItem(T item) {
        if (itemsArray.size() == itemsArray.capacity()) itemsArray.reserve(2 * itemsArray.capacity() + 1);
        itemsArray.push_back(std::move(item));
        for (std::size_t slot = itemsArray.size() - 1; slot != RootIndex && itemsArray[slot] < itemsArray[Parent(slot)];
             slot = Parent(slot)) {
            std::swap(itemsArray[slot], itemsArray[Parent(slot)]);
        }
    }

    const T& GetRootItem() const {
        if (IsEmpty()) throw engine::Error("The heap is empty");
        return itemsArray[RootIndex];
    }

    T ExtractRootItem() {
        T root = GetRootItem();
        std::swap(itemsArray[RootIndex], itemsArray.back());
        itemsArray.pop_back();
        TrickleDown(RootIndex);
        return root;
    }

    void BuildHeap(std::vector<T> items) {
        itemsArray = std::move(items);
        // Slots from the middle on have no children, so five items need only slots 1 and 0, lower
        // subtrees first.
        for (std::size_t slot = itemsArray.size() / 2; slot-- > 0;) TrickleDown(slot);
    }

    void Clear() { itemsArray.clear(); }
    int Count() const { return engine::Count(itemsArray); }
    std::size_t Slots() const { return itemsArray.capacity(); }
    bool IsEmpty() const { return itemsArray.empty(); }

private:
    static constexpr std::size_t StartArrayLength = 15;
    static constexpr std::size_t RootIndex = 0;

    // Not for slot 0, where the unsigned subtraction wraps round; AddItem tests for the root
    // first.
    static std::size_t Parent(std::size_t slot) { return (slot - 1) / 2; }

    void TrickleDown(std::size_t slot) {
        for (std::size_t left = 2 * slot + 1; left < itemsArray.size(); left = 2 * slot + 1) {
            // The last left child may have no sibling; without the first test the right one would
            // be read past the end.
            const std::size_t lower =
                left + 1 == itemsArray.size() || itemsArray[left] < itemsArray[left + 1] ? left : left + 1;
            if (!(itemsArray[lower] < itemsArray[slot])) return;
            std::swap(itemsArray[slot], itemsArray[lower]);
            slot = lower;
        }
    }

    std::vector<T> itemsArray;
};
