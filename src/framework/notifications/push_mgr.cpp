/*
 * Gives scenes a component through which to set reminders, and forwards each call to
 * AndroidNotificationHelper. The helper is fetched anew every time because it can go with its
 * scene. InitPush must run before reminders with rotating texts.
 */
#include "framework/notifications/push_mgr.h"

#include "framework/notifications/android_notification_helper.h"

REGISTER_COMPONENT(PushMgr);

void PushMgr::InitPush() {
    AndroidNotificationHelper::Instance()->Init();
}

void PushMgr::SetAndroidNotification(PUSH_ID id, int delaySeconds) {
    AndroidNotificationHelper::Instance()->SetAndroidNotification(id, delaySeconds);
}

void PushMgr::SetAndroidNotification(PUSH_ID id, std::string title, std::string text, int delaySeconds,
                                     bool isCancel) {
    // The cast selects the overload that takes an int; without it this method would call itself
    // without end.
    SetAndroidNotification(static_cast<int>(id), std::move(title), std::move(text), delaySeconds, isCancel);
}

void PushMgr::SetAndroidNotification(int id, std::string title, std::string text, int delaySeconds,
                                     bool isCancel) {
    AndroidNotificationHelper::Instance()->SetAndroidNotification(id, std::move(title), std::move(text),
                                                                  delaySeconds, isCancel);
}
