/*
 * Turns a reminder's id into wording and hands it to the device's local notifications. Init must
 * come before a reminder whose text rotates, or that text is empty.
 */
#include "framework/notifications/android_notification_helper.h"

#include "framework/notifications/helper_push.h"
#include "model/define/notice_enums.h"
#include "platform/core/immortal.h"
#include "platform/device/local_notifications.h"
#include "platform/scene/node.h"

Handle<AndroidNotificationHelper> AndroidNotificationHelper::Instance() {
    // The handle outlives the scene but the component does not. Once its node is gone the handle
    // tests false, and a new node is made.
    auto& instance = Immortal<Handle<AndroidNotificationHelper>>();
    if (!instance)
        instance = Node::Create("AndroidNotificationHelper")->AddComponent<AndroidNotificationHelper>();
    return instance;
}

void AndroidNotificationHelper::Init() {
    Helper_Push::RegisterTexts();
}

void AndroidNotificationHelper::SetAndroidNotification(PUSH_ID id, int delaySeconds) {
    // The enum's value is the device's id for the reminder, so a reminder given by plain number
    // must not share it by accident.
    SetAndroidNotification(static_cast<int>(id), Helper_Push::GetPushTitle(id),
                           Helper_Push::GetPushSubStringOfWeek(id), delaySeconds, false);
}

void AndroidNotificationHelper::SetAndroidNotification(int id, std::string title, std::string text,
                                                       int delaySeconds, bool isCancel) {
    LocalNotifications& device = LocalNotifications::Current();
    if (!device.isAvailable()) return;
    // Cancelling only clears the earlier reminder with this id; the new one is scheduled either
    // way.
    if (isCancel) device.Cancel(id);
    device.HideShown();
    device.Schedule({id, std::move(title), std::move(text), delaySeconds});
}
