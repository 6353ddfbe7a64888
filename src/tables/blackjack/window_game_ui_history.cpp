/*
 * Keeps the recent results of the three seats and the dealer as strips of five slots, with slot 0
 * the newest. BindHistory must run first, because the other methods work on the handles it stores;
 * HistoryInit then blanks the strips. AddHistory moves the older results one slot along and writes
 * the new one into slot 0, and HistoryActive shows or hides the strips and replays the fade of the
 * newest entry. A seat's slot has three layouts, picked by the number of hands, while the dealer's
 * slot has a single label.
 */
#include "framework/utils/scene_tree.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

constexpr int kSlots = 5;
// The dealer's row in markBlackJacks comes right after the three seats, and the same number marks
// the dealer in AddHistory's playerIndex.
constexpr int kDealer = 3;
// The labels of each layout: one hand, two split hands, three or four.
constexpr std::array<std::string_view, 3> kContainers{"BgValue", "BgSplit2_", "BgSplit4_"};
// Indexed by layout like kContainers, with one name per hand in drawing order. In the two-hand
// layout the second hand goes to Label4, so a hand's number is not always the number in its
// label's name.
const std::array<std::vector<std::string_view>, 3> kLabels{
    {{"Label"}, {"Label1", "Label4"}, {"Label1", "Label2", "Label3", "Label4"}}};

// Several results share a colour: 1, 3 and 4 are red, 5 and 9 grey. A type without a case, such as
// 8, is white.
Color ColorOf(int winType) {
    switch (winType) {
        case 1:
        case 3:
        case 4: return {1, 0.235f, 0.235f};
        case 5:
        case 9: return {0.8f, 0.8f, 0.8f};
        case 6: return {0.69f, 1, 0.168f};
        case 7: return {0.968f, 0.956f, 0.125f};
        default: return {1, 1, 1};
    }
}

// A total of 22 gives "B", 21 gives "21", 0 gives an empty text and -1 gives a dash.
std::string TextOf(int total) {
    if (total > 21) return "B";
    if (total == 0) return "";
    if (total == -1) return "-";
    return Format("{0}", total);
}

bool IsBlackjackMark(int winType) {
    return winType == 7 || winType == 8 || winType == 9;
}

Handle<Node> NodeOf(const Handle<UxLabel>& label) {
    return label ? label->node() : nullptr;
}

// The container is not stored; it is reached as the parent of the slot's first label. A slot whose
// first label was not found therefore has no container here, even if its other labels exist.
Handle<Node> ContainerOf(const WINDOW_BlackJackGameUI::LabelArray& slot) {
    return slot.label.empty() || !slot.label.front() ? nullptr : slot.label.front()->node()->parent();
}

// Slot `to` takes what slot `from` shows.
void CopyLabel(const Handle<UxLabel>& from, const Handle<UxLabel>& to) {
    if (!from || !to) return;
    to->node()->SetActive(from->node()->activeSelf());
    to->set_text(from->text());
    // The alpha is set to full because the source may be in the middle of the fade that Replay
    // starts on slot 0. Copied as it is, a half-faded label would stay half-faded in the older
    // slot, which Replay does not touch.
    Color color = from->color();
    color.a = 1;
    to->set_color(color);
}

void SetLabel(const Handle<UxLabel>& label, int total, int winType) {
    if (!label) return;
    label->node()->SetActive(true);
    label->set_text(TextOf(total));
    label->set_color(ColorOf(winType));
}

// Each tween is rewound before it plays, so a fade that has already finished runs again from its
// start.
void Replay(const Handle<UxLabel>& label) {
    if (!label) return;
    for (const Handle<UxTweenAlpha>& tween : label->node()->GetComponents<UxTweenAlpha>()) {
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
}

}  // namespace

void WINDOW_BlackJackGameUI::BindHistory() {
    using Utils::FindChildByTreePath;
    const Handle<Node> root = node();
    for (int hole = 0; hole < 3; ++hole) {
        const std::string n = Format("{0}", hole + 1);
        // The lookups in the slot loop start from these nodes and from dealerHistory, so both must
        // be found before it.
        playerHistories.at(hole) = FindChildByTreePath(root, {"Player" + n + "_P", "Player" + n, "History"});
    }
    dealerHistory = FindChildByTreePath(root, {"History_Dealer_P", "History_Dealer"});
    for (int k = 1; k <= kSlots; ++k) {
        const int s = k - 1;
        const std::string slot = Format("Slot{0}", k);
        const std::string value = Format("BgValue{0}", k);
        for (int hole = 0; hole < 3; ++hole)
            markBlackJacks.at(hole).at(s) =
                FindChildByTreePath(playerHistories[hole], {slot, value, "MarkBlackjack"});
        // The dealer's values hang directly under the strip, without the Slot node that the seats
        // have in between.
        markBlackJacks.at(kDealer).at(s) = FindChildByTreePath(dealerHistory, {value, "MarkBlackjack"});
        historyLabelsD.at(s) = Utils::GetComponentInChildByTreePath<UxLabel>(dealerHistory, {value, "Label"});
        for (int layout = 0; layout < 3; ++layout) {
            // For k = 2 and layout 1 this is "BgSplit2_2", so the first label is sought at Slot2,
            // BgSplit2_2, Label1 under the seat's strip.
            const std::string container = Format("{0}{1}", kContainers.at(layout), k);
            for (int hole = 0; hole < 3; ++hole) {
                LabelArray& labels = historyLevels.at(layout).historyLabels.at(hole).at(s);
                // Emptied first, so that binding again does not append a second set. One entry is
                // then pushed for each name, found or not, which keeps the index equal to the
                // hand's number.
                labels.label.clear();
                for (const std::string_view name : kLabels.at(layout))
                    labels.label.push_back(Utils::GetComponentInChildByTreePath<UxLabel>(
                        playerHistories[hole], {slot, container, std::string(name)}));
            }
        }
    }
}

