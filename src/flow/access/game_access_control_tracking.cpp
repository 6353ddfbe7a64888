/*
 * Sends GET requests whose replies are only logged. Reserved addresses wait in a queue and go out
 * one at a time in order, while TrackingCheck sends a single request beside it. A failed request
 * is logged and not tried again.
 */
#include "flow/access/game_access_control.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "platform/core/text.h"
#include "platform/io/http.h"

void GameAccessControl::ReserveSendURL(std::string_view url) {
    // Inner spaces go as well: "a b" is queued as "ab".
    sendUrlList.push_back(Trim(Replace(url, " ", "")));
    Debug::Log("Reserve url : " + sendUrlList.back());
    Debug::LogFormat("sendUrlList.Count : {0}", sendUrlList.size());
    // Only the entry that makes the list non-empty starts a sender. With one already running the
    // size is at least 2, and that sender reaches the new entry itself.
    if (sendUrlList.size() == 1) Job::Make(SendURL());
}

Routine GameAccessControl::SendURL() {
    while (!sendUrlList.empty()) {
        Debug::LogFormat("Check sendUrlList.Count : {0}", sendUrlList.size());
        Debug::Log("SendURL GO!");
        const Ref<HttpRequest> request = Http::Get(sendUrlList.front());
        co_yield request->Completion();
        if (request->failed()) {
            Debug::LogErrorFormat("SendURL ERROR: {0} -> url : {1}", request->error(), sendUrlList.front());
        } else {
            Debug::Log("Send URL ---------- : " + request->body());
        }
        Debug::LogFormat("End : {0}", sendUrlList.size());
        // Removed only now: an earlier removal could empty the list during a request, and the next
        // reservation would start a second sender.
        sendUrlList.pop_front();
    }
}

Routine GameAccessControl::TrackingCheck(int gameNo) {
    const Ref<HttpRequest> request =
        Http::Get(Format(GameConfig::instance().trackURL(), DB::Account().usn.value(), m_nGameType, gameNo,
                         static_cast<int>(_SlotEnterType)));
    co_yield request->Completion();
    if (request->failed()) {
        Debug::LogError("requsetTrack ERROR: " + request->error());
    } else {
        Debug::Log("---------- requsetTrack : " + request->body());
    }
}
