/*
 * Looks up the HUD's nodes and labels by their paths in the layout, then shows, hides and fills
 * them on request. Init has to run before Notify, because Notify attaches the controller's actions
 * to handles that are found during Init. Most later calls are thin switches that pass through a
 * helper or a check for a missing node. The card counts live in their labels and are read back
 * from the text, while the timed notices rely on replayed tweens or on a named routine.
 */
#include "tables/blackjack/window_game_ui.h"

#include <algorithm>
#include <charconv>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/game_controller.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// The suffixes of the five looks of a decision, from the worst advice to the best.
constexpr std::array<int, WINDOW_BlackJackGameUI::kLevels> kLevelSuffixes{10, 30, 50, 70, 100};
// Seconds the charge notice stays up, summed from frame times in ChargeOpenAnimation.
constexpr float kChargeSeconds = 3;
// Added to the depth of the dummy window's layer, so a raised notice sorts above it.
constexpr int kAboveEmoticons = 99;
// These three are added to the delay given to LastCard. With a delay of 0.5 the first child starts
// at 0.6, the second at 0.7 and the node's own tweens at 1.7.
constexpr float kLastCardSelfDelay = 1.2f;
constexpr float kLastCardFirstDelay = 0.1f;
constexpr float kLastCardSecondDelay = 0.2f;

