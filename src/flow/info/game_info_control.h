#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/jobs/job.h"
#include "framework/singleton.h"
#include "model/define/guide_enums.h"
#include "net/records/fwd.h"
#include "platform/core/action_list.h"

class UxTexture;
struct VIPSHOP_ITEMINFO;

// Decides which guided step the mascot starts next and what her shop offers, and fetches profiles, the
// friend list and players' pictures. The tutorials' stages are read from the stored login reply.
class GameInfoControl final : public ComponentSingleton<GameInfoControl> {
public:
    using ShopItems = std::vector<Ref<VIPSHOP_ITEMINFO>>;

    static constexpr std::string_view OFFER_HOT = "HOT_OFFER";
    static constexpr std::string_view OFFER_VORIN = "VORIN_OFFER";
    static constexpr int LIMIT_LIFT_TIME_HOUR = 3600;
    static constexpr int LIMIT_HIDE_TIME_FIVE_MIN = 300;

    // The callback gets the player's choice.
    void NaliaPopupOpen(NALIA_POPUP_TYPE type, Action<bool> callback = nullptr);
    // The stored setting that is 0 once the pop-up has been shown, or with `subType` "_OK", confirmed.
    static std::string NaliaPopupKey(NALIA_POPUP_TYPE type, std::string_view subType = {});
    static bool IsNaliaPopupBeforeOpen(NALIA_POPUP_TYPE type, std::string_view subType = {});

    // Starts the next guided step that is due, if any. `type` asks for one that does not start by itself.
    bool NaliaConditionCheck(NALIA_POPUP_TYPE type, Action<bool> callback = nullptr);

    // Starts avatar creation, or the pop-up that leads to it, for a player who has no avatar.
    bool CheckCreateCharacter(NALIA_POPUP_TYPE type, Action<bool> callback = nullptr);
    // In a room, the callback hears false when the window closes, and onCharacterCreateInGame follows.
    void CharacterCreateTutorial(Action<bool> callback = nullptr);
    void OnCloseCharacterCreateInGame();
    static ActionList<>& onCharacterCreateInGame();

    // The mascot's shop. Each gives whether it opens; if not, the callback hears false at once. The first
    // stays silent when the player has the level for the tutorial but no item is due.
    bool ItemBuyTutorialCheck(Action<bool> callback = nullptr);
    bool BuyNaliaConditionCheck(Action<bool> callback = nullptr);
    bool OpenBuyNalia(bool isTuto, Action<bool> callback = nullptr);

    // Fills DB::Window().shopItemList with what the player can afford.
    static void BuyNaliaItemSetting(bool isPopupMall);
    // The designs of a tier (0 for the player's) that are not all owned. Unless `isShop`, only those that
    // the player can afford with a fifth to spare. The pop-up mall's come with their variants.
    static ShopItems GetMyTierShopItem(bool isPopupMall, int tierIndex = 0, bool isShop = false);

    // After an avatar item has been bought. `bAutoOn` presents it and puts it on.
    void BuyItemSuccess(int index, bool bAutoOn, bool isTierUp, Action<> callback = nullptr);
    void ItemBuyTierUp(bool isTierUp, Action<> callback = nullptr);
    void UpdateTopBarByTierUp(Action<> callback = nullptr);

    // The stored state of the two rotating offers. An `offer` is OFFER_HOT or OFFER_VORIN.
    static void initOfferPlayerPrefs();
    static std::string GetStrOffer_NUMBER(std::string_view offer);
    static std::string GetStrOffer_IS_PURCHASE(std::string_view offer);
    static std::string GetStrOffer_TIME(std::string_view offer);
    static std::string GetStrOffer_INFO(std::string_view offer);
    static int getLimitTime() { return LIMIT_LIFT_TIME_HOUR - LIMIT_HIDE_TIME_FIVE_MIN; }
    static int getMaxTime();
    static std::string_view getOfferName(int mode) { return mode == 1 ? OFFER_HOT : OFFER_VORIN; }
    // The mode; -1 for an unknown name.
    static int getOfferName(std::string_view offer);
    static void OfferNextNum(std::string_view offer);
    static bool OfferIsGameShow(std::string_view offer);
    static bool OfferCheckMini(std::string_view offer);
    static bool OfferIsShow(std::string_view offer);

    // These show the busy indicator and put the profile into DB::Server().userProfileInfo, whose subscriber
    // hides the indicator. There is no time limit.
    Routine GetMyProfileUserInfo();
    // DB::Window().useTypeOfProfile2 says whose; `usn` counts only for a friend's.
    Routine GetOtherProfileUserInfo(int64_t usn = 0);
    // The caller takes `onNotify` off userProfileInfo again when the profile comes; it goes when none does.
    void OpenFriendProfile(int64_t usn, Action<Ref<USER_PROFILE_INFO>> onNotify);

    // Refills the account's friends. It waits for the last page without a time limit.
    Routine GetFriendListInfo(Action<> callback = nullptr);
    // With `isMatching`, only those who can be asked into a couple's room.
    static std::vector<Ref<FRIEND_INFO>> GetFriendList(bool isAddSocial, bool isMatching = false);
    static void UpdateFriendAchievement();
    static void AchievementFriend(int type2, int count, bool bKeepValue);
    static void FBInviteFriend();

    // Shows `imgblank` until the player's avatar or social picture has arrived in `tex`, then `img`.
    // `objname` names the request, so that a recycled row replaces its own.
    static void LoadCharacterImg(const CHARACTER_INFO& info, int64_t usn, Handle<Node> imgblank,
                                 Handle<Node> img, Handle<UxTexture> tex, const std::string& objname);

private:
    bool CheckSlotTutorial(const Action<bool>& callback);
    bool CheckBlackjackTutorial(NALIA_POPUP_TYPE type, const Action<bool>& callback);
    bool CheckBaccaratTutorial(NALIA_POPUP_TYPE type, const Action<bool>& callback);
    bool CheckSilverTutorial(NALIA_POPUP_TYPE type, const Action<bool>& callback);
    bool CheckSocialInvitation(NALIA_POPUP_TYPE type, const Action<bool>& callback);

    Routine AskFriendProfile(int64_t usn, Action<Ref<USER_PROFILE_INFO>> onNotify);
    Routine BuyNaliaShow(Action<bool> callback);
    void OnBuyNaliaEnd(const Action<bool>& callback);
    static Routine FileFriendList();

    Action<bool> bCharacterCreateCallBack;
    Ref<Job> friendListFiling_;
};
