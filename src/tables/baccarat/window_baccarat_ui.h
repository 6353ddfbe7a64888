#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/game/fwd.h"
#include "net/records/player_records.h"
#include "platform/core/big_integer.h"
#include "platform/core/color.h"
#include "platform/core/routine.h"
#include "tables/baccarat/roads/road_boards.h"
#include "ui/window_base.h"

class BaccaratTableManager;
class BubbleLike;
class EmoticonChatManager;
class UxLabel;
class UxTexture;
class UxTweenAlpha;
class UxTweenScale;
class Ux2DSprite;
class WINDOW_Chat;
class WINDOW_Emoticon;
class WINDOW_LevelUp;
class WINDOW_OtherPlayers;
namespace UI {
class Button;
}
struct CHARACTER_INFO;
struct LevelTable;
class TempEnterBaccaratRoomBr;
class TempLeaveBJRoomBr;
class TempUserLevelUp;

// The screen of a baccarat room, around its three tables: the table in focus with its roads, counts, name,
// state and timer, the two others as strips with their own, the player's seat, the member count, rebet and
// clear, and the zoomed board. A tap on a strip brings its table into focus. Tables are numbered 1 (top)
// to 3.
class WINDOW_BaccaratUI final : public WINDOWBase {
public:
    static Handle<WINDOW_BaccaratUI> Regist();
    enum class BACCARAT_TABLE_GAME_STATE : int {
        WAIT = 0,
        BETTING = 1,
        PLAY = 2,
        SQUEEZE_START = 3,
        SQUEEZE_END = 4,
        SHUFFLE = 5,
        RESULT = 6,
        LEVELUP = 7
    };
    using BACCARAT_TABLE_INFO_NUM = BaccaratRoadBoards::BACCARAT_TABLE_INFO_NUM;
    static constexpr int kTables = 3;

    // A table's time bar: it fills as the time runs out, and stays empty while the cards are out.
    class BaccaratTimer final : public Component {
    public:
        void Init(std::string name);
        void Set(float mTime, float cTime, BACCARAT_TABLE_GAME_STATE gState, Action<> callback);
        // Takes over another bar's time, in the colour of table `type`.
        void Set(const BaccaratTimer& bT, BACCARAT_TABLE_INFO_NUM type, BACCARAT_TABLE_GAME_STATE gState,
                 bool bStart);
        void StopTimer();

        Handle<Ux2DSprite> _timer_slider;
        float maxTime = 0;
        float curTime = 0;
        BACCARAT_TABLE_GAME_STATE gameState = BACCARAT_TABLE_GAME_STATE::WAIT;
        Action<> endCallback;
        std::string timeName;
        // What the zoomed board reads of the focus table's bar.
        Ref<::BaccaratTimer> shared = New<::BaccaratTimer>();

    private:
        Routine RefreshValue();
        void Publish();
    };

    // The hostess's level-up bubble over a strip: it pops with the table's flash and goes 2 s later.
    class NaliaLevelUP final : public Component {
    public:
        void Set();
        Routine EscapeNaliaBubble();

        Handle<UxTweenAlpha> _alpha;
        Handle<UxTweenScale> _scale;
    };

    // Another player in the room.
    struct GAME_ROOM_MEMBER_Custom {
        Ref<GAME_ROOM_MEMBER> playerInfo;
        int drinkSec = -1;
        int16_t drinkSort = -1;
        GAME_ROOM_MEMBER_Custom() = default;
        explicit GAME_ROOM_MEMBER_Custom(const GAME_ROOM_MEMBER& member);
    };
    struct EnterGameUserInfo {
        bool bEnter = false;
        GAME_ROOM_MEMBER member;
    };
    // A like or a drink that waits for its bubble. Kept as a record, so that any nickname survives it.
    struct LikeSender {
        int64_t usn = 0;
        std::string name;  // "-" for a drink to everyone
        bool isDrink = false;
        int drinkNo = -1;  // -1 for a like
        bool toEveryone = false;
    };

    Action<uint8_t> onEvent_ChangeTable;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override {}

