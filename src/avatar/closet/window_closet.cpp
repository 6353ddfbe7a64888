/*
 * Wires the window's buttons and events, switches it between shop and closet, and carries the item
 * tutorial across visits. Init keeps the nodes that later calls use, OpenWindow subscribes and
 * fetches the tier card, and then InitShop or InitCloset picks the mode through ShowMode. The
 * tutorial stage lives in the lobby data and not in the window, so InitShop can hand over to
 * ResumeTutorial, which goes on from whatever stage is stored. A tap on the tier card at the right
 * stage ends the lesson. CloseWindow drops the subscriptions and whatever was only tried on.
 */
#include "avatar/closet/window_closet.h"

#include "avatar/character_renderer.h"
#include "avatar/closet/scroll_closet_item.h"
#include "avatar/closet/scroll_shop_item.h"
#include "avatar/closet/window_buy_item.h"
#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/numbers.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "hud/proc_event.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/vipshop_iteminfo.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/widgets/ux_label.h"
#include "shop/vip/window_vip_benefit.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

using enum ITEM_BUY_TUTO_TYPE;

constexpr int kLongestTitle = 13;
// The tab that ResumeTutorial opens whatever the player's own tier is; tiers count from 1.
constexpr int kTutorialTier = 2;

// Hands out the lobby's own value by reference, so a stage set here is the one that
// OnTopBarRefreshed reads after the purchase.
SubjectValue<ITEM_BUY_TUTO_TYPE>& TutorialStage() {
    return DB::Lobby().itemBuyTutoStage;
}

}  // namespace

void WINDOW_Closet::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isClose = false;
    shop_ = node()->Get("Shop");
    closet_ = node()->Get("Closet");
    _myTier = node()->Get("Label_Title/TierCard");

    const auto attach = [this](std::string_view path, Action<> onClick) {
        UI::Button::Attach(node()->Get(path), std::move(onClick), UI::kCommonButton);
    };
    UI::Button::Attach(_myTier, {this, &WINDOW_Closet::onClickBenefit}, {.addScaleAni = false});
    attach("BtnResetCloths", {this, &WINDOW_Closet::ResetCloths});
    attach("BtnVIP", {this, &WINDOW_Closet::GoToShop});
    attach("BtnCloset", {this, &WINDOW_Closet::GoToCloset});
    attach("Shop/Text/BtnCloset", {this, &WINDOW_Closet::GoToCloset});
    attach("Closet/Btn/Open", {this, [this] { OnUIOpen(true); }});
    attach("Closet/Btn/Close", {this, [this] { OnUIOpen(false); }});
    AttachTabs();
    AttachLists();
}

void WINDOW_Closet::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // Each of these six subscriptions has its Remove in CloseWindow; add or drop them in pairs, or
    // a closed window goes on being called.
    DB::Account().gem.onNotify.Add(this, &WINDOW_Closet::UpdateItemData);
    WINDOW_BuyItem::onBuy().Add(this, &WINDOW_Closet::BuyItemSuccess);
    Scroll_ShopItem::OnEquipItem().Add(this, &WINDOW_Closet::EquipItem);
    Scroll_ShopItem::onMyTierShopMove().Add(this, &WINDOW_Closet::onMyTierShopMove);
    Scroll_ClosetItem::OnEquipItem().Add(this, &WINDOW_Closet::EquipItem);
    // Sets have a handler of their own, which sends the choice to the server in either mode, while
    // EquipItem first looks at the mode.
    Scroll_ClosetPackageItem::OnEquipItem().Add(this, &WINDOW_Closet::SetItemEquip);

    Utils::SetCardblueprint(_myTier, {this, [this](Handle<TierCardInfo> card) { tierCard_ = card; }});
    // Relies on the callback above having filled tierCard_ by the time SetCardblueprint returns.
    tierCard_->SetData(Utils::getMyTierIndex(), false);
}

