/*
 * Plays the celebrations for wins, bonuses and free spins over the slot machine. Play looks the
 * type up in a table that gives the sound, the scene and the way to play it, prepares that scene
 * and hands it to a routine that runs it through and takes the completion callback. Free spins
 * choose their scene by the slot's art and draw the count from digit sprites; the top tier also
 * keeps a flag and may offer to share the win.
 */
#include "slot/room/window_slot_win.h"

#include <algorithm>
#include <array>

#include "flow/content/content_pack_manager.h"
#include "framework/facebook/share_ui.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "model/define/slot_enums.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "ui/gui_controller.h"

namespace {

// Win counts the money up, TopWin adds the flag and the share offer, FreeSpins draws a number of
// spins, and Plain plays its node as it is.
enum class Routing { Win, TopWin, FreeSpins, Plain };

// One row of the table. Free spins leave the node empty because ShowFreeSpins picks it, and
// countSeconds matters only to the two win routings.
struct Celebration {
    Routing routing;
    std::string_view sound;
    std::string_view node{};
    float countSeconds = 0;
};

// By WIN_ANIMATION_TYPE.
constexpr std::array kCelebrations{
    Celebration{Routing::Win, "E_Slot_Com_Bigwin", "BigWin", 2.5f},
    Celebration{Routing::Win, "E_Slot_Com_Megawin", "MegaWin", 4.5f},
    Celebration{Routing::TopWin, "E_Slot_Com_Vorinwin", "VorinWin", 7.5f},
    Celebration{Routing::FreeSpins, "E_Slot_Com_Freespinstart"},
    Celebration{Routing::FreeSpins, "E_Slot_Com_Freespinstart"},
    Celebration{Routing::Win, "E_Slot_Com_Bonusbigwin", "BigBonus", 2.5f},
    Celebration{Routing::Win, "E_Slot_Com_Bonusmegawin", "MegaBonus", 4.5f},
    Celebration{Routing::TopWin, "E_Slot_Com_Bonusvorinwin", "VorinBonus", 7.5f},
    Celebration{Routing::Plain, "E_Slot_Com_Bonusenter", "Bonusgame"},
};

// Longer than the 7.5 seconds that both top tier rows spend on counting, so the count is done
// before this time is up.
constexpr float kTopTierSeconds = 9;
constexpr float kTopTierLeavingSeconds = 1.05f;

constexpr std::string_view kDigitsPack = "slot/common/atlases/big_win";
// The digit nodes go no further than three places, so larger counts are drawn as 999.
constexpr int kMostSpinsShown = 999;
// The nodes that draw a count of one, two and three digits.
constexpr std::array<std::string_view, 3> kCountNodes{"5", "10", "20"};

// Leaves exactly one child of the parent active, which also clears what an earlier celebration had
// shown there.
Handle<Node> ShowOnly(Handle<Node> parent, std::string_view name) {
    const Handle<Node> shown = parent->Get(name);
    for (const Handle<Node>& child : parent->children()) child->SetActive(child == shown);
    return shown;
}

// A count's node draws the first digit itself. Its children "0" and "1" draw the ones and the tens.
void DrawCount(Handle<Node> counts, int count, std::string_view spriteFormat) {
    // 25 has two digits, so node "10" is shown: it draws the 2 and its child "0" the 5. For 120,
    // node "20" draws the 1, child "1" the 2 and child "0" the 0. A negative count is drawn as 0.
    const std::string digits = ToText(std::clamp(count, 0, kMostSpinsShown));
    const Handle<Node> first = ShowOnly(counts, kCountNodes.at(digits.size() - 1));
    for (size_t i = 0; i < digits.size(); ++i) {
        const Handle<Node> place = i == 0 ? first : first->Get(ToText(digits.size() - 1 - i));
        place->GetComponent<Ux2DSprite>()->set_sprite2D(
            ContentPackManager::LoadAsset<Sprite>(kDigitsPack, Format(spriteFormat, digits[i])));
    }
}

// The prompt holds the animation back before it leaves. As a job, it lets go even if the window is closed.
void OfferShare(WIN_ANIMATION_TYPE type, const BigInteger& win, Handle<Animator> animator) {
    using enum FacebookHelper::ShareUI::ECONDITION;
    // Only the two top tier types get here, so whatever is not VORINWIN is the bonus.
    const auto condition = type == WIN_ANIMATION_TYPE::VORINWIN ? VORIN_WIN : VORIN_BONUS;
    const auto share = FacebookHelper::instance().pShareUI;
    share->SetLocalizeValue(win, 0, condition);
    Job::Make(share->EffectAnimationProcess(condition, animator, kTopTierSeconds, kTopTierLeavingSeconds));
}

}  // namespace

