/*
 * Asks the lobby server for profiles and the friend list, and supplies players' pictures. A
 * profile request goes through RequestProfile, which raises the loading circle and limits the
 * wait, then ReceivedProfile, which checks the reply, and ends in userProfileInfo. The friend list
 * arrives as pages in cllsGetFollowListAck; FileFriendList sorts them into two account tables,
 * records by usn and usns by status, and GetFriendList joins the two again for its callers.
 */
#include <algorithm>

#include "avatar/character_renderer.h"
#include "flow/info/game_info_control.h"
#include "flow/info/general_share.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "hud/missions/achievement_manager.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/records/mission_codes.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_texture.h"

namespace {

constexpr Vector3 kOwnProfilePosition{-0.9f, -0.2f, -2.8f};
constexpr uint8_t kLastPage = 255;
constexpr uint8_t kLoggedIn = 1;

// Values of m_byPhoto.
constexpr uint8_t kAvatarPhoto = 0;
constexpr uint8_t kSocialPhoto = 1;

constexpr int kFriendAchievements = 1;
constexpr double kProfileWaitSeconds = 30;

// Ends with the reply, or after the usual wait without one; `answered` tells which. Stopped before either, as
// when a window that asked is closed over the player's head, it gives the request up and takes the loading
// circle away, which would otherwise keep every touch off for good.
Routine RequestProfile(int64_t usn, Ref<bool> answered) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    Ref<Job> asking = Job::Make(DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }}));
    // Shared between the routine and the guard below, which runs at every exit. Lowered once the
    // wait is over, it turns the guard into a no-op, so the clean-up happens only when the routine
    // is stopped early.
    const auto isWaiting = New<bool>(true);
    const ScopeExit giveUp([asking, isWaiting]() mutable {
        if (!*isWaiting) return;
        Job::Stop(asking);
        // The main scene may already be gone when the routine is torn down, hence the test.
        if (const Handle<MainScene> scene = MainScene::instance()) scene->SetActiveLoadingCircle(false);
    });
    const double deadline = Clock::time() + kProfileWaitSeconds;
    co_yield WaitWhile([asking, deadline] { return asking->isRunning() && Clock::time() < deadline; });
    *isWaiting = false;
    *answered = !asking->isRunning();
    // After a timeout the job would still be waiting for a reply. The loading circle stays on in
    // either case; the caller has to see to it.
    if (!*answered) Job::Stop(asking);
}

// None when the request was refused or not answered: the last reply then is another request's.
Ref<USER_PROFILE_INFO> ReceivedProfile(const Ref<bool>& answered) {
    if (!*answered) return nullptr;
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    if (reply->m_Result != CLLSGetUserInfoAck::ResultType::SUCCESS) return nullptr;
    return New<USER_PROFILE_INFO>(reply->m_UserInfo);
}

int64_t ChosenUser(int64_t friendUsn) {
    using enum PROFILE_USERINFO_TYPE;
    // The inbox case reads the chosen message without a test, so one must be chosen before the
    // request. An unlisted type gives 0.
    switch (DB::Window().useTypeOfProfile2.value()) {
        case INBOX_USER: return DB::Lobby().lobbyChoosenInboxMessage.value()->m_usn_Sender;
        case LOBBY_LOGINED_USER: return DB::Window().selectedUser.value();
        case FRIENDLIST_USER: return friendUsn;
        default: return 0;
    }
}

bool HasFriendListEnded() {
    // A refused page ends the wait as well, since the last page may then never come.
    return std::ranges::any_of(*DB::Packet().cllsGetFollowListAck.list(), [](const auto& page) {
        return page->isEnd == kLastPage || page->m_Result != CLLSGetFollowListAck::ResultType::SUCCESS;
    });
}

// A player who is listed twice keeps the first record; one without a known status is left out.
void AddFriend(const FRIEND_INFO& info) {
    AccountSection& account = DB::Account();
    // The social flag overrides m_byStatus, so a social friend is filed under SOCIAL_FRIEND
    // whatever the status says.
    const auto status =
        info.m_bySocialFriend == 1 ? FRIEND_STATUS::SOCIAL_FRIEND : FRIEND_STATUS{info.m_byStatus};
    if (account.myfriendInfo.ContainsKey(info.m_usn) || !account.myfriendStatusInfo.ContainsKey(status))
        return;
    // Both tables are filled together, so a usn in a status list has its record in myfriendInfo.
    account.myfriendStatusInfo[status]->push_back(info.m_usn);
    account.myfriendInfo.SetAt(info.m_usn, New<FRIEND_INFO>(info));
}

