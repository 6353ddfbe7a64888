/*
 * Binds the widgets of a league ranking window and of its rows, and reacts to the class picker and
 * the close buttons. The window and the row share one helper that decides between a medal and a
 * printed number for a place. Init fills the handles, so it has to run before SetRankIcon or the
 * class picker is used. The two close buttons and the back key all end in the same request to the
 * GUI controller.
 */
#include "clan/rank/window_clan_ranking_list.h"

#include "flow/content/content_pack_manager.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

namespace {

// These are node names under PopClass/Bg, and their order is the class index given to
// OnButtonDown_SelectClass, so "S" is 5. The count has to match kClassButtons.
constexpr std::string_view kClassNames[] = {"All", "D", "C", "B", "A", "S"};

// A place's medal, or its number from the fourth on.
void ShowPlace(int nRank, Handle<UxLabel> label, Handle<Ux2DSprite> medal) {
    // The two tests are exact opposites, so one widget shows and the other hides: place 3 gives
    // the bronze medal, place 4 the text "4". A place below 1 would also land on the bronze, so
    // places count from 1.
    label->node()->SetActive(nRank > 3);
    medal->node()->SetActive(nRank < 4);
    if (nRank > 3) {
        label->set_text(std::to_string(nRank));
        return;
    }
    medal->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::ClanClass_UI, nRank == 1   ? "MGold50"
                                                          : nRank == 2 ? "MSilver50"
                                                                       : "MBronze50"));
}

}  // namespace

void WINDOW_Clan_RankingList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> mine = node()->Get("MyClass");
    m_lblRank = mine->Get<UxLabel>("Label_Rank");
    m_sprRank = mine->Get<Ux2DSprite>("Medal");
    const Handle<Node> badge =
        ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_clan", "SClanClass")
            ->Instantiate(mine->Get("SClanClass"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClanClass = badge->GetComponent<Ux2DSprite>();
    m_sprClanSymbol = badge->Get<Ux2DSprite>("Symbol");
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Clan_RankingList::OnButtonDown_Close},
                       UI::kCommonButton);
    const Handle<Node> picker = node()->Get("PopClass/Bg");
    UI::Button::Attach(picker->Get("BtnClose"), {this, &WINDOW_Clan_RankingList::OnButtonDown_Close},
                       UI::kCommonButton);
    for (int i = 0; i < kClassButtons; ++i) {
        m_goSelectClassType[i] = picker->Get(kClassNames[i]);
        // The index is captured by value, so each button keeps its own class after the loop has
        // moved on.
        UI::Button::Attach(m_goSelectClassType[i], {this, [this, i] { OnButtonDown_SelectClass(i); }},
                           UI::kCommonButton);
    }
}

void WINDOW_Clan_RankingList::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_RankingList::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_RankingList::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_RankingList::OnButtonDown_SelectClass(int nClass) {
    // Goes over all the buttons so that the former choice dims again. With nClass 2, "C" gets
    // alpha 1 and the other five 80/255, about 0.31.
    for (int i = 0; i < kClassButtons; ++i)
        if (const auto sprite = m_goSelectClassType[i]->GetComponent<Ux2DSprite>())
            sprite->set_alpha(i == nClass ? 1.f : kDimmedClass);
}

void WINDOW_Clan_RankingList::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_ranking_list);
}

void WINDOW_Clan_RankingList::SetRankIcon(int nRank) {
    ShowPlace(nRank, m_lblRank, m_sprRank);
}

// The index is not needed, as the handles depend on the row's node and not on the clan it shows.
void Scroll_Ranking::Init(int) {
    m_lblRank = node()->Get<UxLabel>("Label_Rank");
    m_sprRank = node()->Get<Ux2DSprite>("Medal");
    m_lblTrophy = node()->Get<UxLabel>("Trophy/Label");
    m_lblChangeRank = node()->Get<UxLabel>("Label_Change");
    m_lblClanName = node()->Get<UxLabel>("Label_Name");
    m_lblClanMemberCount = node()->Get<UxLabel>("Member/Label");
    const Handle<Node> badge =
        ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_clan", "SClanClass")
            ->Instantiate(node()->Get("SClanClass"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClanClass = badge->GetComponent<Ux2DSprite>();
    m_sprClanSymbol = badge->Get<Ux2DSprite>("Symbol");
}

void Scroll_Ranking::SetRankIcon(int nRank) {
    ShowPlace(nRank, m_lblRank, m_sprRank);
}
