/*
 * Drives three baccarat windows: the table's overlay of banners, bet notes, card scores, countdown
 * and limits, the round's result, and the rules. Init has to run first, because it finds nodes and
 * labels by path and the later calls work through those stored handles. After that the overlay
 * mostly rewinds a part's tweens and switches its node on or off as the caller asks. The tutorial
 * flag decides which calls may touch the countdown and the slide arrow. The result and rules
 * windows set their fixed texts in Init and close themselves through GUIController.
 */
#include "tables/baccarat/window_baccarat_game_info.h"

#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/waits.h"
#include "platform/render/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "social/invite/window_invite_list.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/table_manager.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

REGISTER_COMPONENT(WINDOW_BaccaratGameInfo);
REGISTER_COMPONENT(WINDOW_BaccaratResult);
REGISTER_COMPONENT(WINDOW_BaccaratRule);

namespace {

// The position is the area index taken by MaxMessage and LimitMessage (0 Player, 1 Banker, 2 TIE,
// 3 PPair, 4 BPair), and the text is the node name in the scene, so neither can change alone.
constexpr std::array<std::string_view, WINDOW_BaccaratGameInfo::kAreas> kAreaNames{"Player", "Banker", "TIE",
                                                                                   "PPair", "BPair"};
constexpr float kNoBetSeconds = 3;

// A path that finds no label is skipped silently, so a mistyped path shows up only as text left
// untranslated.
void SetText(Handle<Node> root, std::string_view path, Localize key) {
    if (const Handle<UxLabel> label = root->Get<UxLabel>(path)) label->set_text(Utils::GetTableText(key));
}

}  // namespace

void WINDOW_BaccaratGameInfo::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    // The names are given as strings, so renaming a method in C++ does not change the name
    // registered here.
    fields.Method("RuleClick", this, &WINDOW_BaccaratGameInfo::RuleClick);
    fields.Method("InviteClick", this, &WINDOW_BaccaratGameInfo::InviteClick);
}

void WINDOW_BaccaratGameInfo::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> root = node();
    placeToBet = root->Get("PlayMessage/Place Your Bet");
    noMoreBet = root->Get("PlayMessage/No More Bet");
    winPlayer = root->Get("PlayMessage/PlayerWIN");
    winBanker = root->Get("PlayMessage/BankerWIN");
    tie = root->Get("PlayMessage/TIE");
    noBetMsg = root->Get("Message");
    lastRound = root->Get("LastRound_P");
    shuffling = root->Get("Shuffling_P");
    freeHand = root->Get("FreeHand_P");
    rule = root->Get("DrawRule");
    betLimit = root->Get("BetLimit_P/BetLimit");
    BP_Min = betLimit->Get<UxLabel>("Label_BP/Label_MIN");
    BP_Max = betLimit->Get<UxLabel>("Label_BP/Label_MAX");
    TIE_Min = betLimit->Get<UxLabel>("Label_TIE/Label_MIN");
    TIE_Max = betLimit->Get<UxLabel>("Label_TIE/Label_MAX");
    PAIR_Min = betLimit->Get<UxLabel>("Label_PAIR/Label_MIN");
    PAIR_Max = betLimit->Get<UxLabel>("Label_PAIR/Label_MAX");
    playerCardScore = root->Get("PlayerCardScore");
    bankerCardScore = root->Get("BankerCardScore");
    playerCardNumber = playerCardScore->Get<UxLabel>("BgCount/Label");
    bankerCardNumber = bankerCardScore->Get<UxLabel>("BgCount/Label");
    cardCountObj = root->Get("Count");
    cardCount = cardCountObj->Get<UxLabel>("Label");
    total = root->Get("Total");
    titleTotalBet = total->Get("Label_Totalbet");
    titleWin = total->Get("Label_Win");
    totalMoney = total->Get<UxLabel>("BgValue/Label");
    invite = root->Get("Invite/BtnInvite");
    niceNaliaRule = root->Get("NiceNaliaRulePanel");
    betMessage = root->Get("BetMessage");
    // The parent stays on from here; the notes under it are shown and hidden one by one.
    betMessage->SetActive(true);
    // Area 3, for example, gives "PPair/Max" and "PPair/BetLimit".
    for (int area = 0; area < kAreas; ++area) {
        maxMsgs[area] = betMessage->Get(Format("{0}/Max", kAreaNames[area]));
        limitMsgs[area] = betMessage->Get(Format("{0}/BetLimit", kAreaNames[area]));
    }
    slideArrow = root->Get("SqueezeScene/SlideArrow");
    testScene = root->Get("SqueezeScene");

    // The letterbox keeps the design's shape; the other rows serve narrower screens.
    const float r = Screen::kAspect;
    const auto place = [](Handle<Node> at, Vector2 to) { at->set_localPosition({to.x, to.y, 0}); };
    const Handle<Node> countParent = cardCountObj;
    // A 4:3 screen (1.33) falls here, 16:10 (1.6) in the next range, and 16:9 (1.78) in the last.
    // Exactly 1.55 belongs to the second range.
    if (r > 1.2f && r < 1.55f) {
        place(playerCardScore, {-162, 114});
        place(bankerCardScore, {548, 114});
        place(betMessage, {0, -99});
        place(countParent, {58.4f, 174.1f});
    } else if (r >= 1.55f && r < 1.7f) {
        place(playerCardScore, {-162, 194});
        place(bankerCardScore, {548, 194});
        place(betMessage, {0, -31});
        place(countParent, {58.4f, 234.89f});
    } else {
        // This branch takes ratios of 1.7 and up, and also those of 1.2 and below. betMessage is
        // not moved, so it keeps the position it has in the scene.
        place(playerCardScore, {-162, 215});
        place(bankerCardScore, {548, 215});
        place(countParent, {58.4f, 234.89f});
    }
    // Has to follow the label lookups above, since it writes to the six limit labels at once.
    UpdateBettingInfo(0, 0);
    UI::Button::Attach(rule->Get("Ico"), {this, &WINDOW_BaccaratGameInfo::RuleClick}, UI::kCommonButton);
    UI::Button::Attach(invite, {this, &WINDOW_BaccaratGameInfo::InviteClick}, UI::kCommonButton);
    Localize(root);
}

