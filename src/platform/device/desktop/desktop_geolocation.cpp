/*
 * Runs the location service's status and address requests off scripted outcomes.
 */
#include "platform/device/desktop/desktop_geolocation.h"

Geolocation& Geolocation::Default() {
    return DesktopGeolocation::Instance();
}

DesktopGeolocation& DesktopGeolocation::Instance() {
    return Immortal<DesktopGeolocation>();
}

void DesktopGeolocation::Start() {
    if (status_ == Status::Running) return;
    status_ = Status::Initializing;
    startScript.Answer([this](Outcome outcome) {
        // A Stop before the answer came has changed the status, and the late answer must not start
        // the service again.
        if (status_ != Status::Initializing) return;
        // The user's switch is read when the answer arrives.
        status_ = outcome == Outcome::Succeed && enabledByUser ? Status::Running : Status::Failed;
    });
}

void DesktopGeolocation::RequestAddress(Action<std::string> onAnswer) {
    addressScript.Answer([this, onAnswer](Outcome outcome) {
        onAnswer(outcome == Outcome::Succeed && enabledByUser ? address : "");
    });
}
