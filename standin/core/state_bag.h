#pragma once

#include <memory>
#include <unordered_map>

namespace standin {

// Lets an area attach what it likes to an object without that object knowing the type.
class StateBag {
public:
    // The one T, made on first use: from the owner if it has such a constructor.
    template <class T, class Owner>
    T& Get(Owner& owner) {
        std::shared_ptr<void>& state = states_[&tag<T>];
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>) {
            if (!state) state = std::make_shared<T>(owner);
        } else {
            if (!state) state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

    // Null until something has asked for it.
    template <class T>
    T* Find() {
        const auto found = states_.find(&tag<T>);
        return found == states_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    // Its address stands for T. `typeid` would mix up two files' private types of the same name.
    template <class T>
    static inline char tag = 0;

    std::unordered_map<const void*, std::shared_ptr<void>> states_;
};

}  // namespace standin
