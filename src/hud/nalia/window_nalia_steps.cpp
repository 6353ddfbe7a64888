/*
 * Turns one popup step into what the window shows for it. ButtonsOf maps the step's type to a set
 * of buttons, and AmountOf maps it to a sum taken from constants, the account, packets, a table or
 * the window's own unpaid_. ShowButtons and SetMessage then put these on the widgets. Both also
 * read _curType, so it has to hold the same step that the buttons and the amount were worked out
 * for. An absent packet or table row counts as a sum of 0, not as an error.
 */
#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/nalia/window_nalia.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"

// What each step shows: its buttons, the reward it tells of and her message.

using Utils::GetTableText;

namespace {

using Popup = NALIA_POPUP_TYPE;
using enum NALIA_POPUP_TYPE;

constexpr int kShownDigits = 4;
constexpr Color kWhite{1, 1, 1, 1};

int ValueOf(Popup type) {
    return static_cast<int>(type);
}

int TutoReward(int tutorialType) {
    return Define::ConstValue::TUTO_REWARD.at(tutorialType);
}

BigInteger StepMoney(const std::string& text) {
    // Text that does not parse becomes 0, the same value as for a step without a sum.
    return BigInteger::TryParse(text).value_or(0);
}

// The rescue's amount as it is shown: its first digits, the others zero.
BigInteger Rounded(std::string text) {
    // Cuts down, never up: "1239999" becomes "1239000", and a text of four characters or fewer
    // stays as it is.
    for (size_t i = kShownDigits; i < text.size(); ++i) text[i] = '0';
    return StepMoney(text);
}

Ref<LevelMinBetUp> LevelBonusRow() {
    const auto login = DB::Packet().cllsLoginAck.value();
    // Without a login packet the first row is used.
    const int index = login ? login->m_byBettingRangeIndex : 0;
    const auto& rows = DB::Table().levelMINBETUp;
    // An index past the table, or an empty table, gives null, so callers check the row before they
    // read it.
    return index < rows.count() ? rows[index] : nullptr;
}

// A notice that came while the paid one's chips flew is still to be told.
}  // namespace

WINDOW_Nalia::Buttons WINDOW_Nalia::ButtonsOf(Popup type) {
    switch (type) {
        case SLOT_TUTORIAL1:
        case CHARACTER_CREATE:
        case CHARACTER_TUTORIAL:
        case CHARACTER_CREATE_START:
        case SILVER_TUTO_START:
        case SILVER_TUTO_TIERCARD:
        case FREEBONUS_TUTORIAL_REWARD:
        case MILEAGE_TUTORIAL1:
        case MILEAGE_TUTORIAL2:
        case BACCARAT_TUTO_STEP1_COUNT_MSG1:
        case BACCARAT_TUTO_STEP1_END:
        case BACCARAT_TUTO_STEP2:
        case BACCARAT_TUTO_STEP2_END1:
        case BACCARAT_TUTO_STEP2_END2:
        case ALL_IN_POPUP1:
        case FACEBOOK_INVITE_TUTORIAL:
        case ALLIN_RESCUE1:
        case LEVEL_ITEM_TUTO1:
        case LEVEL_ITEM_TUTO2: return Buttons::Next;
        case SLOT_TUTORIAL3:
        case SLOT_INDUCE:
        case CHARACTER_TUTORIAL_REWARD:
        case BLACKJACK_TUTORIAL_START:
        case BLACKJACK_TUTORIAL_GOODLUCK:
        case MILEAGE_TUTORIAL3:
        case BACCARAT_TUTO_START:
        case BACCARAT_TUTO_STEP1_COUNT_MSG2:
        case BACCARAT_TUTO_STEP1_NEXTSTEP:
        case BACCARAT_TUTO_STEP2_SCOREBOARD:
        case FACEBOOK_INVITE_TUTORIAL_2:
        case SPECIALUSER_MONEY:
        case LEVEL_BONUS2: return Buttons::Ok;
        // A step listed under Collect needs a case in AmountOf as well, since ShowButtons prints
        // that sum; without one the reward would read as 0.
        case SLOT_TUTORIAL2:
        case CHARACTER_CREATE_END:
        case BLACKJACK_TUTORIAL_COMPLETE:
        case SILVER_TUTO_GEM:
        case FREEBONUS_TUTORIAL_END:
        case MILEAGE_TUTORIAL_END:
        case GOOGLE_REVIEW_REWARD:
        case BACCARAT_TUTO_END_REWARD:
        case ALL_IN_POPUP2:
        case FACEBOOK_INVITE_TUTORIAL_1:
        case VERSION_UPDATE_REWARD:
        case ALLIN_RESCUE2:
        case LEVEL_BONUS1: return Buttons::Collect;
        case FACEBOOK_INDUCE: return Buttons::LaterOrConnect;
        // For a step without a case, ShowButtons turns nothing on.
        default: return Buttons::None;
    }
}