void WINDOW_BlackJackGameUI::HistoryInit() {
    // Until AddHistory sets this again, HistoryActive does nothing, so an empty strip cannot be
    // opened.
    isHistoryInfo = false;
    for (const Handle<Node>& list : playerHistories) Utils::SetActiveIfAny(list, false);
    Utils::SetActiveIfAny(dealerHistory, false);
    for (int s = 0; s < kSlots; ++s) {
        for (const auto& marks : markBlackJacks) Utils::SetActiveIfAny(marks.at(s), false);
        Utils::SetActiveIfAny(NodeOf(historyLabelsD.at(s)), false);
    }
    for (const HistoryLevel& level : historyLevels) {
        for (const auto& hole : level.historyLabels) {
            for (const LabelArray& slot : hole) {
                Utils::SetActiveIfAny(ContainerOf(slot), false);
                for (const Handle<UxLabel>& label : slot.label) Utils::SetActiveIfAny(NodeOf(label), false);
            }
        }
    }
}

void WINDOW_BlackJackGameUI::AddHistory(int playerIndex, const std::vector<int>& cardSum,
                                        const std::vector<int>& winType, int cardSetCount) {
    isHistoryInfo = true;
    const bool isDealer = playerIndex == kDealer;
    const bool isHole = IsSeat(playerIndex);
    if (isDealer) {
        auto& marks = markBlackJacks[kDealer];
        // The shift runs from the old end: 3 to 4, 2 to 3, 1 to 2, 0 to 1. In the other direction
        // slot 0 would be copied into every slot. What slot 4 held is dropped.
        for (int s = kSlots - 2; s >= 0; --s) {
            if (marks[s] && marks[s + 1]) marks[s + 1]->SetActive(marks[s]->activeSelf());
            CopyLabel(historyLabelsD[s], historyLabelsD[s + 1]);
        }
    } else if (isHole) {
        // All three layouts move together, because an older slot may show a different layout from
        // the newest. The containers' visibility moves with the labels, so each slot keeps the
        // layout it was written with.
        for (HistoryLevel& level : historyLevels) {
            auto& slots = level.historyLabels[playerIndex];
            for (int s = kSlots - 2; s >= 0; --s) {
                const Handle<Node> from = ContainerOf(slots[s]), to = ContainerOf(slots[s + 1]);
                if (from && to) to->SetActive(from->activeSelf());
                for (size_t i = 0; i < slots[s].label.size(); ++i)
                    CopyLabel(slots[s].label[i], slots[s + 1].label.at(i));
            }
        }
        auto& marks = markBlackJacks[playerIndex];
        for (int s = kSlots - 2; s >= 0; --s) {
            if (marks[s] && marks[s + 1]) marks[s + 1]->SetActive(marks[s]->activeSelf());
        }
    }
    // One hand gives layout 0, two give layout 1, three or four give layout 2.
    const int layout = cardSetCount == 2 ? 1 : cardSetCount > 2 ? 2 : 0;
    if (isHole) {
        // After the shift, slot 0 still shows the previous round's layout. Unless it is hidden, a
        // single value from last round would stay beside this round's split hands.
        for (const HistoryLevel& level : historyLevels)
            Utils::SetActiveIfAny(ContainerOf(level.historyLabels[playerIndex][0]), false);
    }
    // The hands beyond what the layout or the caller's lists hold are not drawn.
    const int hands =
        std::min({cardSetCount, static_cast<int>(cardSum.size()), static_cast<int>(winType.size()),
                  static_cast<int>(kLabels.at(layout).size())});
    // With a cardSetCount of 3 but two totals in cardSum, hands is 2, while the layout stays the
    // one for three or four. With an empty list nothing is drawn, although the older results have
    // already moved.
    for (int j = 0; j < hands; ++j) {
        const bool mark = IsBlackjackMark(winType[j]);
        if (isDealer) {
            Utils::SetActiveIfAny(markBlackJacks[kDealer][0], mark);
            SetLabel(historyLabelsD[0], cardSum[j], winType[j]);
        } else if (isHole) {
            Utils::SetActiveIfAny(markBlackJacks[playerIndex][0], mark);
            const LabelArray& slot = historyLevels[layout].historyLabels[playerIndex][0];
            Utils::SetActiveIfAny(ContainerOf(slot), true);
            SetLabel(slot.label.at(j), cardSum[j], winType[j]);
        }
    }
}

void WINDOW_BlackJackGameUI::HistoryActive(bool value) {
    if (!isHistoryInfo) return;
    for (const Handle<Node>& list : playerHistories) Utils::SetActiveIfAny(list, value);
    Utils::SetActiveIfAny(dealerHistory, value);
    // Hiding needs no replay. When showing, the fade runs on slot 0 in each layout, and the older
    // slots appear as they are.
    if (!value) return;
    Replay(historyLabelsD[0]);
    for (const HistoryLevel& level : historyLevels) {
        for (const auto& hole : level.historyLabels) {
            for (const Handle<UxLabel>& label : hole[0].label) Replay(label);
        }
    }
}
