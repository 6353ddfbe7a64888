#pragma once

#include <string>

#include "platform/core/replaceable.h"

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    // In seconds.
    int delay = 0;

    bool operator==(const LocalNotification&) const = default;
};

// Reminders that the device shows after a delay.
class LocalNotifications : public Replaceable<LocalNotifications> {
public:
    static LocalNotifications& Default();

    virtual bool isAvailable() const = 0;
    // Takes the place of a pending notification with the same id.
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void HideShown() = 0;
};