// Empty while the list is being fetched.
std::vector<int64_t> FriendsOf(FRIEND_STATUS status) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    return lists.ContainsKey(status) ? *lists[status] : std::vector<int64_t>();
}

}  // namespace

Routine GameInfoControl::GetMyProfileUserInfo() {
    Debug::LogFormat("GetMyProfileUserInfo : {0}", DB::Account().usn.value());
    const auto answered = New<bool>(false);
    co_yield RequestProfile(DB::Account().usn.value(), answered);
    if (const Ref<USER_PROFILE_INFO> profile = ReceivedProfile(answered)) {
        // Set before the profile, so that the position is in place when userProfileInfo notifies
        // its subscribers.
        DB::Window().positionForProfile.set_value(kOwnProfilePosition);
        DB::Server().userProfileInfo.set_value(profile);
    } else {
        Debug::Log("WINDOW_Setting GetMyProfileUserInfo  false : ");
        // Without a profile no subscriber is notified, so nothing else would take the loading
        // circle away.
        MainScene::instance()->SetActiveLoadingCircle(false);
    }
}

Routine GameInfoControl::GetOtherProfileUserInfo(int64_t usn) {
    const auto answered = New<bool>(false);
    co_yield RequestProfile(ChosenUser(usn), answered);
    if (const Ref<USER_PROFILE_INFO> profile = ReceivedProfile(answered)) {
        DB::Server().userProfileInfo.set_value(profile);
    } else {
        MainScene::instance()->SetActiveLoadingCircle(false);
    }
}

void GameInfoControl::OpenFriendProfile(int64_t usn, Action<Ref<USER_PROFILE_INFO>> onNotify) {
    SoundController::instance()->PlaySFX("E_Casino_Com_Uibutton");
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::FRIENDLIST_USER);
    // Added before the request starts, so that the reply finds it subscribed, and before the
    // action is moved into the routine, which needs it for the removal.
    DB::Server().userProfileInfo.onNotify.Add(onNotify);
    StartRoutine(AskFriendProfile(usn, std::move(onNotify)));
}

Routine GameInfoControl::AskFriendProfile(int64_t usn, Action<Ref<USER_PROFILE_INFO>> onNotify) {
    co_yield GetOtherProfileUserInfo(usn);
    // A refusal sets no profile, and the next one that arrives, someone else's, would open this one too.
    DB::Server().userProfileInfo.onNotify.Remove(onNotify);
}

Routine GameInfoControl::GetFriendListInfo(Action<> callback) {
    // The old pages must go before the new request: a last page left from an earlier fetch would
    // satisfy HasFriendListEnded at once, and the stale list would be filed.
    DB::Packet().cllsGetFollowListAck.Clear();
    DB::Account().myfriendInfo.Clear();
    DB::Account().myfriendStatusInfo.Clear();
    LobbyServer::instance()->Send(New<CLLSGetFollowListReq>());
    // The pages are filed by a job, which a fetch asked for meanwhile joins: a window that asks and is closed
    // before the last page has come would otherwise leave the lists empty until the next fetch.
    if (!friendListFiling_ || !friendListFiling_->isRunning())
        friendListFiling_ = Job::Make(FileFriendList());
    co_yield friendListFiling_->routine();
    callback();
}

Routine GameInfoControl::FileFriendList() {
    co_yield WaitUntil(HasFriendListEnded);
    // Emptied once more after the wait: AddFriend keeps a record that is already there, so one
    // added in the meantime would shut out the fresh one.
    DB::Account().myfriendInfo.dictionary()->clear();
    using enum FRIEND_STATUS;
    // Every status gets its list before the pages are read, even if it stays empty, because
    // AddFriend drops a player whose status has none.
    for (const FRIEND_STATUS status : {FRIEND, STARFRIEND, SOCIAL_FRIEND, SENT_FRIEND, SENT_STARFRIEND,
                                       RECEIVED_FRIEND, RECEIVED_STARFRIEND})
        DB::Account().myfriendStatusInfo.SetAt(status, New<std::vector<int64_t>>());
    for (const Ref<CLLSGetFollowListAck>& page : DB::Packet().cllsGetFollowListAck.items())
        std::ranges::for_each(page->m_FollowListInfo, AddFriend);
    // Must come last, as the count is taken from the lists just filled.
    UpdateFriendAchievement();
}

