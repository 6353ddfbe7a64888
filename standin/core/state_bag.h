#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace standin {

// Lets an area attach what it likes to an object without that object knowing the type.
class StateBag {
public:
    // The one T, made on first use: from the owner if it has such a constructor.
    template <class T, class Owner>
    T& Get(Owner& owner) {
        std::shared_ptr<void>& state = states_[typeid(T)];
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>) {
            if (!state) state = std::make_shared<T>(owner);
        } else {
            if (!state) state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace standin