void WINDOW_Closet::CloseWindow() {
    DB::Account().gem.onNotify.Remove(this, &WINDOW_Closet::UpdateItemData);
    WINDOW_BuyItem::onBuy().Remove(this, &WINDOW_Closet::BuyItemSuccess);
    Scroll_ShopItem::OnEquipItem().Remove(this, &WINDOW_Closet::EquipItem);
    Scroll_ShopItem::onMyTierShopMove().Remove(this, &WINDOW_Closet::onMyTierShopMove);
    Scroll_ClosetItem::OnEquipItem().Remove(this, &WINDOW_Closet::EquipItem);
    Scroll_ClosetPackageItem::OnEquipItem().Remove(this, &WINDOW_Closet::SetItemEquip);

    // The outfits are static and outlive the window, so they are taken from the account again
    // here, and the avatar is dressed from the same record. Otherwise clothes tried on in the shop
    // would still count as worn at the next opening.
    BaseEquipItem();
    CharacterRenderer::instance()->Equip(*DB::Account().characterInfos.value());
    WINDOWBase_Gem::CloseWindow();
}

void WINDOW_Closet::CheckDailyGem() {
    const SCENE_NAME scene = DB::Scene().curSceneType.value();
    const WINDOW_GEM place{DB::Account().dailyGemRewardIndex.value()};
    // One window serves two scenes, so the gem is taken only where the reward's place matches the
    // scene on show.
    const bool isHere = (scene == SCENE_NAME::CharacterScene && place == WINDOW_GEM::window_closet) ||
                        (scene == SCENE_NAME::VipMallScene && place == WINDOW_GEM::vip_mall);
    if (isHere && DB::Account().isDailyGemReward.value()) {
        TakeGem(GUIController::instance()->GetFinalDepth() + 1);
        SetOffGem();
    }
    PlaceGem(node()->Get("Gem"));
}

void WINDOW_Closet::InitShop(std::string_view name) {
    ShowMode(true, Utils::ShortString(name, kLongestTitle));
    CharacterRenderer::instance()->SetCharacterBG(CharacterRenderer::kNeutralBG);
    // Silently opens the tab of the player's tier; if the lesson is under way, ResumeTutorial
    // replaces it below.
    TabOff(Utils::GetMyTierForShop(), true);
    UpdateItemData();
    // The package popup appears only before the lesson reaches the mall or after its end, so that
    // it does not cover the tutorial's steps.
    if (TutorialStage().value() < TUTO_TOUCH_BUTTON_VIP || TutorialStage().value() == TUTO_END) {
        ProcEvent::OpenPackagePopup({this, &WINDOW_Closet::InvenNotify});
    } else {
        ResumeTutorial();
    }
}

void WINDOW_Closet::InitCloset() {
    ShowMode(false, Utils::GetTableText(Localize::CLOSET_TITLE));
    CharacterRenderer::instance()->SetCharacterBG(DB::Account().gender.value());
    PartsTab(CHARACTER_PARTS_TAB::All, true);
    ProcEvent::OpenPackagePopup({this, &WINDOW_Closet::InvenNotify});
}

void WINDOW_Closet::ShowMode(bool isShop, std::string_view title) {
    _isShop = isShop;
    // Must come before ResetCloths, which dresses the avatar from _equipBaseItem and would
    // otherwise use the outfit of an earlier visit.
    BaseEquipItem();
    ResetCloths();
    node()->Get<UxLabel>("Label_Title")->set_text(title);

    // The way to the mall shows only in the closet, and only once the login answer has the silver
    // tier tutorial at its last stage, the number that onClickBenefit sends.
    const bool knowsShop = DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage >=
                           Common::TUTORIAL_MAX_STAGE_SILVER_TIER;
    shop_->SetActive(isShop);
    closet_->SetActive(!isShop);
    node()->Get("BtnCloset")->SetActive(isShop);
    node()->Get("BtnVIP")->SetActive(!isShop && knowsShop);
    // Raised for the closet as well as for the shop.
    onOpenShop();
}

