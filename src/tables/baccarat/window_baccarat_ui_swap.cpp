/*
 * Moves the main board between tables and keeps state banners, time bars and level-up rewards in
 * step with it. A tap on a strip goes through OnButtonDown_FocusTable to the SwapFocusTable
 * routine, which exchanges that strip with the main board. SetGameState and SetGameTimer update a
 * table's strip, and the main board too if that table has the focus. The gameState of the strip's
 * bar is what the tint, the squeeze button and the next swap read, so it has to be current before
 * they run. Level-ups collect experience in levelUpExp_ until their window closes.
 */
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/records/account_records.h"
#include "net/records/common.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/waits.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_touch_shield.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/common/temp_packet.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/sprite_load_helper.h"

namespace {

using TableState = WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE;
using TableNum = WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM;

constexpr float kBubbleSeconds = 2;
constexpr float kRewardFlight = 1;
// Each table's colour on its bars: green, red, blue.
constexpr std::array<Color, 3> kTableBarColors{Color::Bytes(63, 226, 41, 50), Color::Bytes(255, 0, 23, 50),
                                               Color::Bytes(56, 95, 240, 50)};
constexpr std::array<std::string_view, 3> kFocusBackgrounds{"ScoreBgG", "ScoreBgR", "ScoreBgB"};
constexpr float kCentreStripAbove = 101;
constexpr float kCentreStripBelow = -103;

// Tables are numbered from 1, so per-table arrays are indexed with the number minus one.
int Number(TableNum table) {
    return static_cast<int>(table);
}

}  // namespace

void WINDOW_BaccaratUI::OnButtonDown_FocusTable(TableNum tableindex, bool drawAll) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // A swap spreads over several frames; bDrawing turns away taps that arrive while it is set.
    if (bDrawing) return;
    if (Number(tableindex) < 1 || Number(tableindex) > kTables) return;
    bDrawing = true;
    SetBGColor(static_cast<TableNum>(_mainTable_Info_Number));
    SetBGColor(tableindex);
    Job::Make(SwapFocusTable(tableindex, drawAll));
}

Routine WINDOW_BaccaratUI::SwapFocusTable(TableNum table, bool drawAll) {
    const int next = Number(table);
    DisableStateEffect();
    co_yield NextFrame;
    co_yield ClearTableEmoticon(next);
    co_yield ClearTableEmoticon(_mainTable_Info_Number);

    // The strips are switched on and off before the bars are copied below, because a bar starts
    // its countdown only if its node is active.
    for (int k = 1; k <= kTables; ++k) _tableObjs[k - 1]->SetActive(k != next);
    const int old = std::exchange(_mainTable_Info_Number, next);
    _transMainTable->set_localPosition({-1, _mainTableY.at(next - 1), 0});
    // The board comes where the strip was tapped: the second tap of a double tap was for the strip too.
    UxTouchShield::HushAfterTap(_transMainTable);
    // Table 2's strip has to make room for the main board: it goes above when table 3 has the
    // focus and below when table 1 has. With table 2 in focus its own strip is hidden and needs no
    // place.
    if (next == 3) _tableObjs[1]->set_localPosition({0, kCentreStripAbove, 0});
    if (next == 1) _tableObjs[1]->set_localPosition({0, kCentreStripBelow, 0});
    _mainTableBg->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::BaccaratUI, kFocusBackgrounds.at(next - 1)));

    // The bars trade places: the old focus table's strip goes on from the main bar, the main bar from the new
    // one's.
    _baccaratTimer[old - 1]->Set(*_mainBaccaratTimer, static_cast<TableNum>(old),
                                 _mainBaccaratTimer->gameState, true);
    _mainBaccaratTimer->Set(*_baccaratTimer[next - 1], table, _baccaratTimer[next - 1]->gameState, true);

    // Section 0 with table 2 gives "A2", and section 1 gives "B2".
    _mainTable_Name->set_text(Format("{0}{1}", static_cast<char>('A' + _mySection), next));
    // The strip's label can be copied because SetGameState writes it whether or not the table has
    // the focus.
    _mainTable_State->set_text(_table_State[next - 1]->text());

    boards_->ShowFocusTable(next);
    onEvent_ChangeTable(static_cast<uint8_t>(next));
    // Redraws the strips that took no part in the swap.
    if (drawAll) {
        for (int k = 1; k <= kTables; ++k)
            if (k != next && k != old) boards_->RedrawStrip(k);
    }

    _wholeTableAlphaTweenIn->set_enabled(true);
    _wholeTableAlphaTweenIn->Replay();
}

