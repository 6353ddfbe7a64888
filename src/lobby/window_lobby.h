#pragma once

#include <deque>
#include <string>

#include "model/define/scene_enums.h"
#include "net/lobby/fwd.h"
#include "ui/window_base.h"

class LobbyJackpotTicker;
class Texture;
struct ClanMissionTable;
struct DownloadButtonInfo;
struct SlotButtonInfo;

namespace Define::StructValue {
class DownloadButtonBase;
class DownloadView;
}  // namespace Define::StructValue

// The hub from which everything else is reached. It is made once and kept: each lobby scene opens it again,
// so what opening subscribes, closing removes.
//
//     if (const auto lobby = WINDOW_LOBBY::Find()) lobby->RefreshUI();
class WINDOW_LOBBY final : public WINDOWBase {
public:
    // The types of web notices.
    static constexpr std::string_view TYPE_NORMAL = "normal";
    static constexpr std::string_view TYPE_GIFT = "gift";
    static constexpr std::string_view TYPE_LINK = "link";
    static constexpr int kLinkReadings = 3;  // after which a link is not shown again

    static Handle<WINDOW_LOBBY> Register();
    // Empty unless it is open.
    static Handle<WINDOW_LOBBY> Find();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnFrame() override;

    // Brings the badges and the games' buttons up to date.
    void RefreshUI();
    // The clan button's badge, for what the clan now holds.
    void CheckClanNotice();
    void CheckDailyGem();
    void ShowSlotUI();
    void CloseSlotUI();
    // Leads to the game that the mission asks for.
    void OpenClandMisstion(const Ref<ClanMissionTable>& missiondata);

    // Shows the first thing that is waiting for the player, and stops. Most of them call this again when
    // they close, and so the rest follows.
    void ShowLobby();

    // The reply keeps the model's mail current, and may open the list.
    void GetInBoxListReq(bool is_open_mail_ui);

    // Opens the web events' windows one after another, and then the sales. Each window calls EndEvent when
    // it closes.
    void ProcessEvent();
    void EndEvent();
    // For a sale window's close button: shows the next sale, or else closes that window.
    void ShowNextEventPopUp(WINDOW_KEY key);
    // Shows the sale at `index` or, past the last, a seasonal package. Says whether either is on its way.
    bool CheckEnabletoPackageProduct(int index);
    void OnEventPurchasedPackageItem() { _bOnePackagePurchasedJust = true; }

    // A fresh list of web events has been stored.
    static inline bool is_refresh_event = false;
    bool _bOnePackagePurchasedJust = false;

private:
    static constexpr std::string_view kAmbience = "B_Lobby_Com_Sub";

    // Empty while nothing is registered under that key.
    Handle<WINDOWBase> OpenThen(WINDOW_KEY key, Action<> onClose = nullptr);
    static void PlayClick();

    void RegisterSubWindows();
    void BindGames();
    void MakeGemBlueprint();
    void UpdateBotton_VIP();
    void CheckQuestComplate();
    void ShowNewMail();
    void DownloadButtonUpdate();
    static Ref<SlotButtonInfo> RecommendedSlot();

    void AttachButtons();
    void OnButtonDown_Slots();
    void OnButtonDown_EnterSlotNew(int gameNo, bool isPatched);
    void OnButtonDown_EnterSlotCouple(int gameNo, bool isPatched);
    void OnButtonDown_EnterTournament(int gameNo, bool isPatched);
    void OnButtonDown_EnterBlackjack();
    void OnButtonDown_EnterBaccarat(GameChannelButtonState state, int channel);
    void OnButtonDown_EnterHotSale();
    void OnButtonDown_MyProfile();
    void OpenMyProfile();
    void OnButtonDown_Ranking();
    void OnButtonDown_TodoList();
    void OnButtonDown_Friends();
    void OnButtonDown_SearchFriends();
    void OnButtonDown_CharacterScene();
    void OnButtonDown_CharacterShop();
    void OnButtonDown_Forum();
    void OnButtonDown_Clan();
    // The buddies who joined through the player's link, shown while the invite-friends event runs.
    void OnButtonClick_SocialBuddy();
    Routine RequestSocialList_Routine();
    Routine CheckSocialFriendInviteButton_Routine();

    void OnButtonDown_Inbox();
    void GetInBoxListAck(const Ref<CLLSGetInboxAck>& ack);
    void OnEventCloseInbox();

    void MakeEventBanner();
    void MakeEventButtons();
    void StartEvent(int idx);
    void OpenEvent(std::string_view type);
    void OnPackagePicture(WINDOW_KEY key, const Ref<Texture>& picture);
    void ShowMegaSpins();

    Action<> Resume() { return {this, &WINDOW_LOBBY::ShowLobby}; }
    void ExplainThenResume(std::string_view message);
    void EnterDirectly();
    bool ShowWhatIsDue();
    void Show_BuyTutorial();
    void ShowStarFriendGifts();
    bool ExplainReturn();
    void ExplainFailedEntry();
    bool OfferChips();
    bool WelcomeFirstFacebookLogin();
    bool CheckLevelReward();
    bool CheckTournamentReward();
    bool CheckSocialFriendEventPopup();
    void ShowPromotions();
    void SetBGMPlay();
    void ProcPurchase();
    Routine ConfirmPendingPurchase(std::string receipt);

    bool saveTemplate();
    Routine OpenTemplate();
    void CloseTemplate();

    static inline bool s_FIRST_SHOW_SOCIAL_FRIEND_EVENT = true;
    static inline bool is_package = false;  // the web events are over, and the sales come next

    Ref<Define::StructValue::DownloadView> recommendedView_;
    Ref<Define::StructValue::DownloadView> coupleView_;
    Ref<Define::StructValue::DownloadView> tournamentView_;
    Ref<Define::StructValue::DownloadButtonBase> baccaratView_;
    Ref<DownloadButtonInfo> baccaratInfo_;
    Handle<LobbyJackpotTicker> ticker_;
    Handle<Node> noticeGem_;
    Handle<Node> friendsAlarm_;
    Handle<Node> eventBanner_;
    Handle<Node> tree_bg;

    std::deque<int> QueEvent;
    int nextEventPayListIndex_ = 0;
    bool isMusicDue_ = true;
    // Whether the next inbox reply opens the list.
    bool Is_Open_Mail_UI = false;
    // Until when an ask by the inbox button awaits its reply. The reply may never come, or come while the
    // window is closed and cannot hear it: after the usual limit the button asks again.
    double inboxAskedUntil_ = 0;
};