// Inside these classes Localize names both this method and the enum. The compiler ignores
// functions when it looks up a name before "::", so Localize::MIN_TEXT still reaches the enum.
void WINDOW_BaccaratGameInfo::Localize(Handle<Node> ts) {
    for (const Handle<Node>& message : limitMsgs) SetText(message, "Label", Localize::ALREAD_BET_MAX);
    const Handle<Node> panel = ts->Get("BetLimit_P/BetLimit");
    SetText(panel, "Label_BetLimit", Localize::BET_LIMIT_TEXT);
    SetText(panel, "Label_MIN", Localize::MIN_TEXT);
    SetText(panel, "Label_MAX", Localize::MAX_TEXT);
}

// The limits are read from Utils on each call, so the labels change only when this is called again
// after the limits do.
void WINDOW_BaccaratGameInfo::UpdateBettingInfo(const BigInteger&, int) {
    const auto money = [](Handle<UxLabel> label, const BigInteger& value) {
        label->set_text(Utils::GetMoneyStringWithColor(label, value, INCREASETYPE::CHIP_SHORT));
    };
    money(BP_Min, Utils::GetBaccaratMinBet());
    money(BP_Max, Utils::GetBaccaratMaxBet());
    money(TIE_Min, Utils::GetBaccaratTieMinBet());
    money(TIE_Max, Utils::GetBaccaratTieMaxBet());
    money(PAIR_Min, Utils::GetBaccaratPairMinBet());
    money(PAIR_Max, Utils::GetBaccaratPairMaxBet());
}

// Rewinds and starts the tweens on a node and then, by recursion, those on its children, all with
// the same delay. A null target is ignored. It does not activate the node; callers do that
// themselves.
void WINDOW_BaccaratGameInfo::TweenInit(Handle<Node> target, float delay) {
    if (!target) return;
    bool hasColour = false;
    for (const Handle<UxTween>& tween : target->GetComponents<UxTween>()) {
        tween->delay = delay;
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
        hasColour = hasColour || tween.As<UxTweenColor>();
    }
    // A node with a colour tween begins fully transparent, so it cannot show at full strength
    // before the tween has written its first colour.
    if (hasColour)
        if (const Handle<UxWidget> widget = target->GetComponent<UxWidget>())
            widget->set_color(Color::White().WithAlpha(0));
    for (const Handle<Node>& child : target->children()) TweenInit(child, delay);
}

// The tweens are rewound before the node is switched on, so it does not appear for a moment in the
// end state of its last run. Hiding leaves the tweens alone.
void WINDOW_BaccaratGameInfo::Banner(Handle<Node> banner, bool value) {
    if (value) TweenInit(banner, 0);
    Utils::SetActiveIfAny(banner, value);
}

