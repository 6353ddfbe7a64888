/*
 * Runs Facebook requests one after another. The Request methods put a routine into a queue, and
 * CoUpdate, started by the constructor, takes them out and waits for each to end before the next
 * begins. Pictures are looked up in memory, then in the image store, and then queried from
 * Facebook. A picture asked for by usn first needs a platform id, which may come from the lobby
 * server, and then joins the queue again as a request by id.
 */
#include "framework/facebook/facebook_helper.h"

#include <algorithm>

#include "framework/facebook/share_ui.h"
#include "framework/jobs/job.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "model/image_cache_helper.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/assets/image_store.h"
#include "platform/assets/image_texture.h"
#include "platform/core/answer.h"
#include "platform/core/clock.h"
#include "platform/device/facebook.h"

namespace {

// Other players' ids come from the server, and end up in a file name and a query.
bool IsUserId(std::string_view id) {
    // Letters, digits, "_" and "-" pass, and so does "me"; an id with a "/" or a "." does not.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
               c == '-';
    });
}

}  // namespace

FacebookHelper::FacebookHelper() : BaseLog("FacebookHelper"), pShareUI(New<ShareUI>()) {
    // Without this job nothing would ever leave the queue.
    Job::Make(CoUpdate());
}

bool FacebookHelper::isInitialized() const {
    return Facebook::Current().isInitialized();
}

bool FacebookHelper::isLoggedIn() const {
    return Facebook::Current().isLoggedIn();
}

std::string FacebookHelper::userID() const {
    // Without an access token this gives an empty id instead of failing.
    return Facebook::Current().accessToken().value_or(Facebook::AccessToken{}).userId;
}

std::string FacebookHelper::accessToken() const {
    return Facebook::Current().accessToken().value_or(Facebook::AccessToken{}).text;
}

void FacebookHelper::RequestInit(Action<bool> callback) {
    requestQueue_.Enqueue(Init(std::move(callback)));
}

void FacebookHelper::RequestLogIn(Action<bool> callback) {
    requestQueue_.Enqueue(LogIn(std::move(callback)));
}

void FacebookHelper::RequestLogOut(Action<> callback) {
    requestQueue_.Enqueue(LogOut(std::move(callback)));
}

void FacebookHelper::RequestPicture(std::string id, OnPictureOfId callback) {
    // An empty id is answered on the spot with no picture, and takes no place in the queue.
    if (id.empty()) return callback(id, nullptr);
    bool isForced = false;
    ImageCacheHelper::instance().IsNeedToExchangeCachingImage(id, isForced, false);
    RequestPicture(std::move(id), isForced, false, std::move(callback));
}

void FacebookHelper::RequestPicture(std::string id, bool shouldCaching, OnPictureOfId callback) {
    RequestPicture(std::move(id), false, shouldCaching, std::move(callback));
}

void FacebookHelper::RequestPicture(std::string id, bool forcedUpdate, bool shouldCaching,
                                    OnPictureOfId callback) {
    // A picture already in memory is handed over during this call, so the callback may run before
    // RequestPicture returns.
    if (callback && pictures_.contains(id)) return callback(id, pictures_.at(id));
    requestQueue_.Enqueue(LoadPicture(std::move(id), forcedUpdate, shouldCaching, std::move(callback)));
}

void FacebookHelper::RequestPicture(int64_t usn, bool shouldCaching, OnPictureOfUsn callback) {
    RequestPicture(usn, false, shouldCaching, std::move(callback));
}

void FacebookHelper::RequestPicture(int64_t usn, bool forcedUpdate, bool shouldCaching,
                                    OnPictureOfUsn callback) {
    requestQueue_.Enqueue(FindPicture(usn, forcedUpdate, shouldCaching, std::move(callback)));
}

// Posts nothing and does not run the callback, so a caller must not wait for it.
void FacebookHelper::RequestSharedPostFeed(std::string link, std::string, std::string, std::string,
                                           std::string, Action<>) {
    LogFormat(LogTypeEx::Log, "Posting is switched off : {0}", link);
}

Routine FacebookHelper::CoUpdate() {
    // The inner loop empties the queue, including requests added while one is running, and only
    // then waits a frame. A request that never ended would block all later ones.
    while (true) {
        while (requestQueue_.hasMessage()) co_yield Job::Make(requestQueue_.Dequeue())->routine();
        co_yield NextFrame;
    }
}

Routine FacebookHelper::Init(Action<bool> callback) {
    if (isInitialized()) {
        Log(LogTypeEx::Log, "Aleady initialized.");
    } else {
        const Answer<bool> done;
        Facebook::Current().Init({this, [receiver = done.Receiver()] { receiver(true); }});
        // Resumes when the platform has called back. What is reported below is the state read
        // afterwards, not the mere fact of the call.
        co_yield done.Arrival();
        LogFormat(LogTypeEx::Log, "OnInit() : IsInitialized is {0}", isInitialized());
    }
    callback(isInitialized());
}

