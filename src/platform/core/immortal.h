#pragma once

// The process's one T, made on first use and never destroyed, so that nothing depends on the order in which
// statics are built or torn down.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}