// White marks a table that is open for bets, the tint any other state. The state comes from the
// strip's bar, so SetGameTimer sets the bar first and calls this last.
void WINDOW_BaccaratUI::SetBGColor(TableNum tableindex) {
    const int k = Number(tableindex);
    if (k < 1 || k > kTables || !_lite_tableBg[k - 1]) return;
    _lite_tableBg[k - 1]->set_color(
        _baccaratTimer[k - 1]->gameState == TableState::BETTING ? Color::White() : LITE_BG_TINTCOLOR);
}

// PLAY and SQUEEZE_START share one text, so SetGameState can turn SQUEEZE_END back into PLAY
// without touching the label. A state with no text gives an empty string.
std::string WINDOW_BaccaratUI::GetGameStateString(TableState state) {
    switch (state) {
        case TableState::BETTING: return Utils::GetTableText(Localize::BACCARAT_STATE_WAIT);
        case TableState::PLAY:
        case TableState::SQUEEZE_START: return Utils::GetTableText(Localize::BACCARAT_STATE_SQUEEZE);
        case TableState::SHUFFLE: return Utils::GetTableText(Localize::BACCARAT_STATE_SHUFFLE);
        default: return {};
    }
}

// Works in two passes: the first switch finishes the states that leave the label alone, and the
// second adds effects once the label is written. RESULT, for example, replays its banner and
// returns, so the earlier text stays on view.
void WINDOW_BaccaratUI::SetGameState(TableState gameState, TableNum tableIndex, bool, bool bBet) {
    const int k = Number(tableIndex);
    if (k < 1 || k > kTables) return;
    const int i = k - 1;
    // The button goes off for whatever state arrives; SQUEEZE_START turns it on again further
    // down.
    _table_Squeeze_btn[i]->SetActive(false);
    const bool isFocus = k == _mainTable_Info_Number;
    switch (gameState) {
        case TableState::RESULT: return ResetTween(_table_Result_tScale[i], _table_Result_tAlpha[i], k);
        case TableState::LEVELUP:
            ResetTween(_table_NaliaLvUp_tScale[i], _table_NaliaLvUp_tAlpha[i], k);
            _naliaLvUp[i]->StartRoutine(_naliaLvUp[i]->EscapeNaliaBubble(), "EscapeNaliaBubble");
            return;
        case TableState::SQUEEZE_END:
            _baccaratTimer[i]->gameState = TableState::PLAY;
            if (isFocus) _mainBaccaratTimer->gameState = TableState::PLAY;
            return;
        case TableState::BETTING:
        case TableState::PLAY:
        case TableState::SQUEEZE_START:
        case TableState::SHUFFLE: break;
        default: return;
    }
    const std::string text = GetGameStateString(gameState);
    if (isFocus) _mainTable_State->set_text(text);
    _table_State[i]->set_text(text);
    switch (gameState) {
        case TableState::BETTING:
            ResetTween(_table_betting_tScale[i], _table_betting_tAlpha[i], k);
            _isbetting[i] = false;
            _bettingChipObj[i]->SetActive(false);
            break;
        case TableState::PLAY:
            ResetTween(_table_Play_tScale[i], _table_Play_tAlpha[i], k);
            _isbetting[i] = bBet;
            _bettingChipObj[i]->SetActive(bBet);
            break;
        case TableState::SQUEEZE_START:
            _table_Squeeze_btn[i]->SetActive(true);
            _baccaratTimer[i]->gameState = TableState::SQUEEZE_START;
            if (isFocus) _mainBaccaratTimer->gameState = TableState::SQUEEZE_START;
            break;
        // SHUFFLE ends here: it changes the label and has no banner to replay.
        default: break;
    }
}

// Either tween may be null and is then skipped. Tweens are rewound before they play, so a banner
// that has already run starts over. table is the number from 1, and its flash plays along with
// whichever banner was asked for.
void WINDOW_BaccaratUI::ResetTween(Handle<UxTweenScale> scale, Handle<UxTweenAlpha> alpha, int table) {
    if (scale) {
        scale->ResetToBeginning();
        scale->node()->SetActive(true);
        scale->set_enabled(true);
        scale->PlayForward();
    }
    if (alpha) {
        alpha->ResetToBeginning();
        alpha->node()->SetActive(true);
        alpha->set_enabled(true);
        alpha->PlayForward();
    }
    if (const Handle<UxTweenAlpha>& flash = _table_effect_tAlpha.at(table - 1)) {
        flash->node()->SetActive(true);
        flash->ResetToBeginning();
        flash->set_enabled(true);
        flash->PlayForward();
    }
}

