/*
 * Runs a window with two pages: an offer page with a countdown, and a card page on which the
 * bought package is scratched. Opening it finds the event row, loads its scales and items, and
 * asks the service for a draw that was never shown; a successful purchase asks for a new one. Both
 * answers end in ProcResult, which deals the prizes to board_; OnFrame then steps the board, whose
 * callbacks fly the chips and close the window. isAsking_ is set while a request is out and holds
 * back package choice and the close button, while isBeforePurchase_ turns false once a draw has
 * been dealt.
 */
#include "shop/events/window_lottery.h"

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "framework/utils/time_text.h"
#include "hud/proc_event.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/event_replies.h"
#include "model/tables/shop_records.h"
#include "model/web_records.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/answer.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_label.h"
#include "shop/events/event_clock.h"
#include "shop/events/event_rewards.h"
#include "shop/events/event_row.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_lottery";
constexpr int kFakeScaleStep = 500;

// A quotient of 0 for a divisor of 0.
BigInteger Divided(const BigInteger& value, const BigInteger& divisor) {
    // ProcResult divides prizes by an amount that is itself a quotient, so a base of 0 would
    // otherwise end in a division by zero there.
    return divisor == BigInteger(0) ? BigInteger(0) : value / divisor;
}

}  // namespace

Handle<WINDOW_Lottery> WINDOW_Lottery::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Lottery>(std::string(kPack), "WINDOW_Mega",
                                                                   WINDOW_KEY::lottery);
}

void WINDOW_Lottery::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    offer_ = node()->Get("Bg/Offer");
    card_ = node()->Get("Bg/Card");
    btnClose_ = node()->Get("Bg/BtnClose");
    btnBuy_ = card_->Get("BtnBuy");
    btnSkip_ = card_->Get("BtnSkip");
    labelOver_ = card_->Get("Label_over");
    go_fx = card_->Get("fire_fx");
    ul_time = offer_->Get<UxLabel>("Label_Time");
    UI::Button::Attach(btnClose_, {this, &WINDOW_Lottery::OnClickClose}, {.addScaleAni = false});
    UI::Button::Attach(btnBuy_, {this, &WINDOW_Lottery::OnClickBuy}, {.addScaleAni = false});
    UI::Button::Attach(btnSkip_, {this, &WINDOW_Lottery::OnClickSkip}, {.addScaleAni = false});
    // The buttons are named from 1 and the packages indexed from 0: Btn1 selects package 0.
    for (int i = 0; i < kPackages; ++i)
        UI::Button::Attach(offer_->Get(Format("Btn{0}", i + 1)), {this, [this, i] { OnClickPackage(i); }},
                           {.addScaleAni = false});
    Utils::SetCardblueprint(
        card_->Get("Prize_box/TierCard"),
        {this, [](Handle<TierCardInfo> card) { card->SetData(Utils::getMyTierIndex(), false); }});
    board_.Bind(card_, card_->Get<UxLabel>("Prize_box/Value"), card_->Get<UxLabel>("Prize_box/Label_Chips"),
                btnSkip_);
    // The board reports back twice: when the prizes are counted, which frees the close button, and
    // at its end, which closes the window.
    board_.onCounted = {this, &WINDOW_Lottery::OnCounted};
    board_.onEnd = {this, &WINDOW_Lottery::CloseSelf};
}

// The row is looked up again at each call rather than kept, so one that has gone in the meantime
// is noticed. An open window then closes itself, and callers must stop on null.
Ref<Web_Event_Data> WINDOW_Lottery::Event() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    if (!event && CheckOpen()) CloseSelf();
    return event;
}

void WINDOW_Lottery::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    const auto& events = DB::Account().web_evnet_data;
    // The id is remembered at opening and used for later lookups together with the index. The
    // bounds check keeps a bad evt_index from reading past the list.
    eventId_ = evt_index >= 0 && evt_index < std::ssize(events) ? events[evt_index]->event_id : "";
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    // Each package owns two entries, at 2 * i and 2 * i + 1. The shorter list decides how many are
    // copied: an event with 4 values replaces the scales of the first two packages and leaves the
    // last two entries as they were.
    for (int i = 0; i < std::min<int>(std::ssize(scales), std::ssize(event->scales)); ++i)
        scales[i] = static_cast<int>(event->scales[i]);
    // A package without a table entry stays null, and later shows 0 chips and no price and cannot
    // be bought.
    for (int i = 0; i < kPackages; ++i)
        items[i] = i < std::ssize(event->items) ? findTableInAppItem(event->items[i]) : nullptr;
    // Package clicks are ignored until the missed draw has been answered, as that answer may
    // itself pick a package and turn the page.
    isAsking_ = true;
    Job::Make(EvtLotteryMiss());
    ScratchBoard::EnableButton(btnClose_, true);
    SoundController::instance()->LoadAudioClip(ContentPackManager::LoadAsset<AudioClip>(kPack, "scratch"));
    labelOver_->SetActive(true);
    isBeforePurchase_ = true;
    time = 0;
    SetPage(0);
    go_fx->SetActive(true);
}

