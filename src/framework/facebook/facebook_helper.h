#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/containers/message_queue.h"
#include "framework/log/base_log.h"
#include "framework/singleton.h"
#include "platform/core/action.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Job;
class Texture;

// The game's one way to Facebook. Requests are served one at a time, in order and from the next frame on, so
// that log-ins, log-outs and queries never overlap. One that fails counts as done.
class FacebookHelper final : public Object, public BaseLog, public PlainSingleton<FacebookHelper> {
public:
    class ShareUI;

    // Both get no texture when there is no picture.
    using OnPictureOfId = Action<std::string, Ref<Texture>>;
    using OnPictureOfUsn = Action<int64_t, Ref<Texture>>;

    FacebookHelper();

    bool isInitialized() const;
    bool isLoggedIn() const;

    // Empty while nobody is logged in. The token is a secret: never log it.
    std::string userID() const;
    std::string accessToken() const;

    // As of the last successful log-in.
    const std::string& userName() const { return userName_; }

    void RequestInit(Action<bool> callback = nullptr);
    void RequestLogIn(Action<bool> callback = nullptr);
    void RequestLogOut(Action<> callback = nullptr);

    // Profile pictures, 200 x 200. One that is in memory is answered inside the call, forced or not.
    // `shouldCaching` also keeps a fetched picture for later runs.
    void RequestPicture(std::string id, OnPictureOfId callback);
    void RequestPicture(std::string id, bool shouldCaching, OnPictureOfId callback);
    void RequestPicture(std::string id, bool forcedUpdate, bool shouldCaching, OnPictureOfId callback);
    void RequestPicture(int64_t usn, bool shouldCaching, OnPictureOfUsn callback);
    void RequestPicture(int64_t usn, bool forcedUpdate, bool shouldCaching, OnPictureOfUsn callback);

    // Posting is switched off: nothing is sent, and the callback is never called.
    void RequestSharedPostFeed(std::string link, std::string title, std::string caption,
                               std::string description, std::string pictureUrl, Action<> callback);

    // Asks the player whether to log out. On true the caller changes to the intro scene.
    void RequestFacebookButton(Action<bool> isGoToIntroCallback);

    // The two halves of linking the Facebook user to the player's account. The first calls back once the
    // server's reply is stored, and not at all without one; the second acts on that reply.
    Routine RequestMessageCLLSLinkFacebookReq(Action<> callback);
    void OnCllsLinkFaceBookAck(Action<bool> isGoToIntroCallback);
    void LogOutForOnCllsLinkFaceBookAck(Action<bool> isGoToIntroCallback);

    Ref<ShareUI> pShareUI;  // see share_ui.h

private:
    Routine CoUpdate();
    Routine Init(Action<bool> callback);
    Routine LogIn(Action<bool> callback);
    Routine LogOut(Action<> callback);
    Routine LoadPicture(std::string id, bool forcedUpdate, bool shouldCaching, OnPictureOfId callback);
    Routine FindPicture(int64_t usn, bool forcedUpdate, bool shouldCaching, OnPictureOfUsn callback);
    Routine AwaitServer(Routine wait, Action<bool> onEnded);
    void OnLinked(Action<bool> isGoToIntroCallback);

    MessageQueue<Routine> requestQueue_;
    std::string userName_;
    std::unordered_map<std::string, Ref<Texture>> pictures_;
};
