/*
 * Shows a profile from a user's number or from info already at hand. The path by number locks
 * touch, sends the request and waits for the reply, which OnUserInfo passes to the other overload
 * before it unlocks touch.
 */
#include "ui/system/add_window_helper.h"

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "social/interaction/window_interaction.h"
#include "social/profile/window_my_profile.h"
#include "ui/gui_controller.h"

namespace {

void OnUserInfo(Vector3 pos) {
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    if (reply->m_Result == CLLSGetUserInfoAck::ResultType::SUCCESS) {
        AddWindowHelper::Profile(reply->m_UserInfo, pos);
    } else {
        Debug::LogFormat("CLLSGetUserInfoAck.m_Result : {0}", reply->m_Result);
    }
    // Runs after a failed result too, or touch would stay locked.
    MainScene::instance()->SetTouchState(true);
}

}  // namespace

void AddWindowHelper::Profile(int64_t usn, Vector3 pos) {
    MainScene::instance()->SetTouchState(false);
    // usn and pos are captured by value, since the job can outlive this call.
    const Action<> request(NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); });
    Job::Make(DB::Packet().cllsGetUserInfoAck.WaitForSetValue(request),
              {NoOwner, [pos] { OnUserInfo(pos); }});
}

void AddWindowHelper::Profile(const USER_PROFILE_INFO& info, Vector3 pos) {
    DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(info));
    if (info.m_usn == DB::Account().usn.value()) {
        WINDOW_MyProfile::Show();
    } else if (!GUIController::instance()->GetWindow(WINDOW_KEY::slot_tranking)) {
        WINDOW_Interaction::Show(pos);
    }
}