void WINDOW_BaccaratGameInfo::PlaceToBet(bool value) {
    Banner(placeToBet, value);
}

void WINDOW_BaccaratGameInfo::LastRound(bool value) {
    Utils::SetActiveIfAny(lastRound, value);
}

// isInit false shows the sign without restarting its animation, for a caller that only wants it
// visible. FreeHand works the same way.
void WINDOW_BaccaratGameInfo::Shuffling(bool value, bool isInit) {
    if (value && isInit) TweenInit(shuffling, 0);
    Utils::SetActiveIfAny(shuffling, value);
}

void WINDOW_BaccaratGameInfo::FreeHand(bool value, bool isInit) {
    if (value && isInit) TweenInit(freeHand, 0);
    Utils::SetActiveIfAny(freeHand, value);
}

void WINDOW_BaccaratGameInfo::CountDown(bool value) {
    Utils::SetActiveIfAny(cardCountObj, value);
}

void WINDOW_BaccaratGameInfo::UpdateCountDown(int time) {
    // During the tutorial SetTutorialCountDown alone decides whether the count shows, so normal
    // ticks must not switch it back on.
    if (DB::Game().isTutorialEnter.value()) return;
    if (!cardCountObj->activeSelf()) cardCountObj->SetActive(true);
    cardCount->set_text(std::to_string(time));
}

// Outside the tutorial the first test fails, so BaccaratTutorial is not asked for its state and
// the count is shown as usual.
void WINDOW_BaccaratGameInfo::SetTutorialCountDown(float time) {
    // In the tutorial only its count-down step shows it.
    if (DB::Game().isTutorialEnter.value() &&
        BaccaratTutorial::instance()->curState() != BaccaratTutorial::State::Step1_Betting_CountDown) {
        cardCountObj->SetActive(false);
        return;
    }
    cardCountObj->SetActive(true);
    // The cast drops the fraction: 9.8 seconds left reads "9", and anything under one second reads
    // "0".
    cardCount->set_text(std::to_string(static_cast<int>(time)));
}

// Type 0 picks the total bet title and any other value the win title. The titles are set even when
// value is false, which does not show, as both sit under the hidden total node.
void WINDOW_BaccaratGameInfo::TotalTitle(bool value, uint8_t type) {
    Utils::SetActiveIfAny(total, value);
    Utils::SetActiveIfAny(titleWin, type != 0);
    Utils::SetActiveIfAny(titleTotalBet, type == 0);
}

// type is an area index in the order of kAreaNames. Unlike LimitMessage, a repeated call with true
// restarts the animation from the beginning.
void WINDOW_BaccaratGameInfo::MaxMessage(uint8_t type, bool value) {
    const Handle<Node> message = maxMsgs.at(type);
    if (value) TweenInit(message, 0);
    Utils::SetActiveIfAny(message, value);
}

void WINDOW_BaccaratGameInfo::LimitMessage(uint8_t type, bool value) {
    const Handle<Node> message = limitMsgs.at(type);
    if (!value) return Utils::SetActiveIfAny(message, false);
    // A tween counts as playing only while it is enabled and its node is active, so a note that
    // was hidden halfway can be started again.
    const auto tweens = message->GetComponents<UxTween>();
    // A note that is playing is not begun again.
    if (std::ranges::any_of(tweens, [](const Handle<UxTween>& tween) { return tween->isActiveAndEnabled(); }))
        return;
    for (const Handle<UxTween>& tween : tweens) {
        tween->set_enabled(true);
        tween->Replay();
    }
    message->SetActive(true);
}

// The invite button shares the limit panel's visibility, so both come and go with this one call.
void WINDOW_BaccaratGameInfo::BettingLimit(bool value) {
    Utils::SetActiveIfAny(betLimit, value);
    Utils::SetActiveIfAny(invite, value);
}

void WINDOW_BaccaratGameInfo::Rule(bool value) {
    Utils::SetActiveIfAny(rule, value);
}

void WINDOW_BaccaratGameInfo::NiceNaliaRule(bool value) {
    if (value) TweenInit(niceNaliaRule, 0);
    Utils::SetActiveIfAny(niceNaliaRule, value);
}

void WINDOW_BaccaratGameInfo::FlipNiceNaliaRule() {
    // Read once before anything changes, as it decides both whether to rewind and which way to
    // switch.
    const bool shown = niceNaliaRule->activeSelf();
    if (!shown) TweenInit(niceNaliaRule, 0);
    niceNaliaRule->SetActive(!shown);
}

