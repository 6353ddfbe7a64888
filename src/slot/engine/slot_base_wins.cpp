/*
 * Shows a spin's wins on the board, either all together or match after match in a loop that never
 * ends by itself. An empty payLineInfos means that the machine pays by boxes, and the cells then
 * come from _matchBoxInfos instead of from lines. A lit symbol plays PAYLINE and hangs under
 * paylinePanel until it is restored. The routines restore what they lit after their wait, so one
 * that is cut off midway leaves its symbols lit, and StopAnimateSymbolsMatchByMatch cleans up
 * after the loop.
 */
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"

using namespace SYMBOL_ANIMATION_TYPE;

namespace {

constexpr float kDimSeconds = 0.25f;
constexpr float kGapSeconds = 0.3f;

// A job that is only stopped would first finish the routine that it is waiting in.
void EndAtOnce(Ref<Job>& job) {
    // Taken before the stop, so that the routine can still be reached whatever Stop does to the
    // reference.
    const RoutineHandle routine = job ? job->routine() : nullptr;
    Job::Stop(job);
    routine.Stop();
}

// None on a machine without boxes.
Ref<PayLineRectView> RectAt(const PayLineLayout::RectViews& rects, IntPosition cell) {
    // Columns count from 0 but rows from 1: cell (2, 3) is rects[2][2] and needs at least three
    // rects in that column. Only the upper bounds are tested, so a caller must pass x from 0 and y
    // from 1.
    const bool exists = cell.x < std::ssize(rects) && cell.y <= std::ssize(rects[cell.x]);
    return exists ? rects[cell.x][cell.y - 1] : nullptr;
}

}  // namespace

float SlotBase::PayLineTime() const {
    return MachineRules::LineSeconds(GAME_ID);
}

// The machine's own rule comes first; without one the time set for the whole game applies.
float SlotBase::PayBoxTime() const {
    return MachineRules::BoxSeconds(GAME_ID).value_or(DB::Game().slotSymbolAnimationTime.value());
}

// Colours wrap around: with 5 materials, index 7 takes material 2. Null when the machine has no
// materials, which also avoids a division by zero.
Ref<Material> SlotBase::LineMaterial(int colorIndex) const {
    return payLineMaterials.empty() ? nullptr : payLineMaterials[colorIndex % payLineMaterials.size()];
}

void SlotBase::Highlight(IntPosition cell) {
    StartAnimationByLengthFromTop(cell.x, cell.y, PAYLINE, isExpansion);
    SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
}

// Undoes Highlight in both respects, the look and the parent. ShowLine does the two halves at
// different times instead.
void SlotBase::Restore(IntPosition cell) {
    StartAnimationByLengthFromTop(cell.x, cell.y, DEFAULT);
    ResetParentOfSymbol(cell.x, cell.y);
}

void SlotBase::ShowRect(IntPosition cell, int colorIndex) {
    if (const Ref<PayLineRectView> rect = RectAt(rectViews, cell))
        rect->SetMaterial(LineMaterial(colorIndex)).SetActive(true);
}

void SlotBase::HideRect(IntPosition cell) {
    if (const Ref<PayLineRectView> rect = RectAt(rectViews, cell)) rect->SetActive(false);
}

// The fade is killed first, since one still running could go on changing the black panel after it
// is switched off.
void SlotBase::ClearDimmer() {
    _paylineBlackTweener.Kill();
    SetPayBlackOff();
}

Routine SlotBase::DelaySpinStopAnimations() {
    co_yield NextFrame;
}

// The matches are updated before anything reads them, as they decide between lines and boxes. The
// previous job is ended before the new one starts; its late Restore would otherwise put newly lit
// symbols back to DEFAULT.
void SlotBase::StartAnimationForAllMatchedSymbols() {
    UpdateMatches();
    SpinStopPayLineAnimation();
    EndAtOnce(_jobOfStartAnimationForAllMatchedSymbols);
    _jobOfStartAnimationForAllMatchedSymbols =
        StartJob(payLineInfos.empty() ? StartAnimationForAllMatchedSymbols_PayBox()
                                      : StartAnimationForAllMatchedSymbols_PayLine());
}

Routine SlotBase::StartAnimationForAllMatchedSymbols_PayLine() {
    return HighlightAllMatches(PayLineTime());
}

Routine SlotBase::StartAnimationForAllMatchedSymbols_PayBox() {
    if (!_matchBoxInfos.empty()) co_yield HighlightAllMatches(PayBoxTime());
}

