#pragma once

#include <vector>

#include "platform/core/ref.h"

// A shared list of shared copies: the form in which the model keeps a message's records.
template <class T>
Ref<std::vector<Ref<T>>> ShareEach(const std::vector<T>& values) {
    const auto shared = New<std::vector<Ref<T>>>();
    for (const T& value : values) shared->push_back(New<T>(value));
    return shared;
}
