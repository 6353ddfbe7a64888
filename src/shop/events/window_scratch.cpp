/*
 * Stages a scratch card whose result is already fixed. OpenWindow reads the card and its total
 * from the current event item, turns the winning percentages into prizes and deals them to board_
 * along with decoys. OnFrame steps the board and blinks a hint until the first touch. When the
 * board has counted, the total flies to the balance and the close button comes back; the board's
 * end or that button then leads back to the attendance pass. isPaid_ makes sure that the total is
 * added once, whichever way the window goes.
 */
#include "shop/events/window_scratch.h"

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/chip_effects.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "hud/proc_event.h"
#include "model/db/account.h"
#include "model/tables/json_util.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_label.h"
#include "shop/events/event_rewards.h"
#include "shop/events/window_attendance_pass.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr std::string_view kScratchPack = "ui/windows/window_vip_attendance";

// A missing value and a text that is no number both count as 0, so a damaged reward shows nothing
// won instead of failing.
BigInteger MoneyOf(const Json& value) {
    return BigInteger::TryParse(JsonUtil::get_string(value).value_or("0")).value_or(0);
}

}  // namespace

Handle<WINDOW_Scratch> WINDOW_Scratch::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Scratch>(std::string(kScratchPack),
                                                                   "WINDOW_Scratch", WINDOW_KEY::scratch);
}

void WINDOW_Scratch::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    const Handle<Node> pack = node()->Get("Bg/Pack02");
    btnClose_ = node()->Get("Bg/BtnClose");
    btnSkip_ = pack->Get("BtnSkip");
    go_fx = pack->Get("fire_fx");
    go_scratch = pack->Get("Label_Scratch");
    pos_start = pack->Get("Prize_box/pos_start");
    UI::Button::Attach(btnClose_, {this, &WINDOW_Scratch::OnClickClose}, {.addScaleAni = false});
    UI::Button::Attach(btnSkip_, {this, &WINDOW_Scratch::OnClickSkip}, {.addScaleAni = false});
    Utils::SetCardblueprint(
        pack->Get("Prize_box/Chip_prize/TierCard"),
        {this, [](Handle<TierCardInfo> card) { card->SetData(Utils::getMyTierIndex(), false); }});
    board_.Bind(pack, pack->Get<UxLabel>("Prize_box/Value_box/Label"),
                pack->Get<UxLabel>("Prize_box/Chip_prize/w_back/Label_01"), btnSkip_);
    board_.onCounted = {this, &WINDOW_Scratch::OnCounted};
    board_.onEnd = {this, &WINDOW_Scratch::RealClose};
}

void WINDOW_Scratch::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    // The reward is a list: entry 1 holds the card and entry 2 the total to be paid.
    const Json& reward = ProcEvent::event_item();
    const Json& card = reward[1];
    const int start = JsonUtil::get_int(card["start"]);
    original = MoneyOf(card["chip"]);
    total = MoneyOf(reward[2]);
    // Must be cleared at each opening, or the total of a second card would not be paid.
    isPaid_ = false;
    SoundController::instance()->LoadAudioClip(
        ContentPackManager::LoadAsset<AudioClip>(kScratchPack, "scratch"));

    board_.Reset();
    go_fx->SetActive(true);
    is_touch = false;
    time_touch = 0;
    go_scratch->SetActive(true);
    SoundController::instance()->PlaySFX("E_Lobby_Com_Dailywheelshow");

    std::vector<ScratchBoard::Prize> prizes;
    const Json& wins = card["win_scales"];
    // A missing or malformed list gives a card without prizes; the total is still paid, as it is
    // read separately.
    for (int i = 0; wins.isArray() && i < wins.size(); ++i) {
        const int percent = JsonUtil::get_int(wins[i]);
        // Multiplied before the division, which drops the fraction: 150 percent of 2000 is 300000
        // / 100 = 3000, while 150 / 100 first would leave only 2000.
        prizes.push_back({percent, original * BigInteger(percent) / BigInteger(100)});
    }
    std::vector<int> decoys;
    const Json& scales = card["scales"];
    for (int i = 0; scales.isArray() && i < scales.size(); ++i)
        decoys.push_back(JsonUtil::get_int(scales[i]));
    // Picks one of the listed percentages for a field that wins nothing, or 0 if there are none.
    // It refers to the local list, so it may be called only until OpenWindow returns.
    const auto decoy = [&decoys] {
        return decoys.empty() ? 0 : decoys[Random::Range(0, static_cast<int>(decoys.size()))];
    };
    // The counter starts at the start percentage and the chips that match it: 500 percent of 2000
    // is 10000.
    board_.Deal(std::move(prizes), decoy, start, original * BigInteger(start) / BigInteger(100));
    ScratchBoard::EnableButton(btnClose_, false);
}

void WINDOW_Scratch::OnFrame() {
    WINDOWBase_Package::OnFrame();
    board_.Step();
    if (is_touch) return;
    if (board_.IsTouchedNow()) {
        // The first touch ends the blinking for the rest of this opening.
        is_touch = true;
        go_scratch->SetActive(false);
        return;
    }
    time_touch += Clock::deltaTime();
    const float shown = go_scratch->activeSelf() ? kHintShown : kHintHidden;
    if (time_touch < shown) return;
    // The time left over is carried on, which keeps the rhythm even: at 0.75 seconds the hint goes
    // off and 0.05 already count towards the 0.3 seconds it stays hidden.
    time_touch -= shown;
    go_scratch->SetActive(!go_scratch->activeSelf());
}

void WINDOW_Scratch::OnClickSkip() {
    if (board_.mode != ScratchBoard::Mode::SCRATCH) return;
    board_.ClearNow();
    go_scratch->SetActive(false);
    // Counts as a touch, or OnFrame would bring the hint back.
    is_touch = true;
}

void WINDOW_Scratch::OnCounted() {
    PayTotal(true);
    ScratchBoard::EnableButton(btnClose_, true);
}

void WINDOW_Scratch::PayTotal(bool isFlying) {
    // Both OnCounted and CloseWindow come here. The first call sets the flag, and a later one
    // leaves without adding the total again.
    if (std::exchange(isPaid_, true)) return;
    if (isFlying) return EventRewards::FlyChips(pos_start, SortingLayerName, total);
    auto& balance = DB::Account().balance;
    // Without a flight the total is added directly, and the shown balance has to be refreshed by
    // hand.
    balance.set_value(balance.value() + total);
    Utils::SetBalaceText();
}

void WINDOW_Scratch::OnClickClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    RealClose();
}

void WINDOW_Scratch::RealClose() {
    board_.SetMode(ScratchBoard::Mode::END);
    CloseSelf();
    // The pass needs the row index before it opens, so it is set ahead of OpenWindow.
    WINDOW_AttendancePass::Register()->evt_index = index;
    GUIController::instance()->OpenWindow(WINDOW_KEY::attendance_vip);
}

void WINDOW_Scratch::OnEscape() {
    CloseSelf();
}

void WINDOW_Scratch::CloseWindow() {
    board_.OnCountDownEnd();
    // Pays a total that has not flown yet, as when the player leaves with escape; after a flight
    // this does nothing.
    PayTotal(false);
    WINDOWBase_Package::CloseWindow();
}
