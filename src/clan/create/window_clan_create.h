#pragma once

#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/routine.h"
#include "ui/window_base.h"

namespace UI {
class Button;
}
class Ux2DSprite;
class UxInput;
class UxLabel;
class WINDOW_Clan_Symbol;

// Founding a clan for 100 gems: its name, symbol, who may join and the lowest level. The name is checked
// here before anything is sent; the gems go only once the server has founded it.
class WINDOW_Clan_Create final : public WINDOWBase {
public:
    // What a clan name can hold, in UTF-16 units.
    static constexpr int kNameLimit = 20;
    static constexpr int kNameLeast = 2;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void UpdateSelectedSymbol(int nSymbolIndex);
    void UpdateCreateButtonState(BigInteger gem);

    void OnButtonDown_Close();
    void OnButtonDown_Create();
    void OnButtonDown_ChangeSymbol();
    void OnButtonDown_TypeLeft();
    void OnButtonDown_TypeRight();
    void OnButtonDown_LevelLeft();
    void OnButtonDown_LevelRight();
    void OnButtonDown_TypeHelp();
    void OnButtonDown_LevelHelp();
    void OnButtonDown_HideHelp();

    int conditionType() const { return m_nCreateConditionType; }
    int conditionLevel() const { return m_nCreateConditionLevel; }

private:
    Routine coSendReceiveCreatePacket(std::string name);
    void ShowConditions();

    int m_nCreateConditionType = 1;
    int m_nCreateConditionLevel = 0;
    int m_nCreateConditionTypeNum = 3;
    int m_nCreateConditionLevelNum = 5;
    // The symbol that the window shows, which is the one that goes.
    int m_nShownSymbol = 0;

    Handle<UxInput> m_inputClanName;
    Handle<Ux2DSprite> m_sprSymbol;
    Handle<WINDOW_Clan_Symbol> m_windowSymbol;
    Handle<UI::Button> m_btnCreate;
    Handle<UxLabel> m_lblConditionType;
    Handle<UxLabel> m_lblConditionLevel;
    Handle<Node> m_lblConditionTypeHelp;
    Handle<Node> m_lblConditionLevelHelp;
};
