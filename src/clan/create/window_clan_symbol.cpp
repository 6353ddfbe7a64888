/*
 * Shows the symbols as a set of buttons and keeps the number of the chosen one. A tap runs
 * UpdateSelectedSymbols, which stores the number and moves the mark; the random draw and
 * SetSelectedSymbol store it without touching the marks. OnButtonDown_OK passes the number on to
 * the windows that use it, while closing passes nothing on.
 */
#include "clan/create/window_clan_symbol.h"

#include "clan/admin/window_clan_admin.h"
#include "clan/clan_common.h"
#include "clan/create/window_clan_create.h"
#include "framework/utils/texts.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

Handle<WINDOW_Clan_Symbol> WINDOW_Clan_Symbol::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_Symbol>(
        "ui/windows/window_clan", "WINDOW_Symbol", WINDOW_KEY::clan_symbol);
}

void WINDOW_Clan_Symbol::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_Symbol::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnOK"), {this, &WINDOW_Clan_Symbol::OnButtonDown_OK},
                       UI::kCommonButton);
    for (int i = 0; i < kSymbolCount; ++i) {
        // The nodes are numbered from 1 and the symbols from 0, so symbol 0 sits on Symbol/1 and
        // symbol 14 on Symbol/15. The lambda below copies i, which gives each button its own
        // number.
        const Handle<Node> slot = bg->Get(Format("Symbol/{0}", i + 1));
        m_sprSymbols[i] = slot->GetComponent<Ux2DSprite>();
        m_goSelectedSymbols[i] = slot->Get("Select");
        m_sprSymbols[i]->set_sprite2D(ClanCommon::GetClanSymbolSprite(i));
        UI::Button::Attach(slot, {this, [this, i] { UpdateSelectedSymbols(i); }}, UI::kCommonButton);
    }
}

void WINDOW_Clan_Symbol::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Draws the marks again, since the number may have been changed while the window was closed.
    UpdateSelectedSymbols(m_nSelectedSymbol);
}

void WINDOW_Clan_Symbol::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_Symbol::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

int WINDOW_Clan_Symbol::RandomSymbolSelect() {
    m_nSelectedSymbol = Random::Range(0, kSymbolCount);
    return m_nSelectedSymbol;
}

void WINDOW_Clan_Symbol::SetSelectedSymbol(int nSymbol) {
    if (nSymbol >= 0 && nSymbol < kSymbolCount) m_nSelectedSymbol = nSymbol;
}

void WINDOW_Clan_Symbol::UpdateSelectedSymbols(int nSelectedSymbol) {
    m_nSelectedSymbol = nSelectedSymbol;
    for (int i = 0; i < kSymbolCount; ++i) m_goSelectedSymbols[i]->SetActive(i == nSelectedSymbol);
}

// Looks up both users of the symbol and tells each one that is found, because this window does not
// record who opened it.
void WINDOW_Clan_Symbol::OnButtonDown_OK() {
    const auto gui = GUIController::instance();
    if (const auto create = gui->GetWindow<WINDOW_Clan_Create>(WINDOW_KEY::clan_create))
        create->UpdateSelectedSymbol(m_nSelectedSymbol);
    if (const auto admin = gui->GetWindow<WINDOW_Clan_Admin>(WINDOW_KEY::clan_admin))
        admin->UpdateSelectedSymbol(m_nSelectedSymbol);
    gui->CloseWindow(WINDOW_KEY::clan_symbol);
}

void WINDOW_Clan_Symbol::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_symbol);
}