// The member list is read again after the wait, so it has to hold the same cells throughout. A
// cell that dropped out meanwhile would stay lit.
Routine SlotBase::HighlightAllMatches(float seconds) {
    for (const IntPosition cell : matchedSymbolPositions) Highlight(cell);
    co_yield Seconds(seconds);
    for (const IntPosition cell : matchedSymbolPositions) Restore(cell);
}

// Colours go by match, not by position in the table: if only the second and fifth lines win, they
// take colours 0 and 1. All boxes of one match share a colour. A winning line counts as shown even
// when it has no originView.
bool SlotBase::ShowAllMatchedPayRect() {
    UpdateMatches();
    int shown = 0;
    if (payLineInfos.empty()) {
        if (_matchBoxInfos.empty()) return false;
        for (const PayBoxMatch& boxes : _matchBoxInfos) {
            for (const MatchBoxInfo& box : boxes) ShowRect({box.x, box.y}, shown);
            ++shown;
        }
    }
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        if (line->matches.empty()) continue;
        if (line->originView) line->originView->SetMaterial(LineMaterial(shown)).SetActive(true);
        ++shown;
    }
    // Only the parent changes here and no animation starts; HideAllMatchedPayRect gives the
    // symbols back.
    for (const auto [x, y] : matchedSymbolPositions) SetParentOfSymbol(x, y, paylinePanel->node());
    return shown > 0;
}

// Goes by matchedSymbolPositions as they are now, so it has to run before they change, or cells
// that were raised for the old result keep their parent.
void SlotBase::HideAllMatchedPayRect() {
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        if (line->originView) line->originView->SetActive(false);
    }
    for (const IntPosition cell : matchedSymbolPositions) {
        HideRect(cell);
        ResetParentOfSymbol(cell.x, cell.y);
    }
    PutBackBucks();
    ClearDimmer();
}

void SlotBase::AnimateSymbolsMatchByMatch() {
    if (!hasAnyMatch()) return;
    EndAtOnce(_jobOfAnimateSymbolsMatchByMatch);
    _jobOfAnimateSymbolsMatchByMatch =
        StartJob(payLineInfos.empty() ? AnimateSymbolsMatchByMatchAsync_PayBox()
                                      : AnimateSymbolsMatchByMatchAsync_PayLine());
}

// The loop may be at any point when it is cut off, so everything it could have put up is taken
// down: lines, symbols, rects and the dimmer. The job has to end first, or it could light the next
// match after the cleanup.
void SlotBase::StopAnimateSymbolsMatchByMatch() {
    EndAtOnce(_jobOfAnimateSymbolsMatchByMatch);
    for (const Ref<PayLineInfo>& line : payLineInfos) line->HideMatchedPayLine();
    for (const auto* cells : {&scatterBucksPositions, &matchedSymbolPositions}) {
        for (const IntPosition cell : *cells) {
            Restore(cell);
            HideRect(cell);
        }
    }
    ClearDimmer();
}

Routine SlotBase::AnimateSymbolsMatchByMatchAsync_PayLine() {
    return LoopOverMatches(PayLineTime());
}

Routine SlotBase::AnimateSymbolsMatchByMatchAsync_PayBox() {
    return LoopOverMatches(PayBoxTime());
}

// Finishes at once on a machine without a black panel. An earlier fade is killed so that two of
// them don't work on the same alpha.
Routine SlotBase::DimForMatches() {
    if (!paylineBlack) co_return;
    _paylineBlackTweener.Kill();
    _paylineBlackTweener = Tweens::Alpha(paylineBlack->node(), GetPayLineBlackAlpha(), kDimSeconds);
    co_yield _paylineBlackTweener.WaitForCompletion();
}

// The cells are taken by value because the routine outlives the call: a reference could dangle by
// the time they are restored.
Routine SlotBase::HighlightFor(std::vector<IntPosition> cells, float seconds) {
    for (const IntPosition cell : cells) Highlight(cell);
    co_yield Seconds(seconds);
    for (const IntPosition cell : cells) Restore(cell);
}

std::vector<IntPosition> SlotBase::CellsOffBoard(const std::vector<IntPosition>& cells) const {
    std::vector<IntPosition> kept;
    for (const IntPosition cell : cells) {
        if (!IsDrawnByBoard(cell)) kept.push_back(cell);
    }
    return kept;
}

