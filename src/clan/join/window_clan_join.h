#pragma once

#include <string>
#include <vector>

#include "net/records/clan_records.h"
#include "ui/window_base.h"

namespace UI {
class Button;
class Scroll;
}  // namespace UI
class UxInput;
class UxLabel;

// The clan screen of a player in no clan: the clans that a search finds, to join, to ask to join or to look
// at, and the ways to a new clan or to the player's own requests.
class WINDOW_Clan_Join final : public WINDOWBase {
public:
    // The last search's clans, for the life of the app; the rows read them.
    static std::vector<PGUILD_SMALL_INFO>& m_lstClanInfo();
    // Makes the window once; later calls give the same one.
    static Handle<WINDOW_Clan_Join> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void RecieveClanList(uint8_t bySearchType, uint8_t byClass, uint8_t byJoinType, bool bShowMaxMemberClan,
                         std::string strSearchName);
    void RefreshClanListInfo();

private:
    void OnClickSearch();
    void OnClickSearchCondition();
    void OnClickInviteRequest();
    void OnClickCreateClan();
    void OnClickLobby();
    Routine coRecieveInviteReqeustPacket();
    Routine coRecieveClanListPacket(uint8_t bySearchType, uint8_t byClass, uint8_t byJoinType,
                                    bool bShowMaxMemberClan, std::string strSearchName);

    Handle<UI::Button> m_btnSearchCondition;
    Handle<UxLabel> m_btnSearchConditionCaption;
    Handle<UI::Button> m_btnInviteRequest;
    Handle<UxLabel> m_lblInviteRequestCaption;
    Handle<UI::Button> m_btnCreateClan;
    Handle<UxLabel> m_lblCreateClanCaption;
    Handle<UI::Button> m_btnSearch;
    Handle<UxLabel> m_lblSearchCaption;
    Handle<UxInput> m_inputSearchClan;
    Handle<UI::Scroll> m_scrollClanInfo;
    Handle<Node> m_btnRanking;
};
