#pragma once

#include <array>

#include "ui/window_base.h"

class Ux2DSprite;

// Fifteen clan symbols, one of them chosen. The choice stays with the window, so that whoever opened it
// reads it afterwards: the new clan's window, or the administration.
class WINDOW_Clan_Symbol final : public WINDOWBase {
public:
    static Handle<WINDOW_Clan_Symbol> Regist();
    static constexpr int kSymbolCount = 15;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    int RandomSymbolSelect();
    int GetSelectedSymbol() const { return m_nSelectedSymbol; }
    // A value that is no slot leaves the choice as it was. The marks follow at the next opening.
    void SetSelectedSymbol(int nSymbol);
    void UpdateSelectedSymbols(int nSelectedSymbol);

    void OnButtonDown_OK();
    void OnButtonDown_Close();

private:
    std::array<Handle<Ux2DSprite>, kSymbolCount> m_sprSymbols;
    std::array<Handle<Node>, kSymbolCount> m_goSelectedSymbols;
    int m_nSelectedSymbol = 0;
};
