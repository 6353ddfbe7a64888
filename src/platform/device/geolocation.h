#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/replaceable.h"

// The device's location service.
class Geolocation : public Replaceable<Geolocation> {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    static Geolocation& Default();

    virtual bool isEnabledByUser() const = 0;
    virtual Status status() const = 0;
    // The status is `Initializing` until a later frame. A service that is already running is left so.
    virtual void Start() = 0;
    virtual void Stop() = 0;

    // Answers "country,region" on a later frame, or the empty text when the place is not known.
    virtual void RequestAddress(Action<std::string> onAnswer) = 0;
};