// Reads the leading digits of a label, so "52" gives 52. from_chars leaves the value alone when it
// finds no number, so an empty text gives 0, the same as a missing label. It skips no leading
// spaces, so the number must come first in the text.
int ReadCount(const Handle<UxLabel>& label) {
    if (!label) return 0;
    int value = 0;
    const std::string& text = label->text();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Every tween of the node, rewound and played with that delay.
void Replay(const Handle<Node>& node, float delay) {
    if (!node) return;
    for (const Handle<UxTween>& tween : node->GetComponents<UxTween>()) {
        tween->delay = delay;
        // Rewinding comes before playing, as a tween that has already run to its end would
        // otherwise have nothing left to show.
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
}

}  // namespace

REGISTER_COMPONENT(WINDOW_BlackJackGameUI);

// Guards the indexes of the arrays that hold three seats: 0, 1 and 2 pass, while -1 and 3 do not.
bool WINDOW_BlackJackGameUI::IsSeat(int hole) {
    return hole >= 0 && hole < 3;
}

// Resolves every handle first and hides the parts that start out of sight last. Several lookups
// start from a node found just before, such as the glow under the deal button or the limits under
// their board, so their order matters.
void WINDOW_BlackJackGameUI::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // Neither the back key nor a window that closes the others takes the table's HUD away.
    isClose = false;
    using Utils::FindChildByTreePath;
    const Handle<Node> root = node();
    // The action buttons share one parent, so only the last name of the path changes.
    const auto play = [&](std::string_view name) {
        return FindChildByTreePath(root, {"Btn_Play_P", "Btn_Play", name});
    };
    butSkip = play("Btn1_Skip");
    butDone = play("Btn1_Done");
    butRebetX2 = play("Btn2_RebetX2");
    butRebetl2 = play("Btn2_Rebet/2");
    butMaxBet = play("Btn2_MaxBet");
    butDeal = play("Btn1_Deal");
    butClearBet = play("Btn4_ClearBet");
    warningButGlow = FindChildByTreePath(butDeal, {"Effect"});
    countDown = FindChildByTreePath(root, {"Count_P", "Count"});
    // Each decision has five buttons, one a level, and index v means the same level in all eight
    // arrays. For v = 2 the suffix is 50, which gives "Btn1_Hit_50" and its fellows.
    for (int v = 0; v < kLevels; ++v) {
        const int n = kLevelSuffixes.at(v);
        butHits.at(v) = play(Format("Btn1_Hit_{0}", n));
        butStands.at(v) = play(Format("Btn1_Stand_{0}", n));
        butDoubles.at(v) = play(Format("Btn1_Double_{0}", n));
        butSplits.at(v) = play(Format("Btn1_Split_{0}", n));
        labelHits.at(v) = Utils::GetComponentInChildByTreePath<UxLabel>(butHits[v], {"Text", "Label"});
        labelStands.at(v) = Utils::GetComponentInChildByTreePath<UxLabel>(butStands[v], {"Text", "Label"});
        labelDoubles.at(v) = Utils::GetComponentInChildByTreePath<UxLabel>(butDoubles[v], {"Text", "Label"});
        labelSplits.at(v) = Utils::GetComponentInChildByTreePath<UxLabel>(butSplits[v], {"Text", "Label"});
    }

    betLimitBoard = FindChildByTreePath(root, {"Bet_Limit_P", "Bet_Limit"});
    labelMinBet = Utils::GetComponentInChildByTreePath<UxLabel>(betLimitBoard, {"Bg", "Label_MinValue"});
    labelMaxBet = Utils::GetComponentInChildByTreePath<UxLabel>(betLimitBoard, {"Bg", "Label_MaxValue"});
    // Fills a fixed caption from the table's texts; a layout without that label is passed over.
    const auto text = [](Handle<Node> at, Utils::TreePath path, Localize key) {
        if (const auto label = Utils::GetComponentInChildByTreePath<UxLabel>(at, path))
            label->set_text(Utils::GetTableText(key));
    };
    text(betLimitBoard, {"Label"}, Localize::BET_LIMIT_TEXT_2);
    text(betLimitBoard, {"Bg", "Label_Min"}, Localize::MIN_TEXT);
    text(betLimitBoard, {"Bg", "Label_Max"}, Localize::MAX_TEXT);

    totalObj = FindChildByTreePath(root, {"Total_P"});
    titleTotalbet = FindChildByTreePath(root, {"Total_P", "Total", "Label_Totalbet"});
    text(root, {"Total_P", "Total", "Label_Totalbet"}, Localize::TOTAL_BET_TEXT);
    titleWinMoney = FindChildByTreePath(root, {"Total_P", "Total", "Label_Win"});
    // One label serves both the total bet and the win. The two titles found above tell the player
    // which of them it shows, and they are switched separately.
    labelTotalBetorWinMoney =
        Utils::GetComponentInChildByTreePath<UxLabel>(root, {"Total_P", "Total", "BgValue", "Label"});

    cardCount = FindChildByTreePath(root, {"Card-Count_P"});
    labelCardRemain =
        Utils::GetComponentInChildByTreePath<UxLabel>(cardCount, {"Card-Count", "Label_Remain"});
    labelCardUse = Utils::GetComponentInChildByTreePath<UxLabel>(cardCount, {"Card-Count", "Label_Use"});
    charge = FindChildByTreePath(root, {"Label_Charge_P"});
    // The parent is switched on once here, so that AnotherActive needs to toggle only the button
    // inside it.
    Utils::SetActiveIfAny(FindChildByTreePath(root, {"Btn_Another_P"}), true);
    butAnother = FindChildByTreePath(root, {"Btn_Another_P", "Btn_Another"});
    warningGlow = Utils::GetComponentInChildByTreePath<UxTweenAlpha>(root, {"Glow_P", "Glow"});
    shuffle = FindChildByTreePath(root, {"Shuffle"});
    lastCard = FindChildByTreePath(root, {"LastCard_P", "LastCard"});
    pleaseWait = FindChildByTreePath(root, {"Pop_PleaseWait_P"});
    msgInsurance = FindChildByTreePath(root, {"Pop_Insurance_P"});
    label_insurance_evenmoney =
        Utils::GetComponentInChildByTreePath<UxLabel>(msgInsurance, {"Pop_Insurance", "Label"});
    msgPlaying = FindChildByTreePath(root, {"MsgPlaying_P"});

    // Holes count from 0 but the nodes from 1: hole 0 is "Btn_Chips1".
    for (int hole = 0; hole < 3; ++hole)
        btnChips.at(hole) = FindChildByTreePath(root, {"Btn_Chips_P", Format("Btn_Chips{0}", hole + 1)});
    for (int hole = 0; hole < 3; ++hole) BindSeat(hole);
    BindHistory();
    BindEmoticons();
    // The chip selector comes from a blueprint of its own. If that does not load, betting4Chips is
    // not set here and the rest of the window is still built.
    if (const auto strip =
            ContentPackManager::LoadAsset<Blueprint>("resources/table/common", "Betting4Chips")) {
        const Handle<Node> made = strip->Instantiate();
        made->name = "Betting4Chips";
        betting4Chips = made->AddComponent<Betting4Chips>();
        betting4Chips->Init();
        // Stays hidden until a seat asks for it.
        made->SetActive(false);
        AddChild(made, 0);
    }
    bOpened = false;
    // Has to be found before SetEmoticon, which returns at once without this node.
    trans_emo = FindChildByTreePath(root, {"BottomRight", "EmoticonBJ", "Bg", "Emoticons"});
    SetEmoticon();

    // Runs after the lookups, since a handle that is not yet filled would be skipped and its node
    // left as the layout has it.
    HideActionControls();
    for (const Handle<Node>& hidden :
         {shuffle, lastCard, pleaseWait, msgInsurance, msgPlaying, charge, countDown, titleWinMoney})
        Utils::SetActiveIfAny(hidden, false);
    if (warningGlow) Utils::SetActiveIfAny(warningGlow->node(), false);
}

