/*
 * Declares a location service whose status, user permission and address are set by hand or by
 * script.
 */
#pragma once

#include <string>

#include "platform/device/desktop/script.h"
#include "platform/device/geolocation.h"

// Always finds itself at one set address.
class DesktopGeolocation final : public Geolocation {
public:
    static DesktopGeolocation& Instance();

    // When false, a start fails and an address request gets an empty string, even if the script
    // says success.
    bool enabledByUser = true;
    std::string address = "United States,Nevada";

    // Silence leaves the service initializing.
    Script startScript;
    // Address requests do not depend on `status_`, so they can succeed while stopped.
    Script addressScript;

    bool isEnabledByUser() const override { return enabledByUser; }
    Status status() const override { return status_; }
    void Start() override;
    void Stop() override { status_ = Status::Stopped; }
    void RequestAddress(Action<std::string> onAnswer) override;

private:
    Status status_ = Status::Stopped;
};
