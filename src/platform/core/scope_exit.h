#pragma once

#include <utility>

// Runs a call however its scope is left; in a routine, also when the routine is stopped at a wait.
template <class Call>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Call call) : call_(std::move(call)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { call_(); }

private:
    Call call_;
};
