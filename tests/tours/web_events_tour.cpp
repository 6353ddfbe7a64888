/*
 * Runs the game's web event code against a scripted server and checks what it leaves in the
 * account's event list, the lobby's refresh flag, the package windows and the balance. A reply is
 * queued for the next request of a given name, so it has to be queued before the routine that
 * sends that request runs. Routines run as jobs to their end, and their results are then read from
 * shared state; only item lists come back through an Answer.
 */
#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "framework/utc_timer.h"
#include "hud/proc_event.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/web_records.h"
#include "net/lobby/account.h"
#include "net/records/account_records.h"
#include "platform/core/answer.h"
#include "platform/core/share_each.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/blueprint.h"
#include "standin/web/promotions.h"
#include "support/blueprints.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"
#include "ui/storefront.h"
#include "ui/window_base_package.h"

namespace {

using testing::ElementsAre;

class WebEventsTour : public GameTour {
protected:
    static const std::vector<Ref<Web_Event_Data>>& Events() { return DB::Account().web_evnet_data; }

    // The limit of 35 has to outlast a request's own wait for an answer: the refresh test leaves
    // one unanswered and still expects its job to end by itself.
    void Finish(Routine routine) {
        const Ref<Job> job = Job::Make(std::move(routine));
        WaitFor("the request", [&] { return !job->isRunning(); }, 35);
    }

    void FetchWith(std::string_view reply) {
        servers.NextWeb("get_event.php").Answer(std::string(reply));
        Finish(ProcEvent::GetEvent());
    }

    // The receiver fills the local items, so the job has to end before the value is read. An
    // unknown event and a failed request both give nullopt.
    ProcEvent::ItemList ItemsOf(std::string event) {
        Answer<ProcEvent::ItemList> items;
        Finish(ProcEvent::GetItemList(event, items.Receiver()));
        return items.value();
    }
};

TEST_F(WebEventsTour, TheLobbyFetchesARelayAndAPurchaseMovesItOn) {
    const int32_t now = servers.casino().now();
    LoginAs(Veteran().With<standin::Promotions>([&](auto& promotions) {
        promotions.all = {{.type = "Relay",
                           .id = "relay1",
                           .start = now - 60,
                           .end = now + 3600,
                           .items = {"pack_a", "pack_b"}}};
    }));
    ASSERT_EQ(Events().size(), 1);
    EXPECT_EQ(Events()[0]->tick_end, now + 3600);

    Storefront::Current().PutEvent("relay1", "pack_a");
    WaitFor("the next step", [] { return Events().at(0)->state == 1; });

    EXPECT_THAT(ItemsOf("relay1"), testing::Optional(ElementsAre("pack_a", "pack_b")));
    EXPECT_EQ(ItemsOf("unknown"), std::nullopt);
    servers.NextWeb("get_item_list.php").FailWithStatus(500);
    EXPECT_EQ(ItemsOf("relay1"), std::nullopt);
}

TEST_F(WebEventsTour, ReadsEachKindOfEventAndKeepsNoneAfterAFailure) {
    // Four events come in and three stay. Each array after the list has one column per event:
    // "done" has 2 in the second array, as many as its items, and is dropped, while event 7 has 1
    // of 2 and stays. Numbers may come as strings and ids as numbers.
    constexpr std::string_view kList = R"(["0", [
        {"type": "Attendance", "eventID": "done", "start": "2020-01-01", "end": "2020-01-02", "items": ["a", "b"]},
        {"type": "Attendance", "eventID": 7, "start": "1970-01-01 00:00:00", "end": "2020-01-02", "items": [1, 2]},
        {"type": "VIP_Attendance", "eventID": "vip", "start": "2020-01-01", "end": "2020-01-02",
         "items": [["free"], ["paid"]], "pid": "pass"},
        {"type": "Lottery", "eventID": "lot", "start": "2020-01-01", "end": "2020-01-02", "items": [],
         "scales": [5, 50000000000], "evtkey": "key"}],
        [0, 0, 1, 0], [2, 1, 2, 0], [0, 0, 3, 0], [0, 0, "4", 0], [0, 0, 1, 0]])";
    LoginAs(Veteran());
    FetchWith(kList);
    ASSERT_EQ(Events().size(), 3);
    EXPECT_EQ(Events()[0]->event_id, "7");
    // Midnight on 1 January 1970 reads as 14400, or 4 x 3600 seconds: dates are taken from a clock
    // four hours behind UTC.
    EXPECT_EQ(Events()[0]->tick_start, 14400);
    // Statuses follow the event's place in the reply, not in the kept list: this event is second
    // here but third there, and the third column reads 1, 2, 3, 4 down the first four arrays.
    const Web_Event_Data vip = *Events()[1];
    EXPECT_THAT((std::vector{vip.state, vip.visit, vip.state2, vip.visit2}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT((std::vector{vip.items.at(0), vip.items2.at(0), vip.pid}),
                ElementsAre("free", "paid", "pass"));
    EXPECT_TRUE(vip.is_vip);
    EXPECT_THAT(Events()[2]->scales, ElementsAre(5, 50'000'000'000));
    EXPECT_EQ(Events()[2]->evtkey, "key");

    // A list is taken whole: one that a bad event or status spoils leaves none, as a refusal does.
    constexpr std::string_view kSpoiled = R"([0, [
        {"type": "Relay", "eventID": "good", "start": "2020-01-01", "end": "2020-01-02", "items": ["a"]},
        {"type": "Relay", "eventID": "bad", "start": "soon", "end": "2020-01-02", "items": ["b"]}],
        [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]])";
    for (const std::string_view failure :
         {std::string_view("[3]"), std::string_view("<html>"), std::string_view(R"(["zero"])"), kSpoiled}) {
        // The good list goes in first on each turn; otherwise the list would still be empty from
        // the failure before, and the check would prove nothing.
        FetchWith(kList);
        FetchWith(failure);
        EXPECT_TRUE(Events().empty()) << failure;
    }
}

