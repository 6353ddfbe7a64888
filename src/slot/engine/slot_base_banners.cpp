/*
 * Builds two banners as inactive nodes under the celebration window, then fills and shows them
 * later. The init methods load the blueprints and keep the node and sprite handles on the slot, so
 * they must run before the methods that use those handles. One path copies symbol pictures into
 * the free-spin notice. The other is a routine that blocks the window, swaps music for a sound
 * effect, shows the banner for a fixed time and puts the room back.
 */
#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/sorting.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/slot_base.h"
#include "slot/room/window_slot_win.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

// The notice of a symbol change and the all-win banner. Both lodge in the room's celebration window.
namespace {

constexpr std::string_view kCommonPack = "slot/common/blueprints";
constexpr float kAllWinSeconds = 5.5f;

// Returns null when the blueprint can't be loaded, so callers test the handle before they use it.
// The node starts inactive and stays unseen until someone activates it.
Handle<Node> MakeHidden(std::string_view pack, std::string_view name, Handle<WINDOWBase> window,
                        Vector3 position = {}) {
    const Ref<Blueprint> blueprint = ContentPackManager::LoadAsset<Blueprint>(pack, name);
    if (!blueprint) return nullptr;
    const Handle<Node> node = blueprint->InstantiateInactive(window->node());
    node->set_localPosition(position);
    node->set_localScale({1, 1, 1});
    return node;
}

// The first reel may lack the symbol, and then there is nothing to copy.
void CopyPicture(Handle<Ux2DSprite> from, Handle<Ux2DSprite> to) {
    if (!from || !to) return;
    to->set_sprite2D(from->sprite2D());
    to->set_material(from->material());
    to->MakePixelPerfect();
}

}  // namespace

Handle<WINDOWBase> SlotBase::CelebrationWindow() {
    return WINDOW_Slot_Win::Regist();
}

void SlotBase::InitFreeSpinSymbolChangeEffect() {
    // A machine with its own notice takes it from the pack named after its game id; the others
    // share the common one.
    const std::string pack = MachineRules::HasOwnSymbolChangeNotice(GAME_ID)
                                 ? ContentPackNames::Blueprint(GAME_ID)
                                 : std::string(kCommonPack);
    _window_slot_freespin = MakeHidden(pack, _freeSpinSymbolChangeEffect, CelebrationWindow());
    if (!_window_slot_freespin) return;

    // Hands back the picture even when nothing was copied, so the handle is kept and the
    // blueprint's own sprite remains in place.
    const auto scatterPicture = [&](std::string_view path) {
        const auto picture = _window_slot_freespin->Get<Ux2DSprite>(path);
        CopyPicture(GetSymbolDefaultUx2DSprite(SCATTER()), picture);
        return picture;
    };
    _freespin_add_scatter = scatterPicture("root/add/scatter");
    // The high pictures start out with the scatter too; PrepareFreeSpinSymbolChangeNotice later
    // replaces their sprite with the symbol in _changeSymbolNo.
    _freespin_add_high = scatterPicture("root/add/high");
    _freespin_scatter = scatterPicture("root/default/scatter_default");
    _freespin_high = scatterPicture("root/default/high_default");
    _freespin_add_scatter->set_depth(1);
    _freespin_add_high->set_depth(1);
}

// Swaps the sprite alone: material and size stay as the init method left them. Without a symbol on
// the first reel the earlier sprite stays.
void SlotBase::PrepareFreeSpinSymbolChangeNotice() {
    const Handle<Ux2DSprite> symbol = GetSymbolDefaultUx2DSprite(_changeSymbolNo);
    for (const Handle<Ux2DSprite>& picture : {_freespin_add_high, _freespin_high}) {
        if (symbol && picture) picture->set_sprite2D(symbol->sprite2D());
    }
}

void SlotBase::InitAllWinWindow() {
    const Handle<WINDOWBase> window = CelebrationWindow();
    _window_slot_allWin = MakeHidden(kCommonPack, "freespin_allwin_symbol", window, {202, 22, 0});
    _window_slot_allWin_effect = MakeHidden(kCommonPack, "freespin_allwin_particle", window);
}

Routine SlotBase::PlayAllWinEffect(uint8_t symbolKey) {
    const Handle<Node> banner = _window_slot_allWin;
    // Leaves before the block and the music stop, so a missing banner changes nothing in the room.
    if (!banner) co_return;
    const auto show = [&](bool isShown) {
        banner->SetActive(isShown);
        _window_slot_allWin_effect->SetActive(isShown);
    };

    const Handle<SystemUIManager> systemUi = SystemUIManager::instance();
    systemUi->WindowBlock(true);
    // Also when the room ends in the middle of it.
    const ScopeExit unblock([systemUi] {
        if (systemUi) systemUi->WindowBlock(false);
    });
    SoundController::instance()->StopBGM();
    CopyPicture(GetSymbolDefaultUx2DSprite(symbolKey), banner->Get<Ux2DSprite>("dymmy/1/symbol"));
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_win);
    // Depth is taken from the nearest panel at or above the banner's parent, so the banner is
    // sorted relative to the window that holds it.
    Utils::SetDepth(banner, banner->parent()->GetComponentInParent<UxPanel>()->depth(), "UI");
    show(true);
    // The black node is off for the banner's first frame and is switched on in the next, once the
    // banner is already active.
    banner->Get("dymmy/1/black")->SetActive(false);
    co_yield NextFrame;

    banner->Get("dymmy/1/black")->SetActive(true);
    SoundController::instance()->PlaySFX("E_Slot_Com_AllWin");
    co_yield Seconds(kAllWinSeconds);

    show(false);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_win);
    PlayBGM(true);
}
