/*
 * Keeps the entries in a linked list, in order of insertion, beside a hash index that leads from
 * each key to its list node. Lookups go through the index and walks through the list, so adding or
 * erasing has to change both. The map also counts removals; an iterator remembers the count it
 * started with and throws a Fault when the two differ, before it touches a node that may be gone.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/fault.h"

// A hash map that is walked in the order of insertion. Entries never move, so adding one, even during a walk,
// is safe. Going on with a walk after an entry was removed throws a Fault: use EraseIf, or walk Keys().
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

private:
    using Entries = std::list<value_type>;

    template <class Position>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = typename Position::pointer;
        using reference = typename Position::reference;

        // Tied to no map, so it must be assigned before it is dereferenced or stepped.
        Iterator() = default;
        Iterator(const OrderedMap* map, Position position)
            : map_(map), position_(position), removals_(map->removals_) {}

        reference operator*() const { return *Checked(); }
        pointer operator->() const { return &*Checked(); }
        Iterator& operator++() {
            position_ = std::next(Checked());
            return *this;
        }
        // std::next steps a copy, so if the check throws, this iterator has not moved.
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        // Compares positions only; the check for removals is left to * and ++.
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        Position Checked() const {
            // Comes first because the position may belong to a freed node. The count covers the
            // whole map, so removing any entry, not just this one, ends the walk.
            if (removals_ != map_->removals_) throw Fault("A map lost an entry while it was being walked");
            if (position_ == map_->entries_.end()) throw Fault("A map was walked past its end");
            return position_;
        }

        const OrderedMap* map_ = nullptr;
        Position position_;
        unsigned removals_ = 0;
    };

public:
    using iterator = Iterator<typename Entries::iterator>;
    using const_iterator = Iterator<typename Entries::const_iterator>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // A memberwise copy would leave the index pointing into the other map's list, so each entry is
    // added anew.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other.entries_) Add(key, value);
    }
    // Trades contents with this still empty map, which leaves `other` empty.
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    // Taking `other` by value serves both copy and move assignment. The old entries go when the
    // parameter does.
    OrderedMap& operator=(OrderedMap other) noexcept {
        Swap(other);
        return *this;
    }

    iterator begin() { return {this, entries_.begin()}; }
    iterator end() { return {this, entries_.end()}; }
    const_iterator begin() const { return {this, entries_.begin()}; }
    const_iterator end() const { return {this, entries_.end()}; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return index_.contains(key); }

    // Null when the key is missing.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }

    // Throws a Fault when the key is missing.
    Value& at(const Key& key) { return Existing(key); }
    const Value& at(const Key& key) const { return Existing(key); }

    // Returns a copy, and the fallback is built even when the key is found.
    Value GetOr(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // A missing key gets a default Value at the end of the order, so even a read through []
        // can add an entry.
        return value ? *value : Append(key, Value());
    }

    // Throws a Fault when the key is taken.
    Value& Add(const Key& key, Value value) {
        if (contains(key)) throw Fault("The map already has an entry with this key");
        return Append(key, std::move(value));
    }

    // `value` is taken over either way: an argument moved in is gone even when the result is
    // false.
    bool TryAdd(const Key& key, Value value) {
        if (contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // The key is not read after the lookup, so it may be a reference into the very entry that is
    // erased.
    bool erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // Copied out before the index entry that holds it is erased.
        const auto position = found->second;
        index_.erase(found);
        entries_.erase(position);
        ++removals_;
        return true;
    }

    // Removes the entries for which `matches(key, value)` holds.
    template <class Predicate>
    void EraseIf(Predicate matches) {
        // Goes through a copy of the keys, as a walk of the map itself would throw after the first
        // erase. Each key is looked up again in case `matches` removed it.
        for (const Key& key : Keys()) {
            if (Value* value = Find(key); value && matches(key, *value)) erase(key);
        }
    }

    // Assigning goes through Swap, which raises the removal count, so iterators from before are
    // refused.
    void clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    // Order counts: the same entries added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // The index holds mutable iterators, so this const method can serve both kinds of caller; the
    // const overloads of Find and at make the value const again.
    Value* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    Value& Existing(const Key& key) const {
        if (Value* value = Lookup(key)) return *value;
        throw Fault("The map has no entry with this key");
    }

    // The key must be missing, which the callers check. For a key already present, index_.emplace
    // would change nothing and the new list entry could never be looked up.
    Value& Append(const Key& key, Value value) {
        const auto position = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(key, position);
        return position->second;
    }

    void Swap(OrderedMap& other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        // List nodes change owner in a swap, so an iterator would be checked against a map that no
        // longer holds its entry. Raising both counts stops the iterators of both maps.
        ++removals_;
        ++other.removals_;
    }

    Entries entries_;
    // The stored iterators stay valid because list nodes do not move when others come or go.
    std::unordered_map<Key, typename Entries::iterator, Hash, Equal> index_;
    unsigned removals_ = 0;
};
