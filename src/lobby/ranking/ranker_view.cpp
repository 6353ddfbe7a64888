/*
 * Fills the shared part of a ranking entry, showing either chips or level according to the tab and
 * hiding the other group.
 */
#include "lobby/ranking/ranker_view.h"

#include "framework/utils/money.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "ui/widgets/tier_widgets.h"

void ShowRanker(Handle<Node> panel, const Ranker& ranker, RankingTab tab) {
    // The name is a player's own text; escaping keeps the label from reading it as markup.
    panel->Get<UxLabel>("Label_Name")->set_text(UxText::Escape(ranker.name));
    // The tier is captured by value, because the icon may be delivered after the ranker is gone.
    Utils::SetIcoBlueprint(panel->Get("IcoTier"), {NoOwner, [tier = ranker.tier](Handle<IcoTierInfo> icon) {
                                                       icon->SetData(tier);
                                                   }});

    const bool isByLevel = tab == RankingTab::Level;
    panel->Get("Chip")->SetActive(!isByLevel);
    panel->Get("Level")->SetActive(isByLevel);
    if (isByLevel) {
        // The cast drops the fraction, so 75.6 shows as 75 and 100 appears only for a full bar.
        const int percent = static_cast<int>(100 * Utils::CalculateExp(ranker.level, ranker.exp).endExpRate);
        panel->Get<UxLabel>("Level/Exp/Label")->set_text(Format("Lv.{0}", ranker.level));
        panel->Get<UxLabel>("Level/Exp/Label/LabelPercent")->set_text(Format("({0})%", percent));
    } else {
        const auto label = panel->Get<UxLabel>("Chip/Label");
        label->set_text(Utils::GetMoneyStringWithColor(label, ranker.chips, INCREASETYPE::CHIP_SHORT));
    }
}