std::vector<Ref<FRIEND_INFO>> GameInfoControl::GetFriendList(bool isAddSocial, bool isMatching) {
    using enum FRIEND_STATUS;
    std::vector<Ref<FRIEND_INFO>> friends;
    // This order is also the order of the result. Players under SENT_FRIEND and RECEIVED_FRIEND
    // are left out.
    for (const FRIEND_STATUS status :
         {FRIEND, SENT_STARFRIEND, RECEIVED_STARFRIEND, STARFRIEND, SOCIAL_FRIEND}) {
        if (status == SOCIAL_FRIEND && !isAddSocial) continue;
        for (const int64_t usn : FriendsOf(status)) {
            const Ref<FRIEND_INFO> info = DB::Account().myfriendInfo.dictionary()->GetOr(usn);
            // A usn without a record is skipped. Matching also asks for a tier above 0 and a
            // player who is logged in.
            if (info && (!isMatching || (info->m_nTierLevel > 0 && info->m_byLoginState == kLoggedIn)))
                friends.push_back(info);
        }
    }
    return friends;
}

void GameInfoControl::UpdateFriendAchievement() {
    // GetFriendList(false) includes STARFRIEND, which is taken off again, leaving FRIEND and the
    // sent and received star requests. With 5 friends, 1 sent, 2 received and 3 star friends, that
    // is 11 - 3 = 8.
    const auto count = std::ssize(GetFriendList(false)) - std::ssize(FriendsOf(FRIEND_STATUS::STARFRIEND));
    AchievementFriend(kFriendAchievements, static_cast<int>(count), true);
}

void GameInfoControl::AchievementFriend(int type2, int count, bool bKeepValue) {
    AchievementManager::instance()->AddCount(
        MISSION_TYPE_1::FRIENDS, type2, 0,
        MISSION_FRIEND_FOURTH_TYPE::MISSION_FRIEND_FOURTH_TYPE_FRIEND_COUNT, count, bKeepValue);
}

void GameInfoControl::FBInviteFriend() {
    Debug::Log("iOS/Android Native 소셜 친구 초대");
    GeneralShare::RequestSocialFriend([] { Debug::Log("====> SocialFriendCallback"); });
}

void GameInfoControl::LoadCharacterImg(const CHARACTER_INFO& info, int64_t usn, Handle<Node> imgblank,
                                       Handle<Node> img, Handle<UxTexture> tex, const std::string& objname) {
    img->SetActive(false);
    imgblank->SetActive(true);
    // Captures copies, since it can run long after this method has returned. Without a picture the
    // placeholder stays up.
    const auto show = [=](const Ref<Texture>& picture) {
        if (!picture) return;
        tex->set_mainTexture(picture);
        imgblank->SetActive(false);
        img->SetActive(true);
    };

    const auto renderer = CharacterRenderer::instance();
    // A player whose gender is 0 has no avatar to draw, so with the avatar photo chosen they fall
    // through to the end and keep the placeholder.
    if (info.m_byGender != 0 && info.m_byPhoto == kAvatarPhoto) {
        const auto onPortrait = [show, usn](const Ref<RenderTexture>& portrait, int64_t owner) {
            // Only a portrait of the player asked for is shown, so one made for somebody else
            // cannot end up in this row.
            if (owner == usn) show(portrait);
        };
        return renderer->MakeCharacterThumbnail(usn, info, {tex.get(), onPortrait}, objname);
    }
    // A portrait still being made under this name, from the row's previous player, could otherwise
    // arrive later and cover the social picture or the placeholder.
    renderer->StopLoadThumbnail(objname);
    if (info.m_byPhoto != kSocialPhoto) return;
    FacebookHelper::instance().RequestPicture(
        info.m_szPlatformID, false,
        {tex.get(), [show](const std::string&, const Ref<Texture>& picture) { show(picture); }});
}
