#pragma once

#include <array>

#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

class Ux2DSprite;
class UxLabel;

// A league's ranking, with a picker of the five classes. Nothing fills it: it shows its layout only.
class WINDOW_Clan_RankingList final : public WINDOWBase {
public:
    static constexpr int kClassButtons = 6;
    static constexpr float kDimmedClass = 80.f / 255.f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    // 0 for all the classes, then D, C, B, A and S.
    void OnButtonDown_SelectClass(int nClass);
    void OnButtonDown_Close();
    void OnButtonDown_Help() {}
    void OnButtonDown_ChangeClass() {}
    void OnButtonDown_Record() {}
    // The own clan's place: a medal for the first three, the number beyond.
    void SetRankIcon(int nRank);

private:
    Handle<UxLabel> m_lblRank;
    Handle<Ux2DSprite> m_sprRank;
    Handle<Ux2DSprite> m_sprClanClass;
    Handle<Ux2DSprite> m_sprClanSymbol;
    std::array<Handle<Node>, kClassButtons> m_goSelectClassType;
};

// A clan of a league.
class Scroll_Ranking final : public UI::ScrollItem {
public:
    bool IsInData(int) override { return true; }
    void Init(int index) override;
    void OnUpdateData() override {}
    void SetRankIcon(int nRank);

private:
    Handle<UxLabel> m_lblRank;
    Handle<Ux2DSprite> m_sprRank;
    Handle<UxLabel> m_lblTrophy;
    Handle<UxLabel> m_lblChangeRank;
    Handle<UxLabel> m_lblClanName;
    Handle<UxLabel> m_lblClanMemberCount;
    Handle<Ux2DSprite> m_sprClanClass;
    Handle<Ux2DSprite> m_sprClanSymbol;
};
