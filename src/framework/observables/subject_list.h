#pragma once

#include <algorithm>
#include <vector>

#include "framework/observables/observable.h"
#include "platform/core/action_list.h"

// A shared list, or none, that tells its subscribers of every change made through it. A change made on list()
// itself tells nobody. Only replacing the list, and Insert, end the waits on it.
template <class T>
class SubjectList : public Observable {
public:
    using List = Ref<std::vector<T>>;

    SubjectList() : list_(New<std::vector<T>>()) {}
    SubjectList(List list) : list_(std::move(list)) {}

    List list() const { return list_; }
    void set_list(List list) { Set(std::move(list)); }
    int count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    T operator[](int index) const { return list_->at(index); }

    // A copy to walk while the list may change; empty when there is no list.
    std::vector<T> items() const { return list_ ? *list_ : std::vector<T>(); }

    void Set(List list, bool isNotify = true) {
        list_ = std::move(list);
        if (isNotify) Notify();
        EndWaits();
    }

    void SetAt(int index, T value) {
        if (IsNone(value)) return;
        list_->at(index) = std::move(value);
        Notify();
    }

    void Insert(int index, T value, bool isNotify = true) {
        if (!list_ || index < 0 || index > count()) return;
        list_->insert(list_->begin() + index, std::move(value));
        if (isNotify) Notify();
        EndWaits();
    }

    void Add(T value) {
        if (IsNone(value)) return;
        list_->push_back(std::move(value));
        Notify();
    }

    void AddRange(std::vector<T> values) {
        list_->insert(list_->end(), values.begin(), values.end());
        Notify();
    }

    void Remove(const T& value) {
        if (IsNone(value)) return;
        if (const auto found = std::ranges::find(*list_, value); found != list_->end()) list_->erase(found);
        Notify();
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= count()) return;
        list_->erase(list_->begin() + index);
        Notify();
    }

    void Clear() {
        if (list_) list_->clear();
        Notify();
    }

    bool Contains(const T& value) const {
        return list_ && !IsNone(value) && std::ranges::find(*list_, value) != list_->end();
    }

    void Notify() const { onNotify.Raise(list()); }

    ActionList<List> onNotify;

private:
    List list_;
};