Routine FacebookHelper::LogIn(Action<bool> callback) {
    if (isLoggedIn()) {
        LogFormat(LogTypeEx::Log, "Already logged in : {0}", userID());
    } else {
        const Answer<Facebook::LogInResult> answer;
        Facebook::Current().LogIn({"public_profile"}, answer.Receiver());
        co_yield answer.Arrival();
        const Facebook::LogInResult result = answer.value();
        if (result.error.empty()) {
            LogFormat(LogTypeEx::Log, "IsLoggedIn : {0}, UserId : {1}, Cancelled : {2}", isLoggedIn(),
                      userID(), result.cancelled);
        }
        // An error or a cancelled dialog ends here, before the profile is asked for.
        if (!result.error.empty() || result.cancelled) co_return callback(false);
    }

    // Reached by a fresh log-in and by a user who was already logged in. The callback hears true
    // only if the name was read; on failure `userName_` keeps its earlier value.
    const Answer<Facebook::GraphResult> answer;
    Facebook::Current().Query("me?fields=name", answer.Receiver());
    co_yield answer.Arrival();
    const Facebook::GraphResult profile = answer.value();
    const bool hasName = profile.error.empty() && profile.fields["name"].isString();
    if (hasName) userName_ = profile.fields["name"].AsString();
    callback(hasName);
}

Routine FacebookHelper::LogOut(Action<> callback) {
    // Read before logging out, because the message below depends on the state as it was.
    const bool wasLoggedIn = isLoggedIn();
    if (wasLoggedIn) Facebook::Current().LogOut();
    Log(LogTypeEx::Log, wasLoggedIn ? "OnLogOut()" : "Aleady logged out.");
    co_return callback();
}

Routine FacebookHelper::LoadPicture(std::string id, bool forcedUpdate, bool shouldCaching,
                                    OnPictureOfId callback) {
    if (!IsUserId(id)) co_return callback(id, nullptr);

    const std::string file = ImageCacheHelper::PictureName(id);
    // Looked up again, since an earlier request in the queue may have brought the picture while
    // this one waited.
    if (!forcedUpdate && pictures_.contains(id)) co_return callback(id, pictures_.at(id));
    // A stored picture that is damaged is dropped by the store, and fetched again.
    if (!forcedUpdate && ImageStore::Exists(file)) {
        if (const Ref<Texture> picture = ImageStore::LoadTexture(file)) {
            // Kept in memory too, so the next request for this id needs neither the store nor the
            // queue.
            pictures_[id] = picture;
            co_return callback(id, picture);
        }
    }

    const Answer<Facebook::GraphResult> answer;
    Facebook::Current().Query(Format("/{0}/picture?width=200&height=200", id), answer.Receiver());
    co_yield answer.Arrival();
    // A failed query gives no picture, and then neither the one in memory nor the stored one is
    // overwritten.
    const Ref<Texture> picture = answer.value().error.empty() ? answer.value().picture : nullptr;
    if (picture) pictures_[id] = picture;
    if (picture && shouldCaching) ImageStore::Save(file, ToImage(*picture));
    callback(id, picture);
}

Routine FacebookHelper::FindPicture(int64_t usn, bool forcedUpdate, bool shouldCaching,
                                    OnPictureOfUsn callback) {
    // Stays empty when no Facebook id is found, which ends below in a callback without a picture.
    // The player's own picture is asked for as "me", and only after a Facebook log-in.
    std::string id;
    if (usn == DB::Account().usn.value()) {
        if (DB::Login().platformType.value() == LoginSection::kFacebook) id = "me";
    } else if (!DB::Account().myfriendInfo.ContainsKey(usn)) {
        const Answer<bool> answered;
        // The request is sent from the action handed to the wait, not ahead of it, so that the
        // reply cannot come before anyone is waiting.
        co_yield AwaitServer(
            DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
                {this, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }}),
            answered.Receiver());
        const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
        // `answered` is tested first: after a time-out the stored reply may be absent or belong to
        // an earlier request.
        if (answered.value() && reply->m_Result == CLLSGetUserInfoAck::ResultType::SUCCESS) {
            id = reply->m_UserInfo.m_szPlatformID;
        }
    }
    if (id.empty()) co_return callback(usn, nullptr);
    // Queued and not awaited. This routine is the one CoUpdate is waiting for, so waiting here for
    // a later entry of the queue would never end.
    RequestPicture(
        id, forcedUpdate, shouldCaching,
        {this, [usn, callback](const std::string&, const Ref<Texture>& picture) { callback(usn, picture); }});
}

// A lost reply must not hold up the queue, with its log-ins and log-outs, for ever.
Routine FacebookHelper::AwaitServer(Routine wait, Action<bool> onEnded) {
    // Measured in real time from the start of the wait. The answer and the deadline are locals of
    // this routine, which stays suspended while the condition below refers to them.
    const double deadline = Clock::realTime() + ServerConnection::TIMEOUT_RECV_SEC;
    const Answer<bool> answered;
    Ref<Job> job = Job::Make(std::move(wait), {this, [receiver = answered.Receiver()] { receiver(true); }});
    co_yield WaitUntil([&] { return answered.hasArrived() || Clock::realTime() > deadline; });
    // Tested again because the wait ends for either reason. If the answer came in the same moment
    // as the deadline, it still counts.
    if (!answered.hasArrived()) {
        Log(LogTypeEx::Error, "The lobby server did not answer.");
        // Ends the abandoned wait, which would otherwise go on after this routine has given up.
        Job::Stop(job);
    }
    onEnded(answered.value());
}