// isResetAnim replays the boxes' tweens from the start; without it they appear as they were last
// left.
void WINDOW_BaccaratGameInfo::ScoreBoard(bool value, bool isResetAnim) {
    if (isResetAnim) {
        TweenInit(playerCardScore, 0);
        TweenInit(bankerCardScore, 0);
    }
    if (!value) {
        for (const Handle<Node>& box : {playerCardScore, bankerCardScore})
            if (const Handle<UxTweenScale> scale = box->GetComponent<UxTweenScale>()) {
                // Hiding jumps the scale tween to its end. A box hidden halfway through growing
                // would otherwise come back at that partial size when shown without a reset.
                scale->set_factor(1);
                scale->Sample(1, true);
            }
    }
    Utils::SetActiveIfAny(playerCardScore, value);
    Utils::SetActiveIfAny(bankerCardScore, value);
}

void WINDOW_BaccaratGameInfo::PlayerCardNumber(int value) {
    playerCardNumber->set_text(std::to_string(value));
}

void WINDOW_BaccaratGameInfo::BankerCardNumber(int value) {
    bankerCardNumber->set_text(std::to_string(value));
}

void WINDOW_BaccaratGameInfo::SqueezeScene(bool value, bool isArrow) {
    Utils::SetActiveIfAny(testScene, value);
    // Over the room's own windows, and under any window opened over the room, such as the store.
    const Handle<UxPanel> panel = testScene->GetComponent<UxPanel>();
    // One below the depth the table manager returns. With no manager the panel keeps its present
    // order.
    if (panel && tableMgr) panel->set_sortingOrder(tableMgr->DepthOverRoom() - 1);
    // In the tutorial the arrow is left as it is, whatever isArrow says; SlideArrow keeps to the
    // same rule.
    if (!DB::Game().isTutorialEnter.value()) Utils::SetActiveIfAny(slideArrow, isArrow);
}

void WINDOW_BaccaratGameInfo::SlideArrow(bool value) {
    if (!DB::Game().isTutorialEnter.value()) Utils::SetActiveIfAny(slideArrow, value);
}

void WINDOW_BaccaratGameInfo::NoBetMsg(bool value) {
    if (!value) {
        // The timer has to stop along with the message, or it would run on and hide a later one
        // too soon.
        StopRoutines("NoBetMsgAnim");
        return Utils::SetActiveIfAny(noBetMsg, false);
    }
    // Asking again while the message is up neither restarts nor lengthens its three seconds.
    if (noBetMsg->activeSelf()) return;
    // Clear hides the message without stopping its timer, so an old routine may still be running.
    // If the message were cleared after 1 second and shown again at 2, that routine would hide it
    // at 3, after a single second.
    StopRoutines("NoBetMsgAnim");
    TweenInit(noBetMsg, 0);
    StartRoutine(NoBetMsgAnim(), "NoBetMsgAnim");
}

// Keeps the message up for at least kNoBetSeconds, adding up frame times. The check comes after a
// whole frame, so it can overrun slightly: with frames of 0.4 seconds it ends after eight of them,
// at 3.2.
Routine WINDOW_BaccaratGameInfo::NoBetMsgAnim() {
    noBetMsg->SetActive(true);
    float shown = 0;
    for (;;) {
        if (shown >= kNoBetSeconds) break;
        co_yield NextFrame;
        shown += Clock::deltaTime();
    }
    noBetMsg->SetActive(false);
}

// Hides the outcome banners, the betting prompts and the rule panel. The score boxes, count,
// total, shuffling, free hand and last round signs are not touched, so callers must hide those
// through their own methods.
void WINDOW_BaccaratGameInfo::Clear() {
    for (const Handle<Node>& part :
         {winPlayer, winBanker, tie, placeToBet, noBetMsg, betLimit, niceNaliaRule})
        Utils::SetActiveIfAny(part, false);
}

// Works as a toggle: whether the rules window currently exists in the GUI controller decides
// between closing and opening it.
void WINDOW_BaccaratGameInfo::RuleClick() {
    const auto gui = GUIController::instance();
    if (gui->GetWindow<WINDOWBase>(WINDOW_KEY::baccaratrule)) {
        gui->CloseWindow(WINDOW_KEY::baccaratrule);
    } else {
        gui->OpenWindow(WINDOW_KEY::baccaratrule);
    }
}

void WINDOW_BaccaratGameInfo::InviteClick() {
    // Registration comes before the opening, because OpenWindow is given nothing but the key.
    WINDOW_InviteList::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::invitelist);
}

