#pragma once

#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

// The base of a class T that recycles its objects. A popped one is as its last user left it.
template <class T>
class PoolElement : public Object {
public:
    static Ref<T> Pop() {
        if (stack().empty()) return New<T>();
        Ref<T> top = std::move(stack().back());
        stack().pop_back();
        return top;
    }

    static void Push(Ref<T> element) { stack().push_back(std::move(element)); }
    static void Clear() { stack() = {}; }

    virtual void Push() { Push(RefTo(static_cast<T*>(this))); }

private:
    struct Stack : std::vector<Ref<T>> {};

    static Stack& stack() { return Immortal<Stack>(); }
};

// The list keeps its elements.
template <class T>
void PushAll(const std::vector<Ref<T>>& elements) {
    for (const Ref<T>& element : elements) element->Push();
}
