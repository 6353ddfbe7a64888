/*
 * Decides whether the item shop's hint is due, and fades it out again after a while. SetMiniNalia
 * has to run first: it gathers the items that the player could buy and their lowest price, which
 * CheckShow then compares with the player's comps. Once CheckShow has shown the hint it refuses
 * until SetMiniNalia runs again.
 */
#include "lobby/components/mini_nalia_shop_guide.h"

#include <algorithm>

#include "model/db/account.h"
#include "model/db/table.h"
#include "net/records/account_records.h"
#include "platform/scene/tweens/ux_tweens.h"

REGISTER_COMPONENT(MiniNaliaShopGuide);

namespace {

constexpr int kFirstLevel = 12;
constexpr float kShowSeconds = 5;
constexpr float kFadeSeconds = 0.2f;
constexpr std::array kBasicItems{102000101, 102000201, 103400101, 105500101, 106000101, 106000201,
                                 202000101, 202000201, 203400101, 205500101, 206000101, 206000201};

bool IsCandidate(const VIPCharacterItem& item) {
    const AccountSection& account = DB::Account();
    // On sale, neither a default nor a basic item, made for the player's gender, and not in the
    // inventory yet.
    return item.isBuy && !item.isDefault && !MiniNaliaShopGuide::IsBasicItem(item.itemIndex) &&
           item.gender == account.gender.value() &&
           std::ranges::none_of(account.inventoryInfos.items(),
                                [&](const auto& owned) { return owned->m_nItemIndex == item.itemIndex; });
}

}  // namespace

bool MiniNaliaShopGuide::IsBasicItem(int itemIndex) {
    return std::ranges::count(kBasicItems, itemIndex) > 0;
}

void MiniNaliaShopGuide::SetMiniNalia() {
    bShown = false;
    _checkItemList.clear();
    for (const auto& [index, item] : *DB::Table().vipCharacterItems.value()) {
        if (IsCandidate(*item)) _checkItemList.push_back(item);
    }
    // The minimum below needs at least one item.
    if (_checkItemList.empty()) return node()->SetActive(false);
    _minPrice = std::ranges::min(_checkItemList, {}, [](const auto& item) -> const BigInteger& {
                    return item->price;
                })->price;
}

bool MiniNaliaShopGuide::CheckShow() {
    if (bShown) return false;
    // Both limits are inclusive: level 12 with exactly the lowest price is enough.
    bShown = !_checkItemList.empty() && DB::Account().comp.value() >= _minPrice &&
             DB::Account().level.value() >= kFirstLevel;
    node()->SetActive(bShown);
    if (!bShown) return false;
    // The last fade left the alpha at 0, so an earlier hint would come back invisible without
    // this.
    node()->GetOrAddComponent<UxTweenAlpha>()->set_value(1);
    EscapeObject();
    return true;
}

void MiniNaliaShopGuide::EscapeObject() {
    UxTweenAlpha::Begin(node(), kFadeSeconds, 0)->delay = kShowSeconds;
}
