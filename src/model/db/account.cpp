/*
 * Copies the server's replies about the signed-in player into observable values, and derives a few
 * further values from them. The login reply comes first and sets bloginSuccess to false; the daily
 * info that follows sets it to true. The login also resets the reward notices in DB::Packet() and
 * moves the purchase tutorial on through DB::Game() and DB::Lobby(). The avatar and the sale
 * banners are built separately, from values that must already be in the section.
 */
#include "model/db/account.h"

#include <algorithm>
#include <array>

#include "avatar/character_renderer.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/web/web_texture_cache.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/web_records.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "platform/core/incidents.h"
#include "platform/core/text.h"

namespace {

// Turns the last completed stage into the step to show next: 0 gives NONE, 1 gives
// TUTO_TOUCH_BUTTON_BUY, 2 gives TUTO_NALIA_BENEFIT, and 3 or more gives TUTO_END.
void ResumeItemBuyTutorial(uint8_t completedStage) {
    using enum ITEM_BUY_TUTO_TYPE;
    constexpr std::array kNextSteps{NONE, TUTO_TOUCH_BUTTON_BUY, TUTO_NALIA_BENEFIT};
    // The stage is a byte from the server, so it is checked against the array's size before it is
    // used as an index.
    const ITEM_BUY_TUTO_TYPE step =
        completedStage < kNextSteps.size() ? kNextSteps[completedStage] : TUTO_END;
    // NONE and TUTO_END both mean that no tutorial is running, so the flag is true for completed
    // stages 1 and 2 alone.
    DB::Game().isItemBuyTuto.set_value(step != NONE && step != TUTO_END);
    DB::Lobby().itemBuyTutoStage.set_value(step);
}

// The service lists a sale for as long as it runs; one that sells a product this account has bought once, and
// may not buy again, is offered by no window.
bool SellsAProductBoughtOnce(const Web_EventShopList_JsonWebData& banner,
                             const std::vector<std::string>& bought) {
    return std::ranges::any_of(std::array{banner.ProductId1, banner.ProductId2, banner.AddOnProductId},
                               [&](const std::string& product) {
                                   // A banner may leave ProductId2 or AddOnProductId empty; an
                                   // empty id must not count as a match.
                                   return !product.empty() &&
                                          std::ranges::any_of(bought, [&](const std::string& each) {
                                              // Both sides are lowered, so "Pack_A" in the banner
                                              // matches "pack_a" among the purchases.
                                              return ToLower(each) == ToLower(product);
                                          });
                               });
}

// ProductId2 is optional and not looked at. The add-on's picture and product are required only
// when AddOn is 1; with AddOn 0 they may both be empty.
bool IsComplete(const Web_EventShopList_JsonWebData& banner) {
    if (banner.ImgLink.empty() || banner.ProductId1.empty()) return false;
    return banner.AddOn != 1 || (!banner.AddOnImgLink.empty() && !banner.AddOnProductId.empty());
}

}  // namespace

void AccountSection::SetValues(const CLLSLoginAck& ack) {
    nickname.set_value(ack.m_szNickName);
    usn.set_value(ack.m_usn);
    level.set_value(ack.m_sLevel);
    balance.set_value(BigInteger::Parse(ack.m_iMoney));
    // The servers paid the all-in rescue, the special bonus and a lesson's reward as they told of them, so
    // this balance holds them already: a notice that the mascot has still to show, or a reward kept for her
    // step, from before this login would pay one a second time.
    PacketSection& packet = DB::Packet();
    packet.clgsSlotPayAllInRewardNT.set_value(nullptr);
    packet.clgSSpecialBonusNt.set_value(nullptr);
    packet.clgSSpecialBonusNtCheck.set_value(false);
    packet.tutorialRewardRQ.set_value(nullptr);
    comp.set_value(BigInteger::Parse(ack.m_iComp));
    gem.set_value(ack.m_iGem);
    encryptKey.set_value(ack.m_szEncryptKey);
    isFacebookReward.set_value(ack.m_bIsFaceBookReward);
    notice.set_value(ack.m_szNotice);
    area.set_value(ack.m_szArea);
    exp.set_value(ack.m_iExp);
    cashPoint.set_value(ack.m_nTotalCashPoint);
    m_nTotalUseCash.set_value(ack.m_nTotalUseCash);
    m_cumulativePaymentBuffPercent.set_value(ack.m_cumulativePaymentBuffPercent);
    SlotMatchingIndex.set_value(ack.m_bySlotMatchingIndex);
    // Without a reward the server sends no text at all.
    updateRewardMoney.set_value(
        ack.m_iUpdateRewardMoney.empty() ? 0 : BigInteger::Parse(ack.m_iUpdateRewardMoney));
    // Writes to the game and lobby sections, not to this one.
    ResumeItemBuyTutorial(ack.m_bySilverTierTutorialCompletedStage);
    firstPurchase.set_value(true);
    gender.set_value(ack.m_byGender);
    race.set_value(ack.m_byRace);
    // Reads the balance stored above, so it must stay after that line: each login starts the day's
    // maximum again from the current balance.
    DailyMaxMoney.set_value(balance.value());
    // Stays false until the daily info arrives, so the values which that reply brings may still be
    // those of an earlier login.
    bloginSuccess.set_value(false);
}