// Needs the seats' handles from Init, as the three profile panels are used without a check. The
// bindings go to the controller passed in; an empty handle leaves everything unbound.
void WINDOW_BlackJackGameUI::Notify(Handle<BlackJackGameController> controller) {
    BlackJackGameController* table = controller.get();
    if (!table) return;
    tableCamera = table->mainCamera;
    UI::Button::Attach(playerInfos[0].playerInfo->node(), {table, &BlackJackGameController::OnClickProfile0},
                       {.addScaleAni = false});
    UI::Button::Attach(playerInfos[1].playerInfo->node(), {table, &BlackJackGameController::OnClickProfile1},
                       {.addScaleAni = false});
    UI::Button::Attach(playerInfos[2].playerInfo->node(), {table, &BlackJackGameController::OnClickProfile2},
                       {.addScaleAni = false});
    UI::Button::Attach(butAnother, {table, &BlackJackGameController::OnClickAnotherTable}, UI::kCommonButton);
    // Skips a button the layout lacks, so one missing node does not stop the other bindings.
    const auto bind = [](const Handle<Node>& button, Action<> action) {
        if (button) UI::Button::Attach(button, std::move(action), UI::kCommonButton);
    };
    // Skip and Done look different but call the same action.
    bind(butSkip, {table, &BlackJackGameController::Done});
    bind(butDone, {table, &BlackJackGameController::Done});
    bind(butRebetX2, {table, &BlackJackGameController::RebetX2});
    bind(butRebetl2, {table, &BlackJackGameController::Rebetl2});
    bind(butMaxBet, {table, &BlackJackGameController::MaxBet});
    bind(butDeal, {table, &BlackJackGameController::StartGame});
    bind(butClearBet, {table, &BlackJackGameController::MyClearBet});
    // The level changes only a button's look, so all five buttons of a decision lead to the same
    // action.
    for (int v = 0; v < kLevels; ++v) {
        bind(butHits.at(v), {table, &BlackJackGameController::Hit});
        bind(butStands.at(v), {table, &BlackJackGameController::Stand});
        bind(butDoubles.at(v), {table, &BlackJackGameController::DoubleDown});
        bind(butSplits.at(v), {table, &BlackJackGameController::Split});
    }
    // The tutorial binds its own.
    if (DB::Game().isTutorialEnter.value()) return;
    // Maps each panel to the hole its buttons act on. By default these are 0, 1 and 2, so panel
    // and hole agree.
    const std::array params{intParam0, intParam1, intParam2};
    for (size_t seat = 0; seat < params.size(); ++seat) {
        PlayerInfo& info = playerInfos.at(seat);
        const int hole = params[seat];
        // The hole is captured by value, because the loop's variable is gone by the time a button
        // is pressed.
        bind(info.amountCancleBut, {table, [table, hole] { table->BettingCancle(hole); }});
        bind(info.seat, {table, [table, hole] { table->SeatIn(hole); }});
        bind(info.seatOut, {table, [table, hole] { table->SeatOut(hole); }});
        bind(info.butInsurance, {table, [table, hole] { table->InsuranceOK(hole); }});
    }
}

