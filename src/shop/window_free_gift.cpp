/*
 * Shows the player's character putting on an item, after asking the server to equip it. Open must
 * come before SetItemInfo, since OpenWindow clears the end callback that SetItemInfo stores.
 * SetItemInfo starts the request in SetCharacterClothes, and isLoading keeps the button and the
 * tutorial's timer from closing the window until the request is over. CloseWindow runs the end
 * callback, whether the item was put on, refused or unknown.
 */
#include "shop/window_free_gift.h"

#include "avatar/character_renderer.h"
#include "avatar/closet/window_closet.h"
#include "avatar/stage_parts.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/avatar.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kTutorialSeconds = 15;
constexpr float kShowOffSeconds = 3;

std::string getTitle(int gender) {
    switch (GENDER{gender}) {
        case GENDER::MAN: return Utils::GetTableText(Localize::TITLE_LOOKCOOL);
        case GENDER::WOMAN: return Utils::GetTableText(Localize::TITLE_FABULOUS);
        default: return Utils::GetTableText(Localize::TITLE_FANTASTIC);
    }
}

}  // namespace

Handle<WINDOW_FreeGift> WINDOW_FreeGift::Open() {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_FreeGift>("ui/windows/window_freegift", "WINDOW_FreeGift", WINDOW_KEY::freegift);
    return gui->OpenWindow(WINDOW_KEY::freegift).As<WINDOW_FreeGift>();
}

// The static inside the function is built at the first call, so a listener can subscribe before
// any window exists, and its subscription does not hang on one window.
ActionList<bool>& WINDOW_FreeGift::onBuyItemEquip() {
    static ActionList<bool> event;
    return event;
}

void WINDOW_FreeGift::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    UI::Button::Attach(node()->Get("Bg/BtnOK"), {this, &WINDOW_FreeGift::OnButtonDown_Close});
}

void WINDOW_FreeGift::OpenWindow() {
    WINDOWBase::OpenWindow();
    _endCallback = nullptr;
    const auto stage = CharacterRenderer::instance();
    stage->SetCameraPosition(0, 0, 0);
    stage->Capture();
    stage->SetEnabled(true);
    stage->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, "ProfileCharacterRT"));
    stage->SetCharacterBG(CharacterRenderer::kNeutralBG);
    stage->SetCharacter(DB::Account().character.value());

    // A player who has not made an avatar yet has no wardrobe, and the server will refuse the item.
    const Ref<CHARACTER_INFO>& wardrobe = DB::Account().characterInfos.value();
    node()->Get<UxLabel>("Bg/Label")->set_text(getTitle(wardrobe ? wardrobe->m_byGender : 0));
    if (DB::Game().isItemBuyTuto.value())
        CallAfter(kTutorialSeconds, {this, &WINDOW_FreeGift::OnButtonDown_Close});
}

void WINDOW_FreeGift::SetItemInfo(int itemindex, Action<> endCallback) {
    // Stored first, so that the opener gets its callback also when the index is unknown and the
    // window closes without a request.
    _endCallback = std::move(endCallback);
    if (const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(itemindex)) {
        Job::Make(SetCharacterClothes(item));
    } else {
        Debug::LogFormat("[ FREEGIFT ] The item information is invalid : {0}", itemindex);
        OnButtonDown_Close();
    }
}

Routine WINDOW_FreeGift::SetCharacterClothes(Ref<VIPCharacterItem> item) {
    isLoading = true;
    const auto ack = New<CLLSCharacterEquipItemAck>();
    const bool isSet = ITEM_PARTS_CATEGORY{item->category} == ITEM_PARTS_CATEGORY::SET;
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSCharacterEquipItemReq>(isSet, item->category, item->itemIndex), ack);
    isLoading = false;
    Debug::LogFormat("[ FREEGIFT ] ack.m_Result : {0}", ack->answered() ? ToText(ack->m_Result) : "no reply");
    // The result means something only once a reply has come, so answered() is tested first. No
    // reply and a refusal both close the window, and the stored outfit stays as it was.
    if (!ack->answered() || ack->m_Result != CLLSCharacterEquipItemAck::ResultType::SUCCESS)
        co_return CloseSelf();

    // StoreOutfit comes first, because Equip is given what DB::Account() holds and that must
    // already be the server's answer. Both run even if the window has closed, so that the new
    // outfit is kept; only the camera effect needs the window open.
    WINDOW_Closet::StoreOutfit(ack->m_CharacterInfo);
    CharacterRenderer::instance()->Equip(*DB::Account().characterInfos.value());
    // The end of a scene, or the mall's back key, may have closed the window meanwhile.
    if (CheckOpen()) CharacterRenderer::instance()->OnEquipItemCameraEffect(kShowOffSeconds, item->category);
    if (DB::Game().connectGameType.value() == GameAccessControl::kSlot) onBuyItemEquip().Raise(true);
}

void WINDOW_FreeGift::OnButtonDown_Close() {
    if (!isLoading) CloseSelf();
}

void WINDOW_FreeGift::OnEscape() {
    // In the tutorial the back key does nothing; the OK button and the timer still close the
    // window.
    if (!DB::Game().isItemBuyTuto.value()) OnButtonDown_Close();
}

void WINDOW_FreeGift::CloseWindow() {
    WINDOWBase::CloseWindow();
    CancelAllCalls();
    // The member is emptied before the call, so one SetItemInfo leads to one run of its callback
    // at most.
    std::exchange(_endCallback, nullptr)();
    CharacterRenderer::instance()->OnEquipItemCameraEffectEnd();
    CharacterRenderer::instance()->Apply(false);
}
