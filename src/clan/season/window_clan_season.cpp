/*
 * Sets up three clan windows, for the end of a season, the ranking of a game and the result of a
 * game. Init does nearly all the work: it looks up the widgets and writes the fixed, localized
 * texts, while opening and closing go straight to the base class. The ranking window binds its
 * places through one slot type, whereas the result window keeps parallel arrays indexed by slot.
 * Portraits are loaded separately through a shared loader, and only after Init has bound the
 * textures.
 */
#include "clan/season/window_clan_season.h"

#include "clan/battle/clan_portrait.h"
#include "flow/content/content_pack_manager.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Needs nothing but the key, so button lambdas can call it without capturing the window. Each
// caller passes the fixed key of its own window, which has to be the one the window was opened
// under.
void Close(WINDOW_KEY key) {
    GUIController::instance()->CloseWindow(key);
}

}  // namespace

void WINDOW_Clan_End::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // Looked up from the window's node, as it lies beside Bg and not under it like the rest.
    m_goEffect = node()->Get("Fire_Works");
    const Handle<Node> bg = node()->Get("Bg");
    m_sprMedal = bg->Get<Ux2DSprite>("Medal");
    m_sprMedal4 = bg->Get<Ux2DSprite>("Medal4");
    m_goPrizeGroup1 = bg->Get("Prize1");
    m_goPrizeGroup2 = bg->Get("Prize2");
    // The third group is the Label_Not node, not a node named Prize3.
    m_goPrizeGroup3 = bg->Get("Label_Not");
    m_sprClass = bg->Get<Ux2DSprite>("ImgClass");
    m_lblContribution = bg->Get<UxLabel>("Label_Contribution");
    bg->Get<UxLabel>("Trophy/Label_Title")->set_text(Utils::GetTableText(Localize::CLAN_TROPHIES));
    bg->Get<UxLabel>("ClanPrize/Label_Title")->set_text(Utils::GetTableText(Localize::CLAN_CLAN_PRIZE));
    bg->Get<UxLabel>("Label_Contribution/BtnDetails/Label")
        ->set_text(Utils::GetTableText(Localize::CLASN_SHOW_DETAILS));
    bg->Get<UxLabel>("BgBtn/BtnOK/Label")->set_text(Utils::GetTableText(Localize::GUILD_SYMBOL_OK));
    bg->Get<UxLabel>("BgBtn/BtnClose/Label")->set_text(Utils::GetTableText(Localize::GUILD_BUTTON_CLOSE));
    // Only the back key closes it; its buttons have nothing to do yet.
    UI::Button::Attach(bg->Get("Label_Contribution/BtnDetails"), {this, [] {}}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnOK"), {this, [] {}}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnClose"), {this, [] {}}, UI::kCommonButton);
}

void WINDOW_Clan_End::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_End::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_End::OnEscape() {
    WINDOWBase::OnEscape();
    Close(WINDOW_KEY::clan_game_end);
}

// Binds one place of the ranking, with all paths relative to the node passed in, so the same code
// serves each place. It has to run before SetDataInfo and LoadPortraitImage, which use the handles
// without testing them.
void WINDOW_Clan_GameRanking::GameRankerUI::Init(Handle<Node> transform) {
    m_texturePortrait = transform->Get<UxTexture>("BgIMG/IMG");
    m_sprPortraitBlank = transform->Get("BgIMG/IMG_Blank");
    // The badge is a blueprint of its own, put under the slot's SClanClass node. Each slot makes
    // its own copy, and a second Init on the same slot would add another.
    const Handle<Node> badge =
        ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_clan", "SClanClass")
            ->Instantiate(transform->Get("SClanClass"));
    // Clears the scale and offset relative to the holder, so the layout's SClanClass node alone
    // decides where the badge sits and how large it is.
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClanClass = badge->GetComponent<Ux2DSprite>();
    m_sprClanSymbol = badge->Get<Ux2DSprite>("Symbol");
    m_sprTier = transform->Get<Ux2DSprite>("IcoTier");
    m_lblName = transform->Get<UxLabel>("Label_Name");
    m_lblWinChips = transform->Get<UxLabel>("Label_WinChips");
    // The place label is optional. A slot without it leaves m_lblRank empty, so code that writes
    // the place has to test the handle first.
    if (transform->Find("Rank/Label")) m_lblRank = transform->Get<UxLabel>("Rank/Label");
    m_sprBg = transform->Get<Ux2DSprite>("Bg");
}

