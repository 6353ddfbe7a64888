#pragma once

#include "framework/observables/observable.h"
#include "platform/core/action_list.h"
#include "platform/core/ordered_map.h"

// A shared map, or at first none, that tells its subscribers of every change made through it. A change made
// on dictionary() itself tells nobody. Only replacing the map ends the waits on it.
template <class K, class V>
class SubjectDictionary : public Observable {
public:
    using Dictionary = Ref<OrderedMap<K, V>>;

    SubjectDictionary() : dictionary_(New<OrderedMap<K, V>>()) {}
    SubjectDictionary(Dictionary dictionary) : dictionary_(std::move(dictionary)) {}

    Dictionary dictionary() const { return dictionary_; }
    void set_dictionary(Dictionary dictionary) { Set(std::move(dictionary)); }

    // Throws when the key is absent.
    V operator[](const K& key) const { return dictionary_->at(key); }
    bool ContainsKey(const K& key) const { return dictionary_ && dictionary_->contains(key); }

    void Set(Dictionary dictionary, bool isNotify = true) {
        if (!dictionary) return;
        dictionary_ = std::move(dictionary);
        if (isNotify) Notify();
        EndWaits();
    }

    // A known key keeps its place.
    void SetAt(const K& key, V value) {
        if (IsNone(value)) return;
        (*dictionary_)[key] = std::move(value);
        Notify();
    }

    // Throws when the key is present.
    void Add(const K& key, V value) {
        dictionary_->Add(key, std::move(value));
        Notify();
    }

    void Replace(K key, V value) {
        dictionary_->erase(key);
        Add(key, std::move(value));
    }

    void Remove(const K& key) {
        dictionary_->erase(key);
        Notify();
    }

    void Clear() {
        if (dictionary_) dictionary_->clear();
        Notify();
    }

    void Notify() const { onNotify.Raise(dictionary()); }

    ActionList<Dictionary> onNotify;

private:
    Dictionary dictionary_;
};
