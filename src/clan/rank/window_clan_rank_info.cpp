/*
 * Shows the rank families with their steps and lights up the one the own clan is on. Init gathers
 * the widgets of each family; SetMyRank then turns the clan's rank into a family and a step
 * through the names of the enum values, and tells each family whether it is the one. The marking
 * hangs on SetDepth, so it is worked out anew whenever the window's depth is set.
 */
#include "clan/rank/window_clan_rank_info.h"

#include "clan/clan_common.h"
#include "clan/rank/window_clan_vorin_tier.h"
#include "framework/utils/colors.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/records/clan_records.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Alpha of a family the clan is not in, about 0.3.
constexpr float kDimmedGrade = 77.f / 255.f;
constexpr std::string_view kOwnGrade = "#F7F420FF";
constexpr std::string_view kOtherGrade = "#FFFFFFFF";

}  // namespace

WINDOW_Clan_RankInfo::RankObject::RankObject(Handle<Node> family)
    : MyRankLabel(family->Get("Label")),
      GradeBG(family->Get<Ux2DSprite>("Grade")),
      Effect(family->Get("Effect")),
      Light(family->Get("Light")) {
    // The labels are numbered from 1 and counted by the children of Grade, so families may differ
    // in their number of steps, but Grade must hold nothing besides these labels.
    const Handle<Node> grade = family->Get("Grade");
    for (int k = 1; k <= grade->childCount(); ++k)
        Grades.push_back(grade->Get<UxLabel>(Format("Label_{0}", k)));
}

void WINDOW_Clan_RankInfo::RankObject::RankActive(bool isactive, int rankindex) {
    MyRankLabel->SetActive(isactive);
    Effect->SetActive(isactive);
    Light->SetActive(isactive);
    GradeBG->set_alpha(isactive ? 1.f : kDimmedGrade);
    // The colours of the steps are left alone in a family that is not the clan's.
    if (!isactive) return;
    // rankindex counts from 1 and the vector from 0, so step 2 colours Grades[1]. A step of 0
    // colours none as the own one.
    for (size_t k = 0; k < Grades.size(); ++k)
        Utils::ChangeColor(Grades[k], static_cast<int>(k) + 1 == rankindex ? kOwnGrade : kOtherGrade);
}

void WINDOW_Clan_RankInfo::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // Registered here so that OnClickVorinVisit can open it by its key alone.
    window_vorintier = GUIController::instance()->RegistWindow<WINDOW_Clan_VorinTier>(
        "ui/windows/window_guild", "WINDOW_VorinTier", WINDOW_KEY::guild_vorin_tier);
    const Handle<Node> bg = node()->Get("Bg");
    for (int i = 1; i <= kFamilies; ++i) Ranks.emplace_back(bg->Get(Format("Rank/Rank{0}", i)));
    UI::Button::Attach(bg->Get("Rank/Rank6/BtnVisit"), {this, &WINDOW_Clan_RankInfo::OnClickVorinVisit},
                       UI::kCommonButton);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Clan_RankInfo::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_RankInfo::OnEscape}, UI::kCommonButton);
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_RANKINFO_TITLE));
    const Handle<UxLabel> message = bg->Get<UxLabel>("Label");
    message->set_text(Utils::GetTableText("CLAN_RANKINFO_MSG_1"));
    message->node()->Get<UxLabel>("Label2")->set_text(Utils::GetTableText("CLAN_RANKINFO_MSG_2"));
    for (int i = 1; i <= kFamilies; ++i)
        bg->Get<UxLabel>(Format("Rank/Rank{0}/Label", i))
            ->set_text(Utils::GetTableText("CLAN_RANKINFO_MYRANK"));
    bg->Get<UxLabel>("Rank/Rank6/BtnVisit/Label")
        ->set_text(Utils::GetTableText(Localize::GUILD_RANKINFO_BUTTON_VISIT));
}

void WINDOW_Clan_RankInfo::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    SetMyRank();
}

void WINDOW_Clan_RankInfo::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_RankInfo::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_RankInfo::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

// A step's name is its family and its number in the family, such as JADE_2. A rank off the steps marks no
// family.
void WINDOW_Clan_RankInfo::SetMyRank() {
    // Without a clan the rank is 0, which the range test below turns into no family.
    const int rank = ClanCommon::m_MyClanInfo ? ClanCommon::m_MyClanInfo->m_sRank : 0;
    int family = -1;
    int step = 0;
    if (rank >= 1 && rank < static_cast<int>(ClanCommon::eClan_Rank_Index::Max)) {
        const std::string name = EnumName(static_cast<ClanCommon::eClan_Rank_Index>(rank));
        // JADE_2 is cut at position 4 into JADE and 2. In a name without a bar, npos makes both
        // parts the whole name, and the step becomes 0 unless that reads as a number.
        const size_t bar = name.find('_');
        const auto type = ParseEnum<ClanCommon::eClan_Rank_Type>(name.substr(0, bar));
        // The type's value is used as an index into Ranks, so the enum has to follow the order of
        // the nodes Rank1 to Rank6, starting from 0.
        if (type) family = static_cast<int>(*type);
        step = TryParseInt(name.substr(bar + 1)).value_or(0);
    }
    // Goes through all families, so the mark of an earlier rank is put out as well.
    for (int i = 0; i < std::ssize(Ranks); ++i) Ranks[i].RankActive(i == family, i == family ? step : 0);
}

void WINDOW_Clan_RankInfo::OnClickVorinVisit() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::guild_vorin_tier);
}
