#pragma once

#include <vector>

#include "ui/window_base.h"

class Ux2DSprite;
class UxLabel;
class WINDOW_Clan_VorinTier;

// The six rank families and their steps, with the own clan's step marked, and the way to the top step's
// ranking.
class WINDOW_Clan_RankInfo final : public WINDOWBase {
public:
    // One family: its steps, and the marks that light up when the own clan is on one of them.
    struct RankObject {
        explicit RankObject(Handle<Node> family);
        void RankActive(bool isactive, int rankindex);

        Handle<Node> MyRankLabel;
        std::vector<Handle<UxLabel>> Grades;
        Handle<Ux2DSprite> GradeBG;
        Handle<Node> Effect;
        Handle<Node> Light;
    };

    static constexpr int kFamilies = 6;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void SetMyRank();
    void OnClickVorinVisit();

private:
    Handle<WINDOW_Clan_VorinTier> window_vorintier;
    std::vector<RankObject> Ranks;
};
