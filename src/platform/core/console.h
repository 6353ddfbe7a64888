#pragma once

#include <functional>
#include <string_view>

// The engine's log. Safe to write from any thread.
namespace Console {

enum class Level { Log, Warning, Assert, Error, Exception };

void Write(Level level, std::string_view text);

inline void Log(std::string_view text) {
    Write(Level::Log, text);
}

inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

// Lines of at least this level also go to standard error. Errors do by default.
void EchoFrom(Level level);

// Hears every line for as long as it lives, on the thread that wrote it. Lines that a listener writes itself
// are not passed on.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, std::string_view text);

    std::function<void(Level, std::string_view)> hear_;
};

}  // namespace Console
