/*
 * Shows the player's new tier level in one of two windows, chosen by whether that level begins
 * another tier. The shared base fills the cards, the title and the benefits, then waits for the
 * button, which closes the window; the derived classes supply the name to use and add their own
 * picture or second card. Everything is read from the current tier index, so that must already be
 * raised when Open is called. The choice about sharing is stored on closing.
 */
#include "hud/window_tier_up.h"

#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "platform/core/format.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

// One pack holds both windows; the name given at registration picks between them.
constexpr std::string_view kPack = "ui/windows/window_gradeup";
constexpr const char* FACEBOOK_SHARE_FLAGE_TIER_KEY = "FACEBOOK_SHARE_FLAGE_TIER_KEY";
constexpr int kFirstSharedGrade = 20;
constexpr float kTutorialSeconds = 15;

// A setting for the tier's picture, the grander the higher the tier. The names are not those of the tiers.
struct Group {
    // The name of a node under Bg/Tier, so it has to match the scene exactly.
    std::string_view name;
    // The node's children show the picture as well, not just the node itself.
    bool repeatsPicture = false;
};

// Takes the index of the tier, not the player's tier level. 6 and 7 share a setting, as do 9 and
// 10; whatever has no case, such as 3 or 11, gets Bronze.
Group GroupOf(int tierIndex) {
    switch (tierIndex) {
        case 4: return {"Pearl"};
        case 5: return {"Emerald"};
        case 6:
        case 7: return {"Sapphire", true};
        case 8: return {"Platinum"};
        case 9:
        case 10: return {"Diamond", true};
        default: return {"Bronze"};
    }
}

}  // namespace

Handle<WINDOWBase> WINDOWBase_TierRise::Open() {
    const auto gui = GUIController::instance();
    // The test is on the level already reached. Each window has its own key, so the two are
    // registered independently.
    if (Utils::IsTierUP(Utils::getMyTierIndex())) {
        gui->RegistWindow<WINDOW_TierUp>(kPack, "WINDOW_TierUp", WINDOW_KEY::tier_up);
        return gui->OpenWindow(WINDOW_KEY::tier_up);
    }
    gui->RegistWindow<WINDOW_GradeUp>(kPack, "WINDOW_GradeUp", WINDOW_KEY::tier_level_up);
    return gui->OpenWindow(WINDOW_KEY::tier_level_up);
}

void WINDOWBase_TierRise::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    AddCard("Bg/Contents/TierCard");
    WINDOWBase_Collect::Init(key, parent, sortingLayerName);
    AttachControls(node()->Get("Bg/BtnOK"), node()->Get("Bg/Contents/Facebook"),
                   FACEBOOK_SHARE_FLAGE_TIER_KEY);
}

// The card arrives through a callback, and cards_ holds only those that have arrived; OpenWindow
// fills just these.
void WINDOWBase_TierRise::AddCard(std::string_view holder) {
    Utils::SetCardblueprint(node()->Get(holder),
                            {this, [this](Handle<TierCardInfo> card) { cards_.push_back(card); }});
}

void WINDOWBase_TierRise::OpenWindow() {
    WINDOWBase_Collect::OpenWindow();
    --node()->Get<ParticleSystem>("Bg/BgEffect/Par")->sortingOrder;
    const int level = Utils::getMyTierIndex();
    for (const Handle<TierCardInfo>& card : cards_) card->SetData(level, false);
    // The table text is a pattern with a place for the name. NameOf makes the difference: the
    // tier's name for another tier, the short grade name within the same one.
    node()
        ->Get<UxLabel>("Bg/Label")
        ->set_text(Format(Utils::GetTableText(Localize::TIER_UP_POPUP_TITLE), NameOf(level)));
    // Without a description the two labels keep the text they had. A description needs at least
    // two entries.
    if (const auto benefits = Utils::GetTierUpDesc(level)) {
        node()->Get<UxLabel>("Bg/Contents/Label1")->set_text(benefits->at(0));
        node()->Get<UxLabel>("Bg/Contents/Label2")->set_text(benefits->at(1));
    }
    SetLocked(false);
    AwaitCollect();
}

void WINDOWBase_TierRise::CloseWindow() {
    WINDOWBase_Collect::CloseWindow();
    // Stored here, not in Collect, so the choice is kept whichever way the window is closed.
    StoreShareChoice();
}

WINDOWBase_Collect::Post WINDOWBase_TierRise::DescribePost() const {
    const int level = Utils::getMyTierIndex();
    // For another tier both parts are the tier's name; within a tier the second is the short grade
    // name.
    return {Utils::getTierName(level), NameOf(level)};
}

void WINDOW_TierUp::OpenWindow() {
    WINDOWBase_TierRise::OpenWindow();
    const Ref<TierInfo> tier = Utils::getTierInfo(Utils::getMyTierIndex());
    // The picture is looked up by the tier's English name, while the labels below use the name and
    // grade for the tier level.
    const Ref<Sprite> picture = Utils::getTierImage(tier->TierName_ENG);
    const Group group = GroupOf(tier->index);
    const Handle<Node> shown = node()->Get("Bg/Tier")->Get(group.name);
    // The window can be opened again for another tier, so the siblings are switched off as well as
    // the chosen setting on.
    for (const Handle<Node>& each : shown->parent()->children()) each->SetActive(each == shown);
    // The picture leaves its band empty for the name and the grade, as on a tier card.
    const int level = Utils::getMyTierIndex();
    node()->Get<UxLabel>("Bg/TierName")->set_text(Utils::getTierName(level));
    const auto grade = node()->Get<UxLabel>("Bg/TierLevel");
    grade->set_color(Utils::getTierColor(level));
    grade->set_text(Utils::getTierShotName(level));

    shown->GetComponent<Ux2DSprite>()->set_sprite2D(picture);
    if (!group.repeatsPicture) return;
    // Every direct child must carry a sprite, since each is given the picture without a check.
    for (const Handle<Node>& small : shown->children())
        small->GetComponent<Ux2DSprite>()->set_sprite2D(picture);
}

std::string WINDOW_TierUp::NameOf(int tierLevel) const {
    return Utils::getTierName(tierLevel);
}

void WINDOW_GradeUp::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    // This window has a second card on top. It is added before the base adds the shared one, and
    // the base's OpenWindow then fills both alike.
    AddCard("Bg/TierCard_Top/TierCard");
    WINDOWBase_TierRise::Init(key, parent, sortingLayerName);
}

void WINDOW_GradeUp::OpenWindow() {
    WINDOWBase_TierRise::OpenWindow();
    node()->Get<UxTweenRotation>("Bg/TierCard_Top")->Replay();
    // During the item tutorial the window does not wait for the player: OnEscape is called after
    // 15 seconds.
    if (DB::Game().isItemBuyTuto.value()) CallAfter(kTutorialSeconds, {this, &WINDOW_GradeUp::OnEscape});
}

std::string WINDOW_GradeUp::NameOf(int tierLevel) const {
    return Utils::getTierShotName(tierLevel);
}

bool WINDOW_GradeUp::IsWorthSharing() const {
    // Compares the tier level, not the tier: 19 is not offered for sharing, 20 and above are.
    return Utils::getMyTierIndex() >= kFirstSharedGrade;
}
