/*
 * Sells avatar items for gems and gives them away as tutorial steps. Both ways end in Grant, and
 * both may raise the tier kept in the account's Profile. That tier, looked up in TierTable,
 * decides which malls a player may buy from. Seasoned accounts have their item tutorials marked as
 * finished.
 */
#include "model/define/avatar_enums.h"
#include "net/lobby/avatar.h"
#include "standin/account/profile.h"
#include "standin/account/tutorial_stage.h"
#include "standin/account/tutorials.h"
#include "standin/avatar/avatar.h"
#include "standin/core/handlers.h"
#include "standin/missions/book.h"

namespace standin {
namespace {

constexpr int kTopMall = 4;

struct TierLevelRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    int tier_index = 0;
    JSON_FIELDS(tier_level, tier_index)
};

struct LevelItemRow {
    static constexpr std::string_view kTable = "LevelItemBuy";
    int index = 0;
    int tier_level = 0;
    int male_itemIndex = 0;
    int female_itemIndex = 0;
    JSON_FIELDS(index, tier_level, male_itemIndex, female_itemIndex)
};

const TierLevelRow* FindTierLevel(Account& account, int level) {
    return account.casino.tables.Find<TierLevelRow>([&](const auto& row) { return row.tier_level == level; });
}

int MallOf(int tierIndex) {
    // Tier indexes and the items' vipLevel pass through the same clamp, which makes them
    // comparable: 0 becomes mall 1 and 7 becomes mall 4.
    return std::clamp(tierIndex, 1, kTopMall);
}

void Grant(Account& account, const ItemRow& item) {
    account.State<Avatar>().ownedItems.push_back(item.itemIndex);
    account.Credit(Currency::Chips, item.rewardChip, "item");
    CountMission(account, {.first = ACHIEVEMENT_MISSION_FIRST_TYPE::MISSION_FIRST_TYPE_CHARACTER_ITEM,
                           .fourth = static_cast<int>(
                               MISSION_CHARACTER_ITEM_FOURTH_TYPE::MISSION_CHARACTER_ITEM_FOURTH_TYPE_BUY)});
}

// An item of the player's own mall brings the next tier level. Those of higher malls are not sold.
CLLSCharacterItemBuyAck Buy(Session& session, const CLLSCharacterItemBuyReq& request) {
    using Reply = CLLSCharacterItemBuyAck;
    using enum Reply::ResultType;
    Account& account = session.account();
    // A request must name exactly one item. An empty or longer list leaves the pointer null and is
    // refused below.
    const ItemRow* item =
        request.m_BuyItem.size() == 1 ? ItemRow::Find(session.casino.tables, request.m_BuyItem[0]) : nullptr;
    if (!item) return Refusal<Reply>(RET_CHARACTER_ITEM_BUY_ERR_INVALID);

    const Avatar& avatar = account.State<Avatar>();
    // A reference into the Profile state, so the increment below changes the stored tier.
    int& tier = account.State<Profile>().tier;
    const int mall = MallOf(FindTierLevel(account, tier)->tier_index);
    if (item->gender != avatar.gender) return Refusal<Reply>(RET_CHARACTER_ITEM_BUY_ERR_INVALID_CHARACTER);
    if (avatar.Owns(item->itemIndex)) return Refusal<Reply>(RET_CHARACTER_ITEM_BUY_ERR_ALREADY_HAVE_ITEM);
    if (!item->isBuy || MallOf(item->vipLevel) > mall)
        return Refusal<Reply>(RET_CHARACTER_ITEM_BUY_ERR_NOT_PURCHASE_ITEM);
    // The debit follows the other checks, so a refusal costs nothing, and precedes Grant, so
    // nothing is handed over unpaid.
    if (!account.Debit(Currency::Gems, item->price, "item"))
        return Refusal<Reply>(RET_CHARACTER_ITEM_BUY_ERR_NOT_ENOUGH_MONEY);

    Grant(account, *item);
    // For a player in mall 2, an item of mall 1 is sold but leaves the tier alone, while one of
    // mall 2 raises it by one. Without a row for tier + 1 the tier stays where it is.
    if (MallOf(item->vipLevel) == mall && FindTierLevel(account, tier + 1)) ++tier;
    Reply reply;
    reply.m_nTierLevel = tier;
    reply.m_iTotalPrice = item->price.ToInt64();
    reply.m_iRewardMoney = item->rewardChip.ToString();
    return reply;
}

void PresentLevelItem(const TutorialStageCompleted& event) {
    if (event.type != TUTORIAL_TYPE::eTUTORIAL_TYPE_LEVELITEM) return;
    Account& account = event.account;
    // The completed stage picks the row, which names one item for men and another for the rest.
    const auto* step =
        account.casino.tables.Find<LevelItemRow>([&](const auto& row) { return row.index == event.stage; });
    const bool isMan = GENDER{account.State<Avatar>().gender} == GENDER::MAN;
    const ItemRow& item =
        *ItemRow::Find(account.casino.tables, isMan ? step->male_itemIndex : step->female_itemIndex);
    Grant(account, item);

    int& tier = account.State<Profile>().tier;
    // The maximum keeps a player who is already further on from falling back: tier 5 with a step
    // of 3 stays 5.
    event.reply.m_nTierLevel = tier = std::max(tier, step->tier_level);
    event.reply.m_nRewardItemIndex = item.itemIndex;
    event.reply.m_iRewardMoney = item.rewardChip.ToString();
}

void SkipItemTutorials(const AccountSeasoned& event) {
    Tutorials& tutorials = event.account.State<Tutorials>();
    // The stages are written directly, without raising TutorialStageCompleted here, so
    // PresentLevelItem grants nothing for the skipped steps.
    tutorials.levelItem = Common::TUTORIAL_MAX_STAGE_LEVELITEM;
    tutorials.silverTier = Common::TUTORIAL_MAX_STAGE_SILVER_TIER;
}

const Handlers kMallHandlers{
    When<AccountSeasoned>(SkipItemTutorials),
    On<CLLSCharacterItemBuyReq>(Buy),
    When<TutorialStageCompleted>(PresentLevelItem),
};

}  // namespace
}  // namespace standin
