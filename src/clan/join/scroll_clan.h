#pragma once

#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;
namespace UI {
class Button;
}

// A clan found by a search: badge and symbol, name, members, ranking points, and the join button. A tap
// elsewhere on the row shows the clan.
class Scroll_Clan final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    void OnClickJoin();
    void OnClickShowClan();
    Routine coSendRecieveJoinPacket();
    void SetJoinCaption(const std::string& text);

    Handle<UxLabel> m_lblTrophyCount;
    Handle<UxLabel> m_lblClanName;
    Handle<UxLabel> m_lblClanMemeberCount;
    Handle<UxLabel> m_lblJoinCaption;
    Handle<UI::Button> m_btnJoin;
    Handle<UI::Button> m_btnShowClan;
    Handle<Ux2DSprite> m_sprClanClass;
    Handle<Ux2DSprite> m_sprClanSymbol;
};