// In a series all matches of a line show together for one PayLineTime; otherwise each match has
// its own. With two lines of one match each, a series whose colours run on uses 0 and 1 in the
// first pass, then 2 and 3; in the other cases each pass starts again from 0. It runs until it is
// stopped from outside.
Routine SlotBase::LoopOverBoardMatches(bool isSeries, bool seriesColoursRunOn) {
    int color = 0;
    for (bool isFirstPass = true;; isFirstPass = false) {
        if (!isSeries || !seriesColoursRunOn) color = 0;
        bool hasWaited = false;
        for (const Ref<PayLineInfo>& line : payLineInfos) {
            if (line->matches.empty()) continue;
            if (isSeries) {
                // One sound for the whole line here, while the other branch plays one for each
                // match. Later passes are silent.
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                for (const Ref<MatchedPayLineInfo>& match : line->matches)
                    line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(color++));
                ShowBoardWin(*line);
                co_yield Seconds(PayLineTime());
                hasWaited = true;
                line->HideMatchedPayLine();
                continue;
            }
            for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(color++));
                ShowBoardWin(*line);
                // Cells that the board draws itself are left out of the highlight. The list is
                // kept across the wait so that exactly the lit cells are restored.
                const std::vector<IntPosition> cells = CellsOffBoard(line->CellsOf(*match));
                for (const IntPosition cell : cells) Highlight(cell);
                StartJob(PlayBaseExpansionPayLineAnimation());
                co_yield Seconds(PayLineTime());
                hasWaited = true;
                for (const IntPosition cell : cells) Restore(cell);
                line->HideMatchedPayLine();
            }
        }
        // With no match on any line nothing above has yielded, and the endless loop would hold up
        // the frame.
        if (!hasWaited) co_yield NextFrame;
    }
}

Routine SlotBase::LoopOverMatches(float duration) {
    co_yield DimForMatches();
    for (bool isFirstPass = true;; isFirstPass = false) {
        bool hasWaited = false;
        for (Routine& show : ShowsOfOnePass(duration)) {
            if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
            // The show is advanced by hand, not started as a job of its own, so that the loop
            // knows whether it took any time and so that ending the loop ends the show too.
            while (show.Advance()) {
                hasWaited = true;
                co_yield show.TakeYielded();
            }
        }
        // Some shows take no time, and a pass of only those would never let the frame end.
        if (!hasWaited) co_yield NextFrame;
    }
}

// The routines are built anew for each pass because a finished one can't be run again. Scatter and
// multiply shows come first and take no colour, so the first line or box match still gets colour
// 0.
std::vector<Routine> SlotBase::ShowsOfOnePass(float duration) {
    std::vector<Routine> shows;
    if (!scatterBucksPositions.empty()) shows.push_back(PlayScatterBucksPayAnimation(duration, kGapSeconds));
    if (IsSymbolMultiply()) shows.push_back(PlaySymbolMultiplyPayAnimation());
    int color = 0;
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        for (const Ref<MatchedPayLineInfo>& match : line->matches)
            shows.push_back(ShowLine(line, match, color++, duration));
    }
    if (payLineInfos.empty()) {
        for (const PayBoxMatch& boxes : _matchBoxInfos) shows.push_back(ShowBoxes(boxes, color++, duration));
    }
    return shows;
}

Routine SlotBase::ShowLine(Ref<PayLineInfo> line, Ref<MatchedPayLineInfo> match, int colorIndex,
                           float duration) {
    const std::vector<IntPosition> cells = line->CellsOf(*match);
    line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(colorIndex));
    for (const IntPosition cell : cells) Highlight(cell);
    StartJob(PlayBaseExpansionPayLineAnimation());
    co_yield Seconds(duration);

    // The symbols calm down first but stay raised, with the line still drawn, for the gap. A
    // duration of 1 second thus makes a show of 1.3 seconds.
    for (const auto [x, y] : cells) StartAnimationByLengthFromTop(x, y, DEFAULT);
    co_yield Seconds(kGapSeconds);

    for (const auto [x, y] : cells) ResetParentOfSymbol(x, y);
    line->HideMatchedPayLine();
}

// Takes as long as ShowLine but without its calm phase: the boxes and symbols stay lit through the
// gap as well.
Routine SlotBase::ShowBoxes(PayBoxMatch boxes, int colorIndex, float duration) {
    for (const MatchBoxInfo& box : boxes) {
        ShowRect({box.x, box.y}, colorIndex);
        Highlight({box.x, box.y});
    }
    StartJob(PlayBaseExpansionPayLineAnimation());
    co_yield Seconds(duration + kGapSeconds);

    for (const MatchBoxInfo& box : boxes) {
        HideRect({box.x, box.y});
        Restore({box.x, box.y});
    }
}
