#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/fault.h"

// An event's handlers, in the order they were added. Wherever an Action is taken, so is the pair that makes
// one: list.Add(this, &Window::OnCount).
//
// Raising calls the handlers that were there when it began, so they may change the list, or destroy it.
template <class... Args>
class ActionList {
public:
    using Entry = Action<Args...>;

    void Add(Entry action) {
        if (!action) return;
        auto entries = Without([](const Entry&) { return false; });
        entries->push_back(std::move(action));
        entries_ = std::move(entries);
    }

    void AddOnce(Entry action) {
        if (!Contains(action)) Add(std::move(action));
    }

    // Removes the latest entry that equals `action`.
    bool Remove(const Entry& action) {
        const Entry* found = FindLast(action);
        if (found) entries_ = Without([found](const Entry& entry) { return &entry == found; });
        return found != nullptr;
    }

    void RemoveAllOf(const Object* owner) {
        entries_ = Without([owner](const Entry& entry) { return entry.IsOwnedBy(owner); });
    }

    // Makes `action` the only handler.
    void Set(Entry action) {
        Clear();
        Add(std::move(action));
    }

    void Clear() { entries_ = nullptr; }
    bool Contains(const Entry& action) const { return FindLast(action) != nullptr; }

    template <class Owner, class Target>
    void Add(Owner* owner, Target target) {
        Add(Entry(owner, std::move(target)));
    }
    template <class Owner, class Target>
    void AddOnce(Owner* owner, Target target) {
        AddOnce(Entry(owner, std::move(target)));
    }
    template <class Owner, class Target>
    bool Remove(Owner* owner, Target target) {
        return Remove(Entry(owner, std::move(target)));
    }
    template <class Owner, class Target>
    void Set(Owner* owner, Target target) {
        Set(Entry(owner, std::move(target)));
    }

    // A handler's fault passes to the caller, and the later handlers are not called.
    void Raise(const Args&... args) const {
        if (const auto entries = entries_) {
            for (const Entry& entry : *entries) entry(args...);
        }
    }

    // For service loops: a handler's fault is reported, and the later handlers are still called.
    void RaiseGuarded(std::string_view context, const Args&... args) const {
        if (const auto entries = entries_) {
            for (const Entry& entry : *entries) Guarded(context, [&] { entry(args...); });
        }
    }

    // The handlers whose owners are alive.
    std::vector<Entry> entries() const {
        return std::move(*Without([](const Entry&) { return false; }));
    }
    int size() const { return static_cast<int>(entries().size()); }
    bool empty() const { return size() == 0; }

private:
    const Entry* FindLast(const Entry& action) const {
        if (!entries_ || !action) return nullptr;
        for (size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i] == action) return &(*entries_)[i];
        }
        return nullptr;
    }

    // A new list, since a raise may be walking the present one. Handlers of destroyed owners are dropped too.
    template <class Predicate>
    std::shared_ptr<std::vector<Entry>> Without(Predicate isDropped) const {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (!entries_) return kept;
        for (const Entry& entry : *entries_) {
            if (entry && !isDropped(entry)) kept->push_back(entry);
        }
        return kept;
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
};