void WINDOW_BaccaratUI::DisableStateEffect() {
    for (int i = 0; i < kTables; ++i) {
        for (const auto* banner : {&_table_betting_tScale, &_table_Play_tScale, &_table_Result_tScale})
            if ((*banner)[i]) (*banner)[i]->node()->SetActive(false);
        if (_table_effect_tAlpha[i]) _table_effect_tAlpha[i]->node()->SetActive(false);
        // The button follows the stored state instead of being hidden like the banners, so a
        // squeeze in progress keeps it through a change of focus.
        _table_Squeeze_btn[i]->SetActive(_baccaratTimer[i]->gameState == TableState::SQUEEZE_START);
    }
}

void WINDOW_BaccaratUI::SetGameTimer(float maxTime, float spareTime, TableNum tableIndex,
                                     TableState gameState, Action<> callback) {
    const int k = Number(tableIndex);
    if (k < 1 || k > kTables) return;
    if (k == _mainTable_Info_Number) {
        _mainBaccaratTimer->Set(maxTime, spareTime, gameState, callback);
        // The strip's bar gets the same values, as SetBGColor and DisableStateEffect read the
        // state from strip bars even for the focus table.
        _baccaratTimer[k - 1]->Set(maxTime, spareTime, gameState, callback);
        // The zoomed view is given the shared record, which the main bar goes on updating through
        // Publish.
        if (boards_->bTableZoomIn) boards_->zoomTable()->SetGameTimer(_mainBaccaratTimer->shared);
    } else {
        _baccaratTimer[k - 1]->Set(maxTime, spareTime, gameState, callback);
    }
    SetBGColor(tableIndex);
}

