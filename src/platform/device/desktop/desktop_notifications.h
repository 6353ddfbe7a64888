#pragma once

#include <vector>

#include "platform/device/local_notifications.h"

// Keeps the notifications of this run. Nothing appears on the desktop: they remind a player who has left the
// game, and no service stays behind to show them.
class DesktopNotifications final : public LocalNotifications {
public:
    static DesktopNotifications& Instance();

    bool available = true;

    // Both in the order scheduled.
    std::vector<LocalNotification> pending() const { return Select(false); }
    std::vector<LocalNotification> shown() const { return Select(true); }

    bool isAvailable() const override { return available; }
    void Schedule(LocalNotification notification) override;
    void Cancel(int id) override;
    void HideShown() override;

private:
    struct Entry {
        LocalNotification notification;
        double dueTime;

        bool isDue() const;
    };

    std::vector<LocalNotification> Select(bool due) const;

    std::vector<Entry> entries_;
};