    Handle<Node> mainTableObj() const { return _transMainTable; }
    void Notify(Handle<BaccaratTableManager> notify);
    void RebetActive(bool value);
    void ClearActive(bool value);
    // After a rebet: the clear button, which stands where the rebet button stood, presses nothing for a
    // moment, so that the second tap of a double tap on rebet does not take the bets just laid straight back.
    void ClearInPlaceOfRebet();
    void BtnPlayActive(bool) {}
    void ChangeEmoticon(int type);
    Vector3 GetEmoticonPosition(int table);
    bool IsOntheMainRoadMark(Vector2 point) const;

    void OnButtonDown_MyProfile();
    void OpenMyProfile(Ref<USER_PROFILE_INFO> info);
    void OnButtonDown_OpenPlayerList();
    void OnButtonDown_MainTableZoomIn();
    void OnButtonDown_MainTableZoomOut();

    // The swap, the state display, the timers and the level-up.
    void OnButtonDown_FocusTable(BACCARAT_TABLE_INFO_NUM tableindex, bool drawAll);
    void SetBGColor(BACCARAT_TABLE_INFO_NUM tableindex);
    void SetGameState(BACCARAT_TABLE_GAME_STATE gameState, BACCARAT_TABLE_INFO_NUM tableIndex,
                      bool bShowLvState, bool bBet);
    void SetGameTimer(float maxTime, float spareTime, BACCARAT_TABLE_INFO_NUM tableIndex,
                      BACCARAT_TABLE_GAME_STATE gameState, Action<> callback = nullptr);
    static std::string GetGameStateString(BACCARAT_TABLE_GAME_STATE state);
    void DisableStateEffect();
    void ResetTween(Handle<UxTweenScale> scale, Handle<UxTweenAlpha> alpha, int table);
    // The crossed levels are those above the player's level, or `levels` where the caller knows better.
    void OnEventLevelUp(Ref<TempUserLevelUp> packet, Action<BigInteger> eachCallback, Action<> endCallback,
                        std::optional<std::vector<Ref<LevelTable>>> levels = std::nullopt);
    void LevelUpClose(bool bRewardedItem, int64_t addExp);
    void AccountLevelupRewardEffect(bool bChip, const BigInteger& reward, BACCARAT_TABLE_INFO_NUM table,
                                    int64_t addExp);

    // The roads, which the boards draw.
    void DrawNewMarker(uint8_t byResultType, int tableIndex) {
        boards_->DrawNewMarker(byResultType, tableIndex);
    }
    void ResetTable(int table, bool bRemoveData) { boards_->ResetTable(table, bRemoveData); }
    uint8_t GetMainTableNum() const { return static_cast<uint8_t>(_mainTable_Info_Number - 1); }
    int mainTableNumber() const { return _mainTable_Info_Number; }
    Handle<BaccaratRoadBoards> boards() const { return boards_; }
    Handle<Baccarat_ZoomTable> zoomInTable() const { return boards_ ? boards_->zoomTable() : nullptr; }
    bool bTableZoomIn() const { return boards_ && boards_->bTableZoomIn; }

    // Who is in the room.
    void EnterBaccaratRoomBr(const TempEnterBaccaratRoomBr& snapshot);
    void OnLeaveGameRoomBr(const TempLeaveBJRoomBr& snapshot);
    void SetPlayerCount();
    void SetMyCharater(const CHARACTER_INFO& info);
    Routine ClearTableEmoticon(int table);
    GAME_ROOM_MEMBER_Custom* GetUserInfo(int64_t usn);
    int GetUserInfoIndex(int64_t usn) const;

    // The gestures of the room: emoticons over the tables, drinks and likes between the others and the
    // player.
    void CLGSEmoticonBr(const Ref<::CLGSEmoticonBr>& message);
    void CLGSDrinkBr(const Ref<CLGSServeDrinkBJRoomBr>& message);
    void CLGSLikeBr(const Ref<CLGSPushLikeBJRoomBr>& message);
    void CLGSCharacterUpdateBr(const Ref<CLGSUpdateCharacterInfoBr>& message);
    void CheckReceive();
    Handle<Node> CreateNewDrinkObject(Handle<Node> anchor, int64_t usn, int drinkNo, float lifeTime);
    // Shows at most 8 characters of a name, marked when cut.
    static std::string ShortName(std::string_view name);
    const std::vector<LikeSender>& likeSenders() const { return _likeSenderList; }