void WINDOW_BaccaratResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // A click on the backdrop closes the window too; the press animation is turned off for it,
    // since it is not drawn as a button.
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_BaccaratResult::OnClose}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/Btn"), {this, &WINDOW_BaccaratResult::OnCollect}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BaccaratResult::OnClose},
                       UI::kCommonButton);
    const Handle<Node> bg = node()->Get("Bg");
    // Pairs the bet and win labels of one line by number: row 4 binds "YourBet/Label_4" and
    // "WON/Label_4".
    const auto row = [&](int n, Handle<UxLabel>& bet, Handle<UxLabel>& won) {
        bet = bg->Get<UxLabel>(Format("YourBet/Label_{0}", n));
        won = bg->Get<UxLabel>(Format("WON/Label_{0}", n));
    };
    // The rows start with Banker and put its pair before the player's, unlike kAreaNames, so an
    // area index cannot be used as a row number.
    row(1, bankerBet, bankerResult);
    row(2, playerBet, playerResult);
    row(3, tieBet, tieResult);
    row(4, BPairBet, BPairResult);
    row(5, PPairBet, PPairResult);
    row(6, totalBet, totalWin);
    Localize(bg);
}

// Paths here are relative to "Bg", which Init passes in, and not to the window's root as in the
// overlay.
void WINDOW_BaccaratResult::Localize(Handle<Node> ts) {
    SetText(ts, "Title", Localize::BACCARAT_RESULT_TITLE);
    SetText(ts, "Btn/Label", Localize::BUTTON_OK);
    SetText(ts, "Label_YourBet", Localize::BACCARAT_RESULT_YOUR_BET);
    SetText(ts, "Label_WON", Localize::BACCARAT_RESULT_WON);
    SetText(ts, "SubTitle/Banker/Label_Num", Localize::BACCARAT_RESULT_BANKER);
    SetText(ts, "SubTitle/Player/Label_Num", Localize::PLAYER_TEXT);
    SetText(ts, "SubTitle/Tie/Label_Num", Localize::BACCARAT_RESULT_TIE);
    SetText(ts, "SubTitle/BankerPair/Label_Num", Localize::BACCARAT_RESULT_BPAIR);
    SetText(ts, "SubTitle/PlayerPair/Label_Num", Localize::BACCARAT_RESULT_PPAIR);
    SetText(ts, "SubTitle/Label_Total", Localize::TOTAL_TEXT);
}

// Only closes the window, exactly as OnClose does; no winnings are handled on this click.
void WINDOW_BaccaratResult::OnCollect() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::baccarat_result);
}

void WINDOW_BaccaratResult::OnClose() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::baccarat_result);
}

void WINDOW_BaccaratRule::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_BaccaratRule::OnClose}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BaccaratRule::OnClose}, UI::kCommonButton);
    Localize(node()->Get("Bg"));
}

// Paths are matched as spelled, "Lable_T" included, so correcting the spelling here alone would
// leave the title and its text unset.
void WINDOW_BaccaratRule::Localize(Handle<Node> ts) {
    SetText(ts, "Lable_T", Localize::BACCARAT_RULE_TITLE);
    SetText(ts, "Lable_T/Lable", Localize::BACCARAT_RULE_TEXT);
    SetText(ts, "PlayerRule/Bg/Label1", Localize::BACCARAT_RULT_PLAYER_RULE);
    SetText(ts, "PlayerRule/Bg2/Label2", Localize::BACCARAT_RULE_PLAYER_RULE1);
    SetText(ts, "PlayerRule/Bg3/Label4", Localize::BACCARAT_RULE_GAMERULES);
    SetText(ts, "PlayerRule/Bg3/Label5", Localize::BACCARAT_RULE_PLAYER_RULE2);
    SetText(ts, "BankerRule/Label1", Localize::BACCARAT_RULE_BANKER_RULE);
    SetText(ts, "BankerRule/Bg2/Label2", Localize::BACCARAT_RULE_BANKER_RULE1);
    SetText(ts, "BankerRule/Bg3/Label4", Localize::BACCARAT_RULE_BANKER_RULE2);
    SetText(ts, "BankerRule/Bg3/Label6", Localize::BACCARAT_RULE_BANKER_RULE3);
    SetText(ts, "BankerRule/Bg5/Label7", Localize::BACCARAT_RULE_BANKER_RULE4);
}

// Closes by the same key that RuleClick tests, so the next click on the rule button opens the
// window again.
void WINDOW_BaccaratRule::OnClose() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::baccaratrule);
}