Handle<WINDOW_Slot_Win> WINDOW_Slot_Win::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Slot_Win>(
        "ui/windows/window_slot_win", "WINDOW_Slot_Win_n", WINDOW_KEY::slot_win);
}

// Opens the window, then plays by the table row of the type. The value is read as money or, for
// free spins, as their number.
void WINDOW_Slot_Win::Play(WIN_ANIMATION_TYPE type, const BigInteger& value, uint8_t slotId,
                           bool openfacebook, Action<> onComplete) {
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_win);
    WINDOWBase::OpenWindow();
    // The cast turns a negative type into a huge number, so one comparison covers both ends. For a
    // type outside the table nothing is played and onComplete is not run.
    if (static_cast<size_t>(type) >= kCelebrations.size()) return;

    const Celebration& kind = kCelebrations[static_cast<size_t>(type)];
    SoundController::instance()->PlaySFX(kind.sound);
    switch (kind.routing) {
        case Routing::Win:
            StartRoutine(PlayThrough(ShowWin(kind.node, value, kind.countSeconds), onComplete));
            break;
        case Routing::TopWin:
            StartRoutine(PlayTopTier(ShowWin(kind.node, value, kind.countSeconds), onComplete));
            if (openfacebook) OfferShare(type, value, node()->Get<Animator>(kind.node));
            break;
        case Routing::FreeSpins:
            StartRoutine(PlayThrough(
                ShowFreeSpins(value.ToInt(), slotId, type == WIN_ANIMATION_TYPE::FREESPIN_ADD), onComplete));
            break;
        case Routing::Plain: StartRoutine(PlayThrough(node()->Get(kind.node), onComplete)); break;
    }
}

// Picks the scene by the slot's art and by whether spins are added to a running round, then sets
// its number. The result is ready to be played.
Handle<Node> WINDOW_Slot_Win::ShowFreeSpins(int count, uint8_t slotId, bool isAdd) {
    const SLOT_FREE_SPIN_ART art = SlotRoomRules::Of(static_cast<SLOT_GAME_ID>(slotId)).freeSpinArt;
    if (art == SLOT_FREE_SPIN_ART::GOLD && isAdd) {
        const Handle<Node> scene = node()->Get("FreeSpins_add_Goldbonus");
        // This scene has ready-made numbers in place of digits: 8 shows node "5", 10 shows "10"
        // and anything above 10 shows "15".
        ShowOnly(scene->Get("Number/ani_mom"), count < 10 ? "5" : count == 10 ? "10" : "15");
        return scene;
    }
    const bool isEastern = art == SLOT_FREE_SPIN_ART::EASTERN;
    // The name is put together from parts, for example FreeSpins, FreeSpins_add or
    // FreeSpins_add_China, and has to match the nodes of the window. Gold art at the start of a
    // round uses plain FreeSpins.
    const Handle<Node> scene =
        node()->Get(Format("FreeSpins{0}{1}", isAdd ? "_add" : "", isEastern ? "_China" : ""));
    DrawCount(scene->Get("Number/ani_mom"), count, isEastern ? "Num_{0}" : "Slotwin_number_{0}");
    return scene;
}

// The flag is set only after PlayThrough has ended, so an onComplete that runs within it still
// finds the flag cleared.
Routine WINDOW_Slot_Win::PlayTopTier(Handle<Node> scene, Action<> onComplete) {
    IsShowVorinWinEffect = false;
    co_yield PlayThrough(scene, onComplete);
    IsShowVorinWinEffect = true;
}

// Moves the window sideways only: y and z go back to 0, and depth keeps its scale of 1.
void WINDOW_Slot_Win::SetPosition(float position, float scale) {
    node()->set_localPosition({position, 0, 0});
    node()->set_localScale({scale, scale, 1});
}

void WINDOW_Slot_Win::SetBackgroundAlpha(bool isVisible) {
    // Covers the three win scenes and not their bonus counterparts. Hiding leaves an alpha of
    // 0.01, not 0.
    for (const std::string_view tier : {"BigWin", "MegaWin", "VorinWin"})
        node()->Get(tier)->Get<UxWidget>("Effect/Black")->set_alpha(isVisible ? 1 : 0.01f);
}