// Gives the tutorial type of a step that ends a tutorial with a reward, and 0 for the others.
// AmountOf looks up the reward of these steps by the same type, so the two switches have to change
// together.
uint8_t WINDOW_Nalia::RewardWaitOf(Popup type) {
    using namespace Common;
    switch (type) {
        case CHARACTER_CREATE_END: return TUTORIAL_TYPE_CHARACTER;
        case BLACKJACK_TUTORIAL_COMPLETE: return TUTORIAL_TYPE_BLACKJACK;
        case FREEBONUS_TUTORIAL_END: return TUTORIAL_TYPE_FREEBONUS;
        case MILEAGE_TUTORIAL_END: return TUTORIAL_TYPE_MILEAGEREWARD;
        case BACCARAT_TUTO_END_REWARD: return TUTORIAL_TYPE_BACCARAT;
        default: return 0;
    }
}

// Decides both the icon in ShowButtons and the money format in SetMessage, so the two agree on the
// currency.
bool WINDOW_Nalia::PaysGems(Popup type) {
    return type == SILVER_TUTO_GEM || type == GOOGLE_REVIEW_REWARD;
}

// Also answers for steps without a Collect button, such as MILEAGE_TUTORIAL1 with its Next: there
// the sum can appear in the message alone.
BigInteger WINDOW_Nalia::AmountOf(Popup type) const {
    using namespace Common;
    namespace Const = Define::ConstValue;
    switch (type) {
        case SLOT_TUTORIAL2: return TutoReward(TUTORIAL_TYPE_SLOTS);
        case CHARACTER_TUTORIAL_REWARD:
        case CHARACTER_CREATE_END: return TutoReward(TUTORIAL_TYPE_CHARACTER);
        case BLACKJACK_TUTORIAL_START:
        case BLACKJACK_TUTORIAL_COMPLETE: return TutoReward(TUTORIAL_TYPE_BLACKJACK);
        case SILVER_TUTO_GEM: return Const::SILVER_TUTO_MONEY;
        case FREEBONUS_TUTORIAL_REWARD:
        case FREEBONUS_TUTORIAL_END: return TutoReward(TUTORIAL_TYPE_FREEBONUS);
        case MILEAGE_TUTORIAL1:
        case MILEAGE_TUTORIAL_END: return TutoReward(TUTORIAL_TYPE_MILEAGEREWARD);
        case GOOGLE_REVIEW_REWARD: return Const::GOOGLE_REVIEW_REWARD;
        case BACCARAT_TUTO_END_REWARD: return TutoReward(TUTORIAL_TYPE_BACCARAT);
        case ALL_IN_POPUP2: return unpaid_;
        case FACEBOOK_INVITE_TUTORIAL_1: return Const::FACEBOOK_INVITE_REWARD;
        case VERSION_UPDATE_REWARD: return DB::Account().updateRewardMoney.value();
        case ALLIN_RESCUE2: {
            const auto rescue = DB::Packet().clgsSlotPayAllInRewardNT.value();
            // This sum is for display: Rounded may make it lower than the one in the packet.
            return rescue ? Rounded(rescue->m_iRewardMoney) : 0;
        }
        case SPECIALUSER_MONEY: {
            const auto bonus = DB::Packet().clgSSpecialBonusNt.value();
            return bonus ? StepMoney(bonus->m_bigSpecialBonusReward) : 0;
        }
        case LEVEL_BONUS1: {
            const auto row = LevelBonusRow();
            return row ? StepMoney(row->reward) : 0;
        }
        default: return 0;
    }
}