void WINDOW_BaccaratUI::OnEventLevelUp(Ref<TempUserLevelUp> packet, Action<BigInteger> eachCallback,
                                       Action<> endCallback,
                                       std::optional<std::vector<Ref<LevelTable>>> crossed) {
    if (!packet || packet->m_usn != DB::Account().usn.value()) return;
    const bool bRewardedItem = !packet->m_RewardItemList.empty();
    std::vector<Ref<LevelTable>> levels;
    if (crossed) {
        levels = std::move(*crossed);
    } else {
        // Without crossed, the levels are worked out from the account: at level 4, a packet for
        // level 7 gives the rows 5, 6 and 7. A level with no row is skipped.
        for (int level = DB::Account().level.value() + 1; level <= packet->m_sLevel; ++level)
            if (const Ref<LevelTable> row = DB::Table().levelTable.Find(level)) levels.push_back(row);
    }
    if (!_window_levelup) _window_levelup = WINDOW_LevelUp::Register();
    if (!_window_levelup->isActive()) _window_levelup->Show();
    // Experience adds up until the window closes: gains of 30 and 50 make 80. The close callback
    // takes the sum and zeroes it in one step, so another callback after it would add 0 and not
    // count the sum twice.
    levelUpExp_ += packet->addExp;
    _window_levelup->RegisterCallbackAndStartToShow(levels, false, std::move(eachCallback),
                                                    {this, [this, bRewardedItem, endCallback] {
                                                         LevelUpClose(bRewardedItem,
                                                                      std::exchange(levelUpExp_, 0));
                                                         if (endCallback) endCallback();
                                                     }});
    auto& inventory = DB::Account().inventoryInfos;
    for (const int32_t item : packet->m_RewardItemList)
        inventory.Add(New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
}

void WINDOW_BaccaratUI::LevelUpClose(bool, int64_t addExp) {
    const Handle<WINDOW_TopBar> bar = WINDOW_TopBar::Find();
    if (!bar) return;
    // The account's experience and level are written in the bar's callback, with the number of
    // levels the bar reports. The callback holds its own copy of addExp and has no owner, so it
    // does not depend on this window.
    bar->LevelUpStart(addExp, nullptr,
                      {NoOwner,
                       [addExp](int levels) {
                           auto& account = DB::Account();
                           account.exp.set_value(account.exp.value() + addExp);
                           account.level.set_value(static_cast<int16_t>(account.level.value() + levels));
                       }},
                      false, false);
}

void WINDOW_BaccaratUI::AccountLevelupRewardEffect(bool bChip, const BigInteger& reward, TableNum table,
                                                   int64_t addExp) {
    const int k = Number(table);
    if (k < 1 || k > kTables) return;
    const Handle<Node> from = boards_->strip(k)->Get("BigRoad/Table");
    // Gem rewards end in this branch; experience and the LEVELUP banner go with chip rewards.
    if (!bChip) {
        Job::Make(EffectManager::instance()->AddGemEffect(
            from, nullptr, "UI", reward, DB::Account().gem.value(), nullptr,
            {.increaseType = INCREASETYPE::GEM_SHORT, .during = kRewardFlight}));
        return;
    }
    Job::Make(EffectManager::instance()->AddChipEffect(
        from, nullptr, "UI", reward, DB::Account().balance.value(), nullptr,
        {.increaseType = INCREASETYPE::CHIP_TOPBAR, .during = kRewardFlight}));
    if (addExp > 0) LevelUpClose(false, addExp);
    SetGameState(TableState::LEVELUP, table, false, true);
}

void WINDOW_BaccaratUI::BaccaratTimer::Init(std::string name) {
    timeName = std::move(name);
    _timer_slider = node()->GetComponent<Ux2DSprite>();
    if (_timer_slider) _timer_slider->set_fillAmount(0);
}

void WINDOW_BaccaratUI::BaccaratTimer::Set(float mTime, float cTime, TableState gState, Action<> callback) {
    gameState = gState;
    // A spare time above the maximum would make the fill negative: with 10 and 12, 1 - 12 / 10 is
    // -0.2. Raising maxTime to 12 starts the bar at 0.
    maxTime = std::max(mTime, cTime);
    curTime = cTime;
    endCallback = std::move(callback);
    Publish();
    if (node()->activeInHierarchy()) {
        // Two countdowns on one bar would take off the frame time twice, so the old one is stopped
        // first.
        StopRoutines("RefreshValue");
        StartRoutine(RefreshValue(), "RefreshValue");
    }
}

// Takes over another bar's countdown where it stands, together with its callback, but with the
// state and colour of the table the caller names. With bStart false the values are copied and no
// routine is touched.
void WINDOW_BaccaratUI::BaccaratTimer::Set(const BaccaratTimer& bT, TableNum type, TableState gState,
                                           bool bStart) {
    maxTime = bT.maxTime;
    curTime = bT.curTime;
    endCallback = bT.endCallback;
    gameState = gState;
    const int k = Number(type);
    if (_timer_slider && k >= 1 && k <= 3) _timer_slider->set_color(kTableBarColors[k - 1]);
    Publish();
    if (!bStart || !node()->activeInHierarchy()) return;
    StopRoutines("RefreshValue");
    // In PLAY the bar is emptied and left still.
    if (gameState == TableState::PLAY) {
        if (_timer_slider) _timer_slider->set_fillAmount(0);
        return;
    }
    StartRoutine(RefreshValue(), "RefreshValue");
}

void WINDOW_BaccaratUI::BaccaratTimer::StopTimer() {
    StopRoutines("RefreshValue");
}

void WINDOW_BaccaratUI::BaccaratTimer::Publish() {
    shared->curTime = curTime;
    // isPlaying is true in every state but BETTING and WAIT, so a shuffle counts as playing.
    shared->isPlaying = gameState != TableState::BETTING && gameState != TableState::WAIT;
}

Routine WINDOW_BaccaratUI::BaccaratTimer::RefreshValue() {
    for (;;) {
        if (curTime <= 0) {
            if (_timer_slider) _timer_slider->set_fillAmount(0);
            if (endCallback) endCallback();
            co_return;
        }
        // The bar fills as time passes: with maxTime 20 and curTime 5 it stands at 0.75. curTime
        // is above zero here and maxTime is no smaller, so the division has a valid divisor.
        if (_timer_slider)
            _timer_slider->set_fillAmount(gameState == TableState::PLAY ? 0 : 1 - curTime / maxTime);
        curTime -= Clock::deltaTime();
        Publish();
        co_yield NextFrame;
        // A bar whose time ran out between frames keeps its last fill.
        if (curTime < 0) co_return;
    }
}

void WINDOW_BaccaratUI::NaliaLevelUP::Set() {
    _alpha = node()->GetComponent<UxTweenAlpha>();
    _scale = node()->GetComponent<UxTweenScale>();
}

Routine WINDOW_BaccaratUI::NaliaLevelUP::EscapeNaliaBubble() {
    co_yield Seconds(kBubbleSeconds);
    // The table may have been hidden during the wait, so the node is tested afterwards. The bubble
    // is made transparent while its node stays active.
    if (node()->activeInHierarchy())
        if (const Handle<UxWidget> widget = node()->GetComponent<UxWidget>()) widget->set_alpha(0);
}
