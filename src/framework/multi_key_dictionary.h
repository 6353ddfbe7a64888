#pragma once

#include "platform/core/ordered_map.h"

// A map of maps. Reading at a new first key adds an empty inner map; ContainsKey adds nothing.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
public:
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto* inner = this->Find(key1);
        return inner && inner->contains(key2);
    }
};