// Page 0 is the offer and any other value the card. The card is laid out from select_item, which
// must be set before the call.
void WINDOW_Lottery::SetPage(int page) {
    is_first_page = page == 0;
    offer_->SetActive(is_first_page);
    card_->SetActive(!is_first_page);
    // The countdown is written at once, so the page does not show an old time until the next
    // second passes.
    if (is_first_page) return MakeTime();

    SoundController::instance()->PlaySFX("E_Lobby_Com_Dailywheelshow");
    board_.Reset();
    btnBuy_->SetActive(true);
    btnSkip_->SetActive(false);
    for (int i = 0; i < kPackages; ++i)
        card_->Get(Format("Prize_box/Title{0}", i + 1))->SetActive(i == select_item);
    const Ref<InAppPackageInfo>& item = items.at(select_item);
    // The even entry is the scale the card starts from: with the default scales, packages 0, 1 and
    // 2 start at 2000, 3000 and 4000.
    board_.display_scale = scales.at(2 * select_item);
    board_.display_money = item ? GetChipsIncressChip(item->basechips) : BigInteger(0);
    board_.ShowCounter();
    // Works back from the shown chips to the amount that stands for 100 percent: 60000 chips at a
    // scale of 2000 give 60000 * 100 / 2000 = 3000.
    original = Divided(board_.display_money * BigInteger(100), board_.display_scale);
    btnBuy_->Get<UxLabel>("Label")->set_text(item ? GetPrice(item->productname, item->priceusd) : "");
}

void WINDOW_Lottery::MakeTime() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    const int64_t now = Utils::GetUnixTime();
    // An event already past its end shows a remaining time of 0 instead of a negative one.
    ul_time->set_text(Utils::MakeTime(static_cast<int>(now < event->tick_end ? event->tick_end - now : 0)));
}

void WINDOW_Lottery::OnFrame() {
    WINDOWBase_Package::OnFrame();
    // The board stands still until a draw has been dealt to it.
    if (!isBeforePurchase_) board_.Step();
    if (!is_first_page) return;
    if (SecondPassed(time)) MakeTime();
}

void WINDOW_Lottery::OnClickPackage(int index) {
    if (isAsking_) return;
    select_item = index;
    SetPage(1);
}

void WINDOW_Lottery::OnClickBuy() {
    // A package that the table lacks is null here, and the click does nothing.
    if (const Ref<InAppPackageInfo>& item = items.at(select_item)) Buy(item);
}

// A failed purchase leaves the card as it is, with its buy button, so the player can try again.
// After a successful one the button goes, so the same card cannot be bought twice while the draw
// is on its way.
void WINDOW_Lottery::BuyOK(bool success) {
    if (!success) return;
    btnBuy_->SetActive(false);
    btnSkip_->SetActive(false);
    time = 0;
    isAsking_ = true;
    Job::Make(EvtLottery());
}

Routine WINDOW_Lottery::EvtLotteryMiss() {
    Answer<std::optional<std::string>> text;
    // The job rests here until the post is done; the receiver fills text, which stays without a
    // value if no answer came.
    co_yield ProcEvent::Post("lottery_miss.php", Json::Object({{"usn", DB::Account().usn.value()}}),
                             text.Receiver());
    // Cleared before the answer is looked at, so a refused or unanswered request does not leave
    // the buttons blocked.
    isAsking_ = false;
    ProcResult(text.value(), true);
}

