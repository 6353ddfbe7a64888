/*
 * Runs two purchase windows that follow the same path: the buy button starts a purchase, the
 * outcome arrives in OnPurchaseFinished, and the window then closes itself after opening the
 * result window or running the fail callback. While a purchase is under way, _bProcessing makes
 * both buttons do nothing. The premium window also borrows the shared character stage for a
 * dressed preview, which it builds on opening and must give up on closing.
 */
#include "shop/packages/window_item_packages.h"

#include "avatar/character_2d.h"
#include "avatar/character_renderer.h"
#include "avatar/stage_parts.h"
#include "flow/content/content_pack_manager.h"
#include "model/db/account.h"
#include "net/records/player_records.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "shop/packages/window_season_package.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"

namespace {

constexpr std::string_view kItemPackagesPack = "ui/windows/window_packages";
constexpr int kMan = 1;
constexpr float kDressingLift = 100;
constexpr int kOwnPanelAbove = 3;

// Filled with the reply, so that OK credits this purchase and no earlier one.
void ShowResult(Handle<WINDOW_SuccessBuy> window, Ref<CLLSBuyItemAck> ack) {
    // The top bar may not be there, in which case the result window is given null for both of its
    // nodes.
    const Handle<TopBarBase> bar = TopBarBase::Find();
    window->SetBuyResult(0, std::move(ack), bar ? bar->chips_trans : nullptr, bar ? bar->money : nullptr,
                         nullptr, "", false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

}  // namespace

Handle<WINDOW_LuckyChipsPackage> WINDOW_LuckyChipsPackage::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_LuckyChipsPackage>(
        kItemPackagesPack, "WINDOW_LuckyChipsPackage", WINDOW_KEY::luckyPackage);
}

void WINDOW_LuckyChipsPackage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_SuccessBuy = WINDOW_SuccessBuy::Register();
    UI::Button::Attach(node()->Get("Bg/BtnBuy"), {this, &WINDOW_LuckyChipsPackage::OnButtonDown_Buy});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_LuckyChipsPackage::OnButtonDown_Close});
}

void WINDOW_LuckyChipsPackage::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The window is reused between openings, so a flag left from an earlier one must not block the
    // buttons.
    _bProcessing = false;
    const int item = DB::Account().gender.value() == kMan ? ITEM_MAN : ITEM_WOMAN;
    WINDOW_SeasonPackage::ShowItemIcon(node()->Get("Bg/Item"), item);
}

void WINDOW_LuckyChipsPackage::OnButtonDown_Close() {
    // Leaving is refused until the outcome has come, because OnPurchaseFinished closes the window
    // itself. The escape key takes this path too.
    if (_bProcessing) return;
    if (_failCallback) _failCallback();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_LuckyChipsPackage::OnButtonDown_Buy() {
    // The flag takes what Start returns, so when no purchase starts it stays false and both
    // buttons keep working.
    if (_bProcessing) return;
    // The outcome with its reply: the result window shows this purchase, and a failure in the store ends it
    // too.
    _bProcessing =
        purchase_.Start({this, &WINDOW_LuckyChipsPackage::OnPurchaseFinished}, std::string(PRODUCT_NAME), 0);
}

void WINDOW_LuckyChipsPackage::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> ack) {
    // An outcome that purchase_ does not take is dropped before any state changes, so it neither
    // closes the window nor runs the fail callback.
    if (!purchase_.Takes()) return;
    _bProcessing = false;
    if (success) {
        ShowResult(_window_SuccessBuy, ack);
    } else if (_failCallback) {
        _failCallback();
    }
    GUIController::instance()->CloseWindow(key());
}

Handle<WINDOW_PremiumPackage> WINDOW_PremiumPackage::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_PremiumPackage>(
        kItemPackagesPack, "WINDOW_PremiumPackage", WINDOW_KEY::premiumPackage);
}

std::array<std::string_view, 2> WINDOW_PremiumPackage::PackageItems(int gender) {
    // Every value other than kMan gets the second pair, 0 included, although OpenWindow returns
    // before dressing a character for gender 0.
    if (gender == kMan) return {"104100601", "103300401"};
    return {"204400301", "203201101"};
}

void WINDOW_PremiumPackage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_SuccessBuy = WINDOW_SuccessBuy::Register();
    isDestroy = false;
    trans_item_Woman = node()->Get("Bg/Contents/Item/Woman");
    trans_item_Man = node()->Get("Bg/Contents/Item/Man");
    UI::Button::Attach(node()->Get("Bg/BtnBuy"), {this, &WINDOW_PremiumPackage::OnButtonDown_Buy});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_PremiumPackage::OnButtonDown_Close});
}