// Only switches widgets on. Whatever an earlier step left active stays active, so that has to be
// hidden before this runs.
void WINDOW_Nalia::ShowButtons(Buttons buttons, const BigInteger& amount) {
    const auto show = [](Handle<Node> button, Localize text) {
        button->SetActive(true);
        button->Get<UxLabel>("Label")->set_text(GetTableText(text));
    };
    switch (buttons) {
        // The blue button serves Next, Ok and the connect choice, so its label is set anew each
        // time.
        case Buttons::Next: return show(btnBlue_, Localize::BUTTON_NEXT);
        case Buttons::Ok: return show(btnBlue_, Localize::BUTTON_OK);
        case Buttons::Collect:
            show(btnPink_, Localize::BUTTON_COLLECT);
            reward_->node()->SetActive(true);
            reward_->set_text(Utils::GetMoneyString(amount));
            (PaysGems(_curType) ? icoGem_ : icoChip_)->SetActive(true);
            return;
        case Buttons::LaterOrConnect:
            show(btnRed_, Localize::BUTTON_LATER);
            show(btnBlue_, Localize::BUTTON_FACEBOOK_CONNECT);
            banner_->SetActive(true);
            return;
        case Buttons::None: return;
    }
}

void WINDOW_Nalia::SetMessage(const BigInteger& amount) {
    const int value = ValueOf(_curType);
    if (value >= 1 && value <= ValueOf(LEVEL_ITEM_TUTO2)) {
        // The step's own number is also its text's number in Localize: step 5 shows text 5. Adding
        // or moving a value in this part of NALIA_POPUP_TYPE without the same change in Localize
        // would shift the messages after it.
        const std::string text = GetTableText(Localize{value});
        // Without a sum the text skips Format, so a placeholder in it would be seen as written.
        if (amount <= 0) return message_->set_text(text);
        const INCREASETYPE form = PaysGems(_curType) ? INCREASETYPE::GEM_SHORT : INCREASETYPE::CHIP_LONG;
        return message_->set_text(Format(text, Utils::GetMoneyStringWithColor(nullptr, amount, form)));
    }
    if (_curType == SPECIALUSER_MONEY) {
        message_->set_color(kWhite);
        return message_->set_text(
            Format(GetTableText(Localize::SPECIALUSER_MONEY),
                   Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_LONG)));
    }
    if (_curType == LEVEL_BONUS1) {
        message_->set_color(kWhite);
        const auto row = LevelBonusRow();
        // The bracketed codes colour the text that follows them: pink for the level, then back to
        // black. A missing row is told as level 0.
        const std::string level = Format("[ff2285]{0}[000000]", row ? row->level : 0);
        const std::string money = "[ff2285]" + Utils::Get_LongMoneyString(amount, false, false) + "[000000]";
        return message_->set_text(
            Format("[000000]" + GetTableText(Localize::CHANNEL_CLOSETUTORIAL_1), level, money));
    }
    if (_curType == LEVEL_BONUS2) {
        message_->set_color(kWhite);
        return message_->set_text("[000000]" + GetTableText(Localize::CHANNEL_CLOSETUTORIAL_2));
    }
    // END passes quietly. Another step that gets this far is logged, and the label keeps its
    // former text.
    if (_curType != END) Debug::LogError("텍스트 인덱스 에러!!!!");
}
