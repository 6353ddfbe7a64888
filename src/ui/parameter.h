#pragma once

#include <any>
#include <string>

#include "platform/core/ordered_map.h"

// Named values that an opener hands to a window. A reader asks for exactly the type that was put in.
class Parameter {
public:
    Parameter() = default;
    Parameter(const std::string& key, std::any userData) { Set(key, std::move(userData)); }

    void Set(const std::string& key, std::any value) { params_[key] = std::move(value); }
    bool Has(const std::string& key) const { return params_.contains(key); }

    // A default T when the key is absent. Throws when the value is of another type.
    template <class T>
    T Get(const std::string& key) const {
        const std::any* value = params_.Find(key);
        return value ? std::any_cast<T>(*value) : T();
    }

    const OrderedMap<std::string, std::any>& GetParams() const { return params_; }
    void ParamsClear() { params_.clear(); }

private:
    OrderedMap<std::string, std::any> params_;
};
