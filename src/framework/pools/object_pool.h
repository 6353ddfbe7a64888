/*
 * Keeps each item in a slot with a used flag: lending sets the flag, returning clears it. The
 * search for a free slot goes round from the one lent last, and the pool grows when a full round
 * finds none.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "framework/log/debug.h"
#include "platform/core/action.h"
#include "platform/core/names.h"

template <class T>
struct PoolContainer {
    T item;
    bool isUsed = false;
};

// Lends out distinct items in turn, and makes one more whenever all are out. It never shrinks.
template <class T>
class ObjectPool {
public:
    ObjectPool(Callback<T()> factory, int initialSize) : factory_(std::move(factory)) { Warm(initialSize); }

    int Count() const { return static_cast<int>(slots_.size()); }
    int CountUsedItems() const { return static_cast<int>(std::ranges::count_if(slots_, &Slot::isUsed)); }
    bool IsLent(const T& item) const { return SlotLending(item) >= 0; }

    void Warm(int moreItems) {
        for (int i = 0; i < moreItems; ++i) CreateContainer();
    }

    T GetItem() {
        Slot& slot = FreeSlot();
        slot.isUsed = true;
        return slot.item;
    }

    void ReleaseItem(const T& item) {
        if (const int slot = SlotLending(item); slot >= 0) {
            slots_[slot].isUsed = false;
        } else {
            Debug::LogWarningFormat("not exist object : {0} \n", Describe(item));
        }
    }

private:
    using Slot = PoolContainer<T>;

    static std::string Describe(const T& item) {
        if constexpr (std::constructible_from<FormatArgument, const T&>) {
            return ToText(item);
        } else {
            return TypeName(typeid(T));
        }
    }

    Slot& CreateContainer() { return slots_.emplace_back(Slot{factory_()}); }

    Slot& FreeSlot() {
        // Starts behind the last slot lent: with three free slots and lastIndex_ 0, the order is
        // 1, 2, 0. An empty pool skips the loop, so the modulo never sees a count of zero.
        for (int tries = 0; tries < Count(); ++tries) {
            lastIndex_ = (lastIndex_ + 1) % Count();
            if (!slots_[lastIndex_].isUsed) return slots_[lastIndex_];
        }
        return CreateContainer();
    }

    int SlotLending(const T& item) const {
        for (int i = 0; i < Count(); ++i) {
            // A free slot does not match, so an item that is returned twice ends in the warning.
            if (slots_[i].isUsed && slots_[i].item == item) return i;
        }
        return -1;
    }

    Callback<T()> factory_;
    std::vector<Slot> slots_;
    int lastIndex_ = 0;
};