// Reads the limits at the moment of the call, so it must be called again whenever they change.
// Each label is passed to the formatter along with its amount.
void WINDOW_BlackJackGameUI::ResetMinMaxBet() {
    if (labelMinBet)
        labelMinBet->set_text(Utils::GetMoneyStringWithColor(labelMinBet, Utils::GetBlackJackMinBet(),
                                                             INCREASETYPE::CHIP_SHORT));
    if (labelMaxBet)
        labelMaxBet->set_text(Utils::GetMoneyStringWithColor(labelMaxBet, Utils::GetBlackJackMaxBet(),
                                                             INCREASETYPE::CHIP_SHORT));
}

void WINDOW_BlackJackGameUI::TotalBetorWinMoney(const BigInteger& money) {
    if (labelTotalBetorWinMoney)
        labelTotalBetorWinMoney->set_text(
            Utils::GetMoneyStringWithColor(labelTotalBetorWinMoney, money, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_BlackJackGameUI::SetCardRemain(int value) {
    if (labelCardRemain) labelCardRemain->set_text(Format("{0}", value));
}

void WINDOW_BlackJackGameUI::SetCardUse(int value) {
    if (labelCardUse) labelCardUse->set_text(Format("{0}", value));
}

void WINDOW_BlackJackGameUI::SetCardCounters(int remain, int used) {
    SetCardRemain(remain);
    SetCardUse(used);
}

// The label is the count's only store in this window, so the result is the number last written
// there, or 0 if there is no label.
int WINDOW_BlackJackGameUI::CardRemain() const {
    return ReadCount(labelCardRemain);
}

int WINDOW_BlackJackGameUI::CardUse() const {
    return ReadCount(labelCardUse);
}

void WINDOW_BlackJackGameUI::CardCountActive(bool value) {
    Utils::SetActiveIfAny(cardCount, value);
}

void WINDOW_BlackJackGameUI::BetLimitBoardActive(bool value) {
    Utils::SetActiveIfAny(betLimitBoard, value);
}

void WINDOW_BlackJackGameUI::AnotherActive(bool value) {
    Utils::SetActiveIfAny(butAnother, value);
}

void WINDOW_BlackJackGameUI::RebetX2Active(bool value) {
    Utils::SetActiveIfAny(butRebetX2, value);
}

void WINDOW_BlackJackGameUI::MaxBetActive(bool value) {
    Utils::SetActiveIfAny(butMaxBet, value);
}

void WINDOW_BlackJackGameUI::Rebetl2Active(bool value) {
    Utils::SetActiveIfAny(butRebetl2, value);
}

void WINDOW_BlackJackGameUI::DealActive(bool value) {
    Utils::SetActiveIfAny(butDeal, value);
}

void WINDOW_BlackJackGameUI::SkipActive(bool value) {
    Utils::SetActiveIfAny(butSkip, value);
}

void WINDOW_BlackJackGameUI::DoneActive(bool value) {
    Utils::SetActiveIfAny(butDone, value);
}

void WINDOW_BlackJackGameUI::ClearBetActive(bool value) {
    Utils::SetActiveIfAny(butClearBet, value);
}

void WINDOW_BlackJackGameUI::MsgPlayingActive(bool value) {
    Utils::SetActiveIfAny(msgPlaying, value);
}

void WINDOW_BlackJackGameUI::MsgInsuraceActive(bool value) {
    Utils::SetActiveIfAny(msgInsurance, value);
}

void WINDOW_BlackJackGameUI::TitleTotalbetActive(bool value) {
    Utils::SetActiveIfAny(titleTotalbet, value);
}

void WINDOW_BlackJackGameUI::TitleWinMoneyActive(bool value) {
    Utils::SetActiveIfAny(titleWinMoney, value);
}

void WINDOW_BlackJackGameUI::PleaseWaitOpen() {
    Utils::SetActiveIfAny(pleaseWait, true);
}

void WINDOW_BlackJackGameUI::PleaseWaitClose() {
    Utils::SetActiveIfAny(pleaseWait, false);
}

void WINDOW_BlackJackGameUI::ChargeOpen() {
    // It says why a split or a double did nothing, over the total of the hand in play.
    RaiseOverTheTable(charge);
    Utils::SetActiveIfAny(charge, true);
    // Stops a countdown still running from an earlier call. Otherwise a second notice two seconds
    // after the first would be hidden after one second by the old routine.
    StopRoutines("ChargeOpenAnimation");
    StartRoutine(ChargeOpenAnimation(), "ChargeOpenAnimation");
}

void WINDOW_BlackJackGameUI::RaiseOverTheTable(const Handle<Node>& notice) {
    const auto layer = GUIController::instance()->GetWindow(WINDOW_KEY::dummy);
    const Handle<UxPanel> panel = notice ? notice->GetComponentInParent<UxPanel>() : nullptr;
    // A notice without a panel of its own finds the window's panel instead. Raising that one would
    // lift the whole HUD over the layer, so it is left alone.
    if (!layer || !panel || panel->node() == node()) return;
    // Depth and sorting order get the same value: a layer at depth 200 puts the notice at 299 in
    // both.
    panel->set_depth(layer->currDepth() + kAboveEmoticons);
    panel->set_sortingOrder(layer->currDepth() + kAboveEmoticons);
}

Routine WINDOW_BlackJackGameUI::ChargeOpenAnimation() {
    float shown = 0;
    while (shown < kChargeSeconds) {
        // Yields before adding, so the frame in which the notice opens does not count. At half a
        // second a frame it closes on the sixth frame.
        co_yield NextFrame;
        shown += Clock::deltaTime();
    }
    Utils::SetActiveIfAny(charge, false);
}

// Plays the mark in stages: first child, second child, then the node's own tweens, each offset
// from the given delay. The tweens are set up before the node is activated, so it appears in its
// rewound state. A layout with fewer children just loses those stages.
void WINDOW_BlackJackGameUI::LastCard(float delay) {
    if (!lastCard) return;
    for (const Handle<UxTween>& tween : lastCard->GetComponents<UxTween>()) {
        tween->delay = delay + kLastCardSelfDelay;
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
    if (lastCard->childCount() > 0) Replay(lastCard->Child(0), delay + kLastCardFirstDelay);
    if (lastCard->childCount() > 1) Replay(lastCard->Child(1), delay + kLastCardSecondDelay);
    lastCard->SetActive(true);
}

void WINDOW_BlackJackGameUI::LastCardActive(bool value) {
    Utils::SetActiveIfAny(lastCard, value);
}

void WINDOW_BlackJackGameUI::ShuffleActive(bool value) {
    // Only showing replays the tweens, and they are rewound before the node appears. The second
    // child carries them, hence the check for more than one.
    if (value && shuffle && shuffle->childCount() > 1) Replay(shuffle->Child(1), 0);
    Utils::SetActiveIfAny(shuffle, value);
}

// Covers all five levels of each decision, because it does not know which one was shown. The deal
// button's glow is hidden by itself as well; as a child it would otherwise return with the button
// the next time that is shown.
void WINDOW_BlackJackGameUI::HideActionControls() {
    for (const Handle<Node>& button :
         {butDone, butSkip, butRebetX2, butMaxBet, butRebetl2, butDeal, warningButGlow, butClearBet})
        Utils::SetActiveIfAny(button, false);
    for (const auto* row : {&butHits, &butStands, &butDoubles, &butSplits}) {
        for (const Handle<Node>& button : *row) Utils::SetActiveIfAny(button, false);
    }
}

// Shows one button and hides none, so a different level shown earlier for the same decision stays
// up until HideActionControls clears the row.
void WINDOW_BlackJackGameUI::ShowDecision(Decision decision, int level, float percent) {
    // Binds references to the window's own arrays, so nothing is copied; any value other than the
    // first three selects the split.
    const auto& [buttons, labels] = [&]() -> std::pair<decltype(butHits)&, decltype(labelHits)&> {
        switch (decision) {
            case Decision::Hit: return {butHits, labelHits};
            case Decision::Stand: return {butStands, labelStands};
            case Decision::Double: return {butDoubles, labelDoubles};
            default: return {butSplits, labelSplits};
        }
    }();
    // Keeps the index within the five looks: level 7 becomes 4, and -1 becomes 0.
    const int shown = std::clamp(level, 0, kLevels - 1);
    // The cast drops the fraction instead of rounding, so 97.8 reads "97 %".
    if (labels.at(shown)) labels[shown]->set_text(Format("{0} %", static_cast<int>(percent)));
    Utils::SetActiveIfAny(buttons.at(shown), true);
}