TEST_F(WebEventsTour, TheLobbyRebuildsItsEventsAfterEveryListButNotAfterAFailure) {
    Launch();
    WaitForLoginButtons();
    bool& isDue = WINDOW_LOBBY::is_refresh_event;
    for (const auto [reply, isRebuilt] : {std::pair{"[0, [], [], [], [], [], []]", true}, {"[1]", false}}) {
        // Lowered before each fetch, so that only this fetch can have raised it. An empty list
        // with status 0 still counts as a list.
        isDue = false;
        FetchWith(reply);
        EXPECT_EQ(isDue, isRebuilt) << reply;
    }
    isDue = false;
    servers.NextWeb("get_event.php").FailWithStatus(500);
    Finish(ProcEvent::GetEvent());
    EXPECT_FALSE(isDue);
}

TEST_F(WebEventsTour, SeasonalPackagesTakeTurnsAndOpenOnlyWhileOnSale) {
    LoginAs(Veteran());
    const auto gui = GUIController::instance();
    // Plain package windows under the seasonal keys: the popup still asks for each as its own class, a fault
    // that it survives by opening the plain window.
    ExpectFault("was asked for as");
    for (const auto key : {WINDOW_KEY::halloween_set, WINDOW_KEY::christmas_2})
        gui->RegistWindow2<WINDOWBase_Package>(FixtureBlueprint(R"(<Window name="Plain"/>)")->Instantiate(),
                                               key);
    StoredSettings::DeleteKey("WINDOW_HALLOWEEN_INDEX");
    StoredSettings::DeleteKey("WINDOW_CHRISTMAS_INDEX2");
    const int now = UTCTimer::instance().serverTime();
    DB::Account().onlyOnePackageList.set_list(
        New<std::vector<std::string>>(1, "viduvedizu_inapp_christmas_3"));
    // Halloween 1 and christmas 2 are on sale from now - 1 to now + 1. Halloween 2 ends at now and
    // is already off, so the end is exclusive; a start of 0 keeps christmas 1 off as well. A wait
    // added before the checks could outlast the sales.
    DB::Account().limitTimePakages.set_list(
        ShareEach<LIMIT_TIME_ITEM_INFO>({{"halloween_special_package_1", now - 1, now + 1},
                                         {"halloween_special_package_2", now - 1, now},
                                         {"viduvedizu_inapp_christmas_2", now - 1, now + 1},
                                         {"viduvedizu_inapp_christmas_1", 0, now + 1}}));

    EXPECT_TRUE(ProcEvent::OpenPackagePopup([] {}));
    EXPECT_TRUE(gui->GetWindow(WINDOW_KEY::halloween_set));
    EXPECT_TRUE(gui->GetWindow<WINDOWBase_Package>(WINDOW_KEY::christmas_2)->BuySuccessCallBack);
    EXPECT_FALSE(ProcEvent::isShowLimitItem("halloween_special_package_2"));
    EXPECT_FALSE(ProcEvent::isShowLimitItem("viduvedizu_inapp_christmas_1"));
    // The calls give true, false, true: a turn can open nothing, and the next call moves on from
    // it.
    EXPECT_FALSE(ProcEvent::OpenPackagePopup());
    EXPECT_TRUE(ProcEvent::OpenPackagePopup());
}

TEST_F(WebEventsTour, ARefreshTakesTheServersBalancesOnlyFromAnAnswer) {
    LoginAs(Veteran().WithChips(70'000'000));
    // Booked on the server alone: the game still holds 70,000,000 after the unanswered request,
    // and 70,000,005 after the answered one.
    servers.player().Credit(standin::Currency::Chips, 5, "gift");
    servers.Next<CLLSRefrescashReq>().Ignore();
    Finish(ProcEvent::Reflash());
    EXPECT_EQ(DB::Account().balance.value(), 70'000'000);
    Finish(ProcEvent::Reflash());
    EXPECT_EQ(DB::Account().balance.value(), 70'000'005);
}

}  // namespace