Routine WINDOW_Lottery::EvtLottery() {
    // If the row has gone, Event closes an open window, yet the request is still sent without the
    // row's key, because the purchase has already succeeded.
    const Ref<Web_Event_Data> event = Event();
    Answer<std::optional<std::string>> text;
    co_yield ProcEvent::Post("lottery.php",
                             Json::Object({{"usn", DB::Account().usn.value()},
                                           {"evt_key", event ? event->evtkey : std::string()}}),
                             text.Receiver());
    isAsking_ = false;
    ProcResult(text.value(), false);
}

void WINDOW_Lottery::ProcResult(std::optional<std::string> data, bool is_miss) {
    // Unanswered, the lottery may still have been drawn and credited after the game stopped waiting, and no
    // later opening then finds it missed: the balances are taken again when the window closes.
    if (!data) isUnsettled_ = true;
    const std::optional<Json> reply = ProcEvent::Granted(data);
    const auto draw = reply ? EventReplies::LotteryDrawOf(*reply) : std::nullopt;
    // Only the first draw of an opening is dealt. Once isBeforePurchase_ is false, a later one
    // would replace prizes that are already on the card.
    if (!draw || !isBeforePurchase_) return;
    if (is_miss) {
        // One that names no package of the three has no result to show.
        if (draw->package < 1 || draw->package > kPackages) return;
        // The service counts packages from 1, so package 2 becomes index 1. The page must be
        // turned before the scales are read below, since nobody has clicked a package on this
        // path.
        select_item = draw->package - 1;
        SetPage(1);
    }
    const BigInteger& base = draw->base;
    // Computed again from the base that the service used, which replaces the value SetPage took
    // from the table.
    original = Divided(base * BigInteger(100), BigInteger(scales.at(2 * select_item)));
    total = draw->total;
    std::vector<ScratchBoard::Prize> prizes;
    // Turns each prize into a percentage of that amount: with a base of 90000 at a scale of 3000,
    // 100 percent is 3000 chips, and a prize of 6000 becomes 200. The chips themselves are passed
    // on as drawn.
    for (const BigInteger& chips : draw->prizes)
        prizes.push_back({Divided(chips * BigInteger(100), original), chips});
    btnBuy_->SetActive(false);
    btnSkip_->SetActive(true);
    // The close button stays off until OnCounted, so it cannot cut the card short.
    ScratchBoard::EnableButton(btnClose_, false);
    isBeforePurchase_ = false;
    labelOver_->SetActive(false);
    // display_scale was set by SetPage(1), which has run on both paths: by the player's click, or
    // above for a missed draw.
    board_.Deal(std::move(prizes), [this] { return FakeScale(); }, board_.display_scale, base);
    time = 0;
}

// Gives a random multiple of 500 for a field that wins nothing. The upper bound of the range is
// excluded, so package 0 with a range of 6 gets 500 to 3000, and package 2 with 16 gets 500 to
// 8000.
int WINDOW_Lottery::FakeScale() const {
    const int range = max_random_scale.at(std::clamp(select_item, 0, kPackages - 1));
    return kFakeScaleStep * (Random::Range(0, range) + 1);
}

void WINDOW_Lottery::OnClickSkip() {
    // Skipping counts only while the card is being scratched; a click in another mode must not
    // clear it again.
    if (board_.mode == ScratchBoard::Mode::SCRATCH) board_.ClearNow();
}

void WINDOW_Lottery::OnCounted() {
    // What flies is the total that came with the draw, not a sum made from the prizes here.
    EventRewards::FlyChips(offer_->Get("Btn2"), SortingLayerName, total);
    ScratchBoard::EnableButton(btnClose_, true);
}

void WINDOW_Lottery::OnClickClose() {
    // While a purchase or its result is on its way, the page stays where it is.
    if (isAsking_ || buying_) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Before a draw, closing the card only leads back to the offer, so another package can be
    // chosen. On the offer page, or after a draw, it closes the window.
    if (isBeforePurchase_ && !is_first_page) {
        SetPage(0);
        go_fx->SetActive(true);
        return;
    }
    CloseSelf();
}

// OpenWindow does not reset isUnsettled_, so a mark that was set late still leads to a refresh of
// the balances at the next close.
void WINDOW_Lottery::CloseWindow() {
    board_.OnCountDownEnd();
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->EndEvent();
    // Once a result has come, the balances are taken from the lobby server again: a lottery closed before its
    // chips flew shows them too.
    if (!isBeforePurchase_ || std::exchange(isUnsettled_, false)) Job::Make(ProcEvent::Reflash());
    WINDOWBase_Package::CloseWindow();
}