void WINDOW_Closet::OnUIOpen(bool isOpen) {
    closet_->Get("Btn/Open")->SetActive(!isOpen);
    closet_->Get("Btn/Close")->SetActive(isOpen);
    (isOpen ? onOpenShop : onCloseShop)();
    // The move is relative, so opening and closing must alternate. With a width of 300, closing
    // adds 300 to x and opening takes it off again, while two openings in a row would leave the
    // panel 300 too far left. Swapping the two buttons above keeps the order.
    const float width = closet_->Get<UxWidget>("Item/Bg")->width();
    closet_->set_localPosition(closet_->localPosition() + Vector3{isOpen ? -width : width, 0, 0});
}

void WINDOW_Closet::GoToShop() {
    GameAccessControl::instance()->GoToVIPShopScene();
}

void WINDOW_Closet::GoToCloset() {
    GameAccessControl::instance()->GoToCharacterScene();
}

// Reached from InitShop with a stage from TUTO_TOUCH_BUTTON_VIP on, other than TUTO_END. Stages
// without a case below need only the tab and the flag.
void WINDOW_Closet::ResumeTutorial() {
    TabOff(kTutorialTier, true);
    DB::Game().isItemBuyTuto.set_value(true);
    const auto pointAtFirstItem = [this] {
        // The stage goes first, so that the rows are redrawn with the new one already in place.
        TutorialStage().set_value(TUTO_TOUCH_BUTTON_ITEM);
        UpdateItemData();
    };
    const auto& designs = DB::Window().shopItemList;
    switch (TutorialStage().value()) {
        case TUTO_NALIA_GEM:
            // The gems may have been paid after the hostess stopped waiting and the mall was left: asked
            // again, the lobby would give nothing, and she would never let the lesson go on.
            if (DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage > 0) {
                pointAtFirstItem();
                break;
            }
            // With the login answer still at stage 0, the lesson moves on to the first item only
            // when the popup calls back.
            GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SILVER_TUTO_GEM,
                                                        {this, pointAtFirstItem});
            break;
        case TUTO_TOUCH_BUTTON_BUY:
            // The order of the tests matters: an empty list must stop before designs[0] is read,
            // and the purchase window opens only after BuyItem has accepted the item.
            if (designs.count() > 0 && WINDOW_BuyItem::Register()->BuyItem(designs[0]->nSelectIndex))
                GUIController::instance()->OpenWindow(WINDOW_KEY::buyitem);
            break;
        case TUTO_NALIA_BENEFIT: ExplainTierCard(); break;
        default: break;
    }
}

// Starts the last step, either from ResumeTutorial on a return to the mall or from
// OnTopBarRefreshed right after the purchase. The popup's callback then opens the tooltip at the
// tier card.
void WINDOW_Closet::ExplainTierCard() {
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SILVER_TUTO_TIERCARD,
                                                {this, &WINDOW_Closet::ItemBuyTierOpenTutorial});
}

void WINDOW_Closet::ItemBuyTierOpenTutorial() {
    WINDOW_ToolTipController::ToolTipOpen(_myTier, true);
}

void WINDOW_Closet::onClickBenefit() {
    // Kept in a local because the stage becomes TUTO_END just below, and the test after the window
    // opens still needs the old answer.
    const bool endsTutorial = TutorialStage().value() == TUTO_TOUCH_BUTTON_TIERCARD;
    if (endsTutorial) {
        WINDOW_ToolTipController::ToolTipClose();
        DB::Game().isItemBuyTuto.set_value(false);
        TutorialStage().set_value(TUTO_END);
        GameAccessControl::instance()->sendStartTutorial(Common::TUTORIAL_TYPE_SILVERTIER, nullptr,
                                                         Common::TUTORIAL_MAX_STAGE_SILVER_TIER);
    }
    // The handle is taken before the opening so that the close callback can be hung on this same
    // window.
    const auto benefits = WINDOW_VIPBenefit::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::vip_benefit);
    // The lesson's last word waits until the player has read the benefits.
    if (endsTutorial && benefits) {
        benefits->RegisterCloseCallback({this, [] {
                                             MainScene::instance()->ShowMessageBox(
                                                 Utils::GetTableText(Localize::SHOP_ENTER_MSG),
                                                 Utils::GetTableText(Localize::BUTTON_OK));
                                         }});
    }
    // Cleared on every tap on the card, whether or not it ended the lesson.
    DB::Game().isTutorialEnter.set_value(false);
}
