/*
 * Sells the next step of star-friend slots for gems. OpenWindow looks up the price of that step
 * and notes in isBuyPossible whether the balance covers it; OnClickConfirm then starts the request
 * as a job of its own. When a success arrives, Settle stores the new step and takes the gems, and
 * the window closes whatever the outcome. The step last bought lives in the login reply,
 * m_nGemFriendMaxIndex, so the price, the request and the late answer all count on from there.
 */
#include "social/friends/window_add_slots.h"

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/friends.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/shop_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/window_friends.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

constexpr int kBoxFontSize = 36;
// Values of money_type.
constexpr uint8_t kChips = 1;
constexpr uint8_t kGems = 2;

int NextIndex() {
    // With step 3 bought this gives 4, the row to price and the index to ask for. It needs the
    // login reply to be there, and it moves on once Settle has run.
    return DB::Packet().cllsLoginAck.value()->m_nGemFriendMaxIndex + 1;
}

void Tell(std::string text) {
    MainScene::instance()->ShowMessageBox(std::move(text), GetTableText(Localize::BUTTON_OK), nullptr, 0,
                                          kBoxFontSize);
}

}  // namespace

Handle<WINDOW_AddSlots> WINDOW_AddSlots::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_AddSlots>("ui/windows/window_addslots",
                                                                    "WINDOW_AddSlots", WINDOW_KEY::addslots);
}

void WINDOW_AddSlots::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    // A press on the panel itself does nothing, while one on Black closes the window. BtnClose
    // goes through OnEscape, which adds the button sound.
    UI::Button::Attach(bg, {this, [] {}}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_AddSlots::OnEscape}, {});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_AddSlots::Close}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnConfirm"), {this, &WINDOW_AddSlots::OnClickConfirm});
    title_ = bg->Get<UxLabel>("Title");
    description_ = bg->Get<UxLabel>("Label");
    buttonLabel_ = bg->Get<UxLabel>("BtnConfirm/Label");
    price_ = bg->Get<UxLabel>("BtnConfirm/IcoGem/Label");
    Localize();
}

void WINDOW_AddSlots::Localize() {
    title_->set_text(GetTableText(Localize::TITLE_STAR_FRIEND));
    buttonLabel_->set_text(GetTableText(Localize::BUTTON_BUY));
}

void WINDOW_AddSlots::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // Reset at each opening, so a step without a table row, or a price that does not parse, leaves
    // buying refused instead of keeping the answer of the last opening.
    isBuyPossible = false;
    if (const Ref<StarFriendBuyTable> row = DB::Table().starFriendBuyTable.Find(NextIndex())) {
        price_->set_text(row->price);
        // Enough gems buy it: a balance equal to the price is no reason to refuse.
        const auto price = BigInteger::TryParse(row->price);
        isBuyPossible = price && *price <= DB::Account().gem.value();
    } else {
        price_->set_text("0");
    }
    description_->set_text(Format(GetTableText(Localize::BUY_MAX_STAR_FRIEND_COUNT_MESSAGE),
                                  Utils::GetBuyMaxStarFriendCount(false),
                                  Utils::GetBuyMaxStarFriendCount(true)));
}

void WINDOW_AddSlots::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
}

void WINDOW_AddSlots::OnEscape() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Close();
}

void WINDOW_AddSlots::Close() {
    // Goes through the controller by key; CloseWindow is the override for the closing itself and
    // is not called directly here.
    GUIController::instance()->CloseWindow(WINDOW_KEY::addslots);
}

void WINDOW_AddSlots::OnClickConfirm() {
    // Tested first, so a second press while a request is out sends nothing. OpenWindow does not
    // clear the flag, so closing and reopening the window does not allow a second purchase either.
    if (isBuying_) return;
    // Judged by the balance at opening; the server can still refuse, which the request routine
    // handles.
    if (!isBuyPossible) return Tell(GetTableText(Localize::STARTFRIEND_ADD_SLOT_GEM_NOT_ENOUGH));
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    isBuying_ = true;
    // Nothing locks the window while the request is out, and the purchase must not end with it: the server
    // takes the gems all the same.
    Job::Make(RequestMaxStarFriendCharge());
}

Routine WINDOW_AddSlots::RequestMaxStarFriendCharge() {
    // Read before the wait, so that the step settled is the step asked for, even if the stored one
    // changes meanwhile.
    const int index = NextIndex();
    const auto reply = New<CLLSIncreaseMaxStarFriendCountByGemAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSIncreaseMaxStarFriendCountByGemReq>(index), reply);

    using enum CLLSIncreaseMaxStarFriendCountByGemAck::ResultType;
    // Silence is no purchase: only a received success counts the slots and takes the gems.
    if (reply->answered() && reply->m_Result == SUCCESS) {
        Settle(index, reply->m_i64UseGem);
    } else if (reply->answered() && reply->m_Result == RET_NOT_ENOUGH_GEM) {
        // The refusal does not say which currency was short, so the message follows the money_type
        // of the row that was asked for.
        const Ref<StarFriendBuyTable> row = DB::Table().starFriendBuyTable.Find(index);
        const uint8_t moneyType = row ? row->money_type : 0;
        Tell(moneyType == kChips  ? GetTableText(Localize::MINBET_LOWER_CHIP_ERR)
             : moneyType == kGems ? GetTableText(Localize::NOT_ENOUGH_GEM_MESSAGE)
                                  : std::string());
    }
    Debug::Log(Format("============  CLLSMaxStarFriendChargeAck -> m_Result : {0}, use : {1}",
                      reply->answered() ? std::string(EnumName(reply->m_Result)) : std::string("no reply"),
                      reply->m_i64UseGem));
    // Cleared after success, refusal and silence alike; otherwise the confirm button would stay
    // dead after a failed request.
    isBuying_ = false;
    Close();
}

void WINDOW_AddSlots::Settle(int index, int64_t gems) {
    // Both the direct reply and the late one end here. After index 4 is stored, NextIndex gives 5.
    DB::Packet().cllsLoginAck.value()->m_nGemFriendMaxIndex = index;
    // The gems are taken by one path or the other, not both: through the top bar if there is one,
    // else straight from the account, where 100 less 30 leaves 70.
    if (const auto topBar = GUIController::instance()->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar)) {
        topBar->addGem(-BigInteger(gems));
    } else {
        DB::Account().gem.set_value(DB::Account().gem.value() - gems);
    }
}

void WINDOW_AddSlots::TakeLatePurchase(const CLLSIncreaseMaxStarFriendCountByGemAck& reply) {
    if (reply.m_Result != CLLSIncreaseMaxStarFriendCountByGemAck::ResultType::SUCCESS) return;
    // The step asked for is still the next: had the player asked again meanwhile, that ask would have taken
    // this answer as its own, and only its refusal would come here.
    Settle(NextIndex(), reply.m_i64UseGem);
    // Comes after Settle, so the new step is already stored when the button is updated.
    if (const auto friends = GUIController::instance()->GetWindow<WINDOW_FRIENDS>(WINDOW_KEY::friends))
        friends->UpdateAddSlotButton();
}