void WINDOW_PremiumPackage::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // The node's own panel is kept three above the window's depth: a depth of 10 puts it at 13. It
    // has to be set again on each change, after the base class has applied its own.
    if (const auto panel = node()->GetComponent<UxPanel>()) panel->set_depth(depth + kOwnPanelAbove);
}

void WINDOW_PremiumPackage::OpenWindow() {
    WINDOWBase::OpenWindow();
    _bProcessing = false;
    const int gender = DB::Account().gender.value();
    // Exactly one of the two pictures is active. Gender 0 counts as not kMan, so it shows the
    // woman's picture, and the next check then skips the preview.
    trans_item_Man->SetActive(gender == kMan);
    trans_item_Woman->SetActive(gender != kMan);
    if (gender == 0) return;

    const auto stage = CharacterRenderer::instance();
    stage->Capture();
    stage->SetEnabled(true);
    stage->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, "ProfileCharacterRT"));
    character = CharacterRenderer::MakeCharacter(gender, DB::Account().race.value());
    stage->Place(character);
    // A load left from an earlier opening is stopped before its handle is replaced, so that it
    // cannot go on working on another character.
    loading_.Stop();
    loading_ = StartRoutine(characterLoad(character));
}

// Dresses the figure while it is off the stage's character slot and raised by kDressingLift, then
// lowers it by the same amount and hands it over finished. A change to one shift needs the same
// change to the other, or the figure ends up displaced. The body never awaits anything, so once it
// runs it goes through to the end without a pause.
Routine WINDOW_PremiumPackage::characterLoad(Handle<Node> dressed) {
    const auto stage = CharacterRenderer::instance();
    stage->SetCharacterBG(CharacterRenderer::kNeutralBG);
    stage->SetCharacter(nullptr);
    dressed->set_localPosition(dressed->localPosition() + Vector3{0, kDressingLift, 0});
    const auto figure = dressed->GetComponent<character_2d>();
    // The player's own shoes and hair go on before the package items. Without character data the
    // figure wears just the package items.
    if (const Ref<CHARACTER_INFO>& own = DB::Account().characterInfos.value()) {
        CharacterRenderer::EquipItem(figure, std::to_string(own->m_nShoes));
        CharacterRenderer::EquipItem(figure, std::to_string(own->m_nHair));
    }
    for (const std::string_view item : PackageItems(DB::Account().gender.value()))
        CharacterRenderer::EquipItem(figure, item);
    dressed->set_localPosition(dressed->localPosition() - Vector3{0, kDressingLift, 0});
    stage->SetCharacter(dressed);
    co_return;
}

void WINDOW_PremiumPackage::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The routine holds a handle to the preview, so it is stopped before that node is destroyed.
    loading_.Stop();
    // The exchange empties the member first, so a second close finds null and neither destroys the
    // node nor calls Apply again. The same check leaves the stage alone when gender 0 built no
    // preview.
    if (const Handle<Node> preview = std::exchange(character, nullptr)) {
        preview->Destroy();
        CharacterRenderer::instance()->Apply(false);
    }
}

void WINDOW_PremiumPackage::OnButtonDown_Close() {
    if (_bProcessing) return;
    // The opener is told before the window closes. A failed purchase calls the same callback from
    // OnPurchaseFinished, so the opener cannot tell the two cases apart by it.
    if (_failCallback) _failCallback();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_PremiumPackage::OnButtonDown_Buy() {
    if (_bProcessing) return;
    // The outcome with its reply: the result window shows this purchase, and a failure in the store ends it
    // too.
    _bProcessing =
        purchase_.Start({this, &WINDOW_PremiumPackage::OnPurchaseFinished}, std::string(PRODUCT_NAME), 0);
}

void WINDOW_PremiumPackage::OnPurchaseFinished(bool ok, Ref<CLLSBuyItemAck> ack) {
    // This check comes first so that an outcome belonging elsewhere leaves the flag and the window
    // as they are.
    if (!purchase_.Takes()) return;
    _bProcessing = false;
    if (ok) {
        ShowResult(_window_SuccessBuy, ack);
    } else if (_failCallback) {
        _failCallback();
    }
    GUIController::instance()->CloseWindow(key());
}