void AccountSection::SetValues(const CLLSGetUserDailyInfoAck& ack) {
    adsNextTime.set_value(ack.m_tAdsNextTime);
    dailyBonus.set_value(ack.m_bDailyBonus);
    nextDailyBonusTime.set_value(ack.m_tNextDailyBonusTime);
    // The reply has no matching time of its own.
    nextSlotMatchingTime.set_value(ack.m_tNextDailyBonusTime);
    freeStoreBonusNextTime.set_value(ack.m_tFreeStoreBonusNextTime);
    tQuestResetNextTime.set_value(ack.m_tQuestResetNextTime);
    bloginSuccess.set_value(true);
    isMileageReward.set_value(ack.m_bDailyMileage);
    likeCount.set_value(ack.m_nLikeCount);
    drinkCount.set_value(ack.m_nDrinkCount);
    emoticonCount.set_value(ack.m_nEmoticonCount);
    isDailyGemReward.set_value(ack.m_bDailyGemReward);
    dailyGemRewardIndex.set_value(ack.m_byDailyGemRewardIndex);
    LastReviewRewardTime.set_value(ack.m_tLastReviewRewardTime);
    Debug::LogFormat("젬 보상 가능 여부 : {0}   젬 인덱스 : {1}", ack.m_bDailyGemReward,
                     ack.m_byDailyGemRewardIndex);
}

// Once the gender is set, characterInfos must hold a record too, because its value is dereferenced
// to dress the avatar.
void AccountSection::LoadCharacter() {
    const auto renderer = CharacterRenderer::instance();
    renderer->Init();
    // The renderer is initialised before this test, so that happens even for a player without an
    // avatar.
    if (gender.value() == 0 || renderer->Character) return;
    Debug::LogErrorFormat("Load - {0}02000{1}01", gender.value(), race.value());
    character.set_value(CharacterRenderer::MakeCharacter(gender.value(), race.value()));
    CharacterRenderer::Equip(character.value(), *characterInfos.value());
    renderer->Place(character.value());
    renderer->SetCharacterBG(gender.value());
    renderer->SetCharacter(character.value());
}

// Sets the lists to none rather than to empty ones. The flag is raised last, when the old rows are
// gone. friendRankingListInfos keeps its rows.
void AccountSection::ClearRankingList() {
    myRankInfo.Set(nullptr, false);
    rankWorldChipLeaderListInfos.set_list(nullptr);
    rankWorldLevelLeaderListInfos.set_list(nullptr);
    rankTierChipLeaderListInfos.set_list(nullptr);
    friendRankingListUpdate.set_value(true);
}

// The banners are taken by value because the routine is suspended between them and must own the
// vector until it ends. The list is cleared at the start and then grows one entry at a time, so a
// reader can meet it half filled.
Routine AccountSection::MakeEventPayList(std::vector<Ref<Web_EventShopList_JsonWebData>> banners) {
    eventPayList.Clear();
    for (const auto& banner : banners) {
        // The null test must come first, since the other two dereference the banner. The purchases
        // are read again for each banner, so a product bought during a wait also rules out the
        // later ones.
        if (!banner || !IsComplete(*banner) || SellsAProductBoughtOnce(*banner, onlyOnePackageList.items()))
            continue;
        const auto info = New<EVENT_SHOP_INFO>(EVENT_SHOP_INFO{*banner});
        co_yield Job::Make(WebTextureCache::instance()->GetTexture(info->ImgLink))->routine();
        // The link can be empty here, as IsComplete lets that pass when AddOn is not 1.
        co_yield Job::Make(WebTextureCache::instance()->GetTexture(info->AddOnImgLink))->routine();
        Debug::LogError("Add PayList AddOnImgLink = " + info->AddOnImgLink);
        Debug::LogError("Add PayList ImgLink = " + info->ImgLink);
        // Added only after both waits, which are taken in turn, so the entries keep the order of
        // the banners.
        eventPayList.Add(info);
    }
}
