/*
 * Fills a localized text with the name, level and chips of both accounts.
 */
#include "framework/facebook/account_choice.h"

#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/define/money_enums.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"

std::string AccountChoiceText(const AccountSummary& facebook, const AccountSummary& guest) {
    constexpr int kNameLength = 10;
    const auto name = [](const AccountSummary& of) {
        // Shortened before escaping, so that the cut cannot fall inside an escape.
        return UxText::Escape(Utils::ShortString(of.name, kNameLength));
    };
    const auto chips = [](const AccountSummary& of) {
        return Utils::GetMoneyStringWithColor(nullptr, of.money, INCREASETYPE::CHIP_SHORT);
    };
    // The order is fixed by the text's placeholders: 0 to 2 are the Facebook account, 3 to 5 the
    // guest.
    return Format(Utils::GetTableText(Localize::FACEBOOK_EXIST_PLATFORMID), name(facebook), facebook.level,
                  chips(facebook), name(guest), guest.level, chips(guest));
}