void WINDOW_Clan_GameRanking::GameRankerUI::SetDataInfo() {
    m_sprBg->set_color({1, 1, 1, 1});
}

void WINDOW_Clan_GameRanking::GameRankerUI::LoadPortraitImage(const CHARACTER_INFO& info, int64_t usn) {
    LoadClanPortrait(info, usn, "", m_texturePortrait);
}

void WINDOW_Clan_GameRanking::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> ranking = node()->Get("Bg/Ranking");
    // The index fixes the role of a slot: 0 is the first place, which lies outside Panel, 1 to 3
    // match the Panel nodes of the same number, and 4 is the MyRank slot. Changing this order
    // would put data into the wrong slot.
    m_BattleRanker[0].Init(ranking->Get("FirstRank"));
    m_BattleRanker[1].Init(ranking->Get("Panel/1"));
    m_BattleRanker[2].Init(ranking->Get("Panel/2"));
    m_BattleRanker[3].Init(ranking->Get("Panel/3"));
    m_BattleRanker[4].Init(ranking->Get("Panel/MyRank"));
    UI::Button::Attach(ranking->Get("BtnClose"), {this, [] { Close(WINDOW_KEY::clan_game_ranking); }},
                       UI::kCommonButton);
    ranking->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_RANKING));
}

void WINDOW_Clan_GameRanking::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_GameRanking::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_GameRanking::OnEscape() {
    WINDOWBase::OnEscape();
    Close(WINDOW_KEY::clan_game_ranking);
}

void WINDOW_Clan_GameResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    // Slots below kWithPortrait lie under Bg123 and have a portrait, a user name and a caption;
    // the later ones lie directly under Bg with a name and winnings only. Node names count from 1,
    // so index 0 is Bg123/1. Code that loops over all kSlots may touch only m_lblClanName and
    // m_lblWinMoney in the later slots.
    for (int i = 0; i < kSlots; ++i) {
        if (i < kWithPortrait) {
            const Handle<Node> slot = bg->Get(Format("Bg123/{0}", i + 1));
            m_texturePortrait[i] = slot->Get<UxTexture>("BgIMG/IMG");
            m_sprPortraitBlank[i] = slot->Get("BgIMG/IMG_Blank");
            m_lblClanName[i] = slot->Get<UxLabel>("Label_Clan");
            m_lblUserName[i] = slot->Get<UxLabel>("Label_Member");
            m_lblWinMoney[i] = slot->Get<UxLabel>("Win");
            // The caption is a child of the Win label, so hiding the Win node hides both.
            m_lblWinMoneyTitle[i] = slot->Get<UxLabel>("Win/Label");
            m_lblWinMoneyTitle[i]->set_text(Utils::GetTableText(Localize::WIN_CHIPS));
        } else {
            const Handle<Node> slot = bg->Get(Format("{0}", i + 1));
            // In these slots the name label is one level deeper, at Label_Clan/Member, but it goes
            // into the same array, so callers need not tell the two layouts apart.
            m_lblClanName[i] = slot->Get<UxLabel>("Label_Clan/Member");
            m_lblWinMoney[i] = slot->Get<UxLabel>("Win");
        }
    }
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::CLAN_RESULT));
    bg->Get<UxLabel>("Label_Member")->set_text(Utils::GetTableText(Localize::CLAN_MY_RESULT));
    // Both outcomes get their text here, success and failure; Init does not choose between them.
    bg->Get<UxLabel>("Label_Challenger")->set_text(Utils::GetTableText(Localize::CLAN_NEW_RECORD_SUCCESS));
    bg->Get<UxLabel>("Label_Not")->set_text(Utils::GetTableText(Localize::CLAN_NEW_RECORD_FAIL));
    UI::Button::Attach(bg->Get("BtnClose"), {this, [] { Close(WINDOW_KEY::clan_game_result); }},
                       UI::kCommonButton);
}

void WINDOW_Clan_GameResult::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_GameResult::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_GameResult::OnEscape() {
    WINDOWBase::OnEscape();
    Close(WINDOW_KEY::clan_game_result);
}

// Takes the texture to fill instead of a slot index, so the caller picks the target. Only slots
// below kWithPortrait have a texture to pass.
void WINDOW_Clan_GameResult::LoadPortraitImage(const CHARACTER_INFO& info, int64_t usn,
                                               Handle<UxTexture> texture) {
    LoadClanPortrait(info, usn, "", texture);
}