    Handle<BaccaratTimer> _mainBaccaratTimer;
    std::array<Handle<BaccaratTimer>, kTables> _baccaratTimer;
    std::vector<GAME_ROOM_MEMBER_Custom> playUserList;
    bool hasPlayUserList = false;
    bool bDrawing = false;
    int _mySection = 0;
    std::array<bool, kTables> _isbetting{};
    Handle<Node> _myEventTrans;
    std::vector<Handle<Node>> _mainTableEmoticonList;
    std::array<std::vector<Handle<Node>>, kTables> _otherTableEmoticonList;

    static constexpr Color LITE_BG_TINTCOLOR{179 / 255.0f, 179 / 255.0f, 179 / 255.0f, 1};
    static constexpr std::array<float, kTables> _mainTableY{125, -5, -135};

private:
    void LowerClearShield();
    void SetTableInfo();
    void SetRoomMember();
    void InitStateUI();
    void InitPlayerUI();
    void SetStatusEffect(Handle<Node> root, int tableindex);
    static void SetPanelDepth(Handle<Node> panel, int value);
    void AddButtonEvent(Handle<Node> button, Handle<BaccaratTableManager> notify, std::string funcName);
    Routine SwapFocusTable(BACCARAT_TABLE_INFO_NUM table, bool drawAll);
    void PlayEnterControll();
    // The room presence's subscriptions to the gesture broadcasts, and its emoticon lists.
    void InitNetworkListener();
    void InitEmoticon();
    void RemoveListener();
    void EnterUserControll();
    void ShowBubble(const LikeSender& entry);
    void OnBubbleAnswered();

    Handle<EmoticonChatManager> _emoticonChatMgr;
    Handle<WINDOW_LevelUp> _window_levelup;
    // The experience of the level-ups handed to the level-up window since it last closed: a window already
    // showing keeps the close action of its first level-up, which books them all.
    int64_t levelUpExp_ = 0;
    Handle<WINDOW_Chat> _window_chat;
    Handle<WINDOWBase> _window_dummy;
    Handle<WINDOW_Emoticon> _window_Emoticon;
    Handle<WINDOW_OtherPlayers> _window_otherPlayer;
    Handle<Node> _transBG, _transMainTable;
    Handle<Node> btnRebet, btnClear;
    Handle<Ux2DSprite> _mainTableBg;
    std::array<Handle<Ux2DSprite>, kTables> _lite_tableBg;
    std::array<Handle<Node>, kTables> _tableObjs;
    Handle<Node> _zoom;
    Handle<BaccaratRoadBoards> boards_;
    Handle<UxTweenAlpha> _wholeTableAlphaTweenIn;
    Handle<UxTweenAlpha> _wholeTableAlphaTweenOut;  // set up, never started
    int _mainTable_Info_Number = 1;
    int _emoticonDepth = 0;
    bool bOpendPlayerList = false;

    Handle<UxLabel> _userCount, _mainTable_Name, _mainTable_State;
    std::array<Handle<UxLabel>, kTables> _table_Name, _table_State;
    std::array<Handle<UxTweenScale>, kTables> _table_betting_tScale, _table_Play_tScale, _table_Result_tScale,
        _table_NaliaLvUp_tScale;
    std::array<Handle<UxTweenAlpha>, kTables> _table_betting_tAlpha, _table_Play_tAlpha, _table_Result_tAlpha,
        _table_NaliaLvUp_tAlpha, _table_effect_tAlpha;
    std::array<Handle<NaliaLevelUP>, kTables> _naliaLvUp;
    std::array<Handle<Node>, kTables> _table_Squeeze_btn;
    std::array<Handle<Node>, kTables> _bettingChipObj;

    std::vector<EnterGameUserInfo> enterUserInfoList;
    bool bUserEnterWorking = false;
    Handle<BubbleLike> _bubbleObj;
    std::vector<LikeSender> _likeSenderList;
    Handle<Node> _myTrans, _defaultImg;
    Handle<UxTexture> _myImg;
};
