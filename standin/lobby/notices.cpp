/*
 * Serves the house's notices over the web and hands out the gift that one of them offers. The
 * first DayBegan posts an account's board; from then on ListNotices builds the list from the
 * NoticeBoard state at each request. CountReading and ClaimGift change that state, which is how
 * the link and the gift drop off the list. The web requests name their player in the USN field,
 * while the gift is claimed over the player's session.
 */
#include "standin/lobby/notices.h"

#include "net/lobby/rewards.h"
#include "net/records/friend_codes.h"
#include "platform/core/parse.h"
#include "standin/core/handlers.h"
#include "standin/lobby/daily.h"
#include "standin/social/mail.h"

namespace standin {
namespace {

constexpr int kGiftIndex = 1;
constexpr const char* kTipsPath = "/web/tips.html";
// The 1,000 chips repeat kChipsPerGesture of the daily wheel, so the two must change together.
constexpr const char* kTipsPage = R"(<!doctype html><title>Nalia's tips</title><h1>Nalia's tips</h1><ul>
<li>Come back every day to spin the bonus wheel.
<li>Every like, drink and emoticon that you receive adds 1,000 chips to it.
<li>Every bet earns comps, which turn into chips the next day.</ul>)";

// A USN that is missing or not a number is looked up as 0. Callers must be ready for null.
Account* Asker(Casino& casino, const WebRequest& request) {
    return casino.accounts.Find(TryParseInt64(request.Field("USN")).value_or(0));
}

WebReply ListNotices(Casino& casino, const WebRequest& request) {
    Account* account = Asker(casino, request);
    // An unknown user gets a fresh board, which is not posted, so the reply is a success with an
    // empty list. The board is a copy; listing changes nothing.
    const NoticeBoard board = account ? account->State<NoticeBoard>() : NoticeBoard();
    const std::string site = casino.addresses.webUrl();

    Json notices = Json::Array();
    // The type also picks the image, so each type posted needs a notice_<type>.png. Numbers go out
    // as strings.
    const auto post = [&](const char* idx, const std::string& type, const std::string& value) {
        notices.Add(Json::Object({{"Idx", idx},
                                  {"Type", type},
                                  {"Image", site + "/web/notice_" + type + ".png"},
                                  {"Value", value},
                                  {"OpenFlag", "1"},
                                  {"Only1Flag", "0"},
                                  {"LinkReadCnt", std::to_string(board.linkReadings)}}));
    };
    // The gift shows until it is claimed and the link until its readings reach kLinkReadings; the
    // news in between always shows.
    if (board.isPosted) {
        if (!board.isGiftClaimed) post("1", "gift", std::to_string(kGiftIndex));
        post("2", "normal", "");
        if (board.linkReadings < NoticeBoard::kLinkReadings) post("3", "link", site + kTipsPath);
    }
    return WebReply::Success(Json::Object({{"Notices", notices}}));
}

// State 0 is a link that was followed, and 1 one that was put off.
WebReply CountReading(Casino& casino, const WebRequest& request) {
    Account* account = Asker(casino, request);
    if (!account) return WebReply::Failure(0, "Unknown user");
    int& readings = account->State<NoticeBoard>().linkReadings;
    // Following the link jumps straight to the limit of 3, so it is not shown again. Putting it
    // off counts one up, from 1 to 2 for instance, so the third time hides it.
    readings = request.Field("State") == "0" ? NoticeBoard::kLinkReadings : readings + 1;
    return WebReply::Success();
}

// The gift comes from the house by mail, its chips attached, to be taken in the inbox.
CLLSGetInGameNoticeGiftAck ClaimGift(Session& session, const CLLSGetInGameNoticeGiftReq& request) {
    using enum CLLSGetInGameNoticeGiftAck::ResultType;
    // The index is the value that ListNotices posts with the gift. It is checked before the flag
    // is touched, so a wrong index does not use up the gift.
    if (request.nGiftIndex != kGiftIndex)
        return Refusal<CLLSGetInGameNoticeGiftAck>(RET_GET_INGAME_NOTICE_GIFT_INVALID);
    // Set before the mail goes out, so a second claim finds it true and no second mail is sent.
    if (std::exchange(session.account().State<NoticeBoard>().isGiftClaimed, true))
        return Refusal<CLLSGetInGameNoticeGiftAck>(RET_GET_INGAME_NOTICE_GIFT_ALREADY_REWARDED);
    Deliver(session.account(),
            {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_ATTACHED),
             .sender = Mailbox::kHouse,
             .senderName = Mailbox::kHouseName,
             .text = "[b]On the House![/b] Here are your [ffd040]5,000,000[-] welcome chips.",
             .items = {Mailbox::kLargeChips, 0, 0, 0, 0}});
    return {};
}

const Handlers kNoticesHandlers{
    When<DayBegan>([](const DayBegan& event) { event.account.State<NoticeBoard>().isPosted = true; }),
    OnWeb("/WebLobby/v100/Service/NoticeList", ListNotices),
    OnWeb("/WebLobby/v100/Service/NoticeLinkRead", CountReading),
    OnWeb(kTipsPath, [](Casino&, const WebRequest&) { return WebReply{200, kTipsPage, "text/html"}; }),
    On<CLLSGetInGameNoticeGiftReq>(ClaimGift),
};

}  // namespace

}  // namespace standin
