/*
 * Keeps notifications in a list and lets the real-time clock decide which count as shown; no timer
 * runs.
 */
#include "platform/device/desktop/desktop_notifications.h"

#include "platform/core/clock.h"

LocalNotifications& LocalNotifications::Default() {
    return DesktopNotifications::Instance();
}

DesktopNotifications& DesktopNotifications::Instance() {
    return Immortal<DesktopNotifications>();
}

void DesktopNotifications::Schedule(LocalNotification notification) {
    if (!available) return;
    // A pending notification with the same id is replaced, while one already shown stays beside
    // the new one.
    Cancel(notification.id);
    // Worked out before the notification is moved away. A delay of 60 at time 100 is due at 160.
    const double dueTime = Clock::realTime() + notification.delay;
    entries_.push_back({std::move(notification), dueTime});
}

void DesktopNotifications::Cancel(int id) {
    // Leaves shown entries to HideShown.
    std::erase_if(entries_,
                  [id](const Entry& entry) { return entry.notification.id == id && !entry.isDue(); });
}

void DesktopNotifications::HideShown() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.isDue(); });
}

bool DesktopNotifications::Entry::isDue() const {
    return Clock::realTime() >= dueTime;
}

// Gives copies in the order of scheduling, either the shown ones or the pending ones.
std::vector<LocalNotification> DesktopNotifications::Select(bool due) const {
    std::vector<LocalNotification> selected;
    for (const Entry& entry : entries_) {
        if (entry.isDue() == due) selected.push_back(entry.notification);
    }
    return selected;
}
