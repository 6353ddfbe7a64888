/*
 * Shows the player's comps and, on the collect button, asks the server to turn the day's mileage
 * into chips. One press starts a routine that waits for the reply, then launches the chip effect,
 * whose callbacks do the rest: the balance is credited as it starts, and as it ends the comps drop
 * to zero and the window closes after a pause. If no usable reply comes, the window closes at once
 * and the balance stays as it was.
 */
#include "lobby/daily/window_reward.h"

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"

using Utils::GetTableText;

namespace {

constexpr std::string_view kCollectLabel = "Bg/BtnCollect/Label";
constexpr float kPauseBeforeClose = 1.5f;

}  // namespace

std::vector<Ref<FRIEND_INFO>>& WINDOW_Reward::friendList() {
    // One list for the whole program, made on first use, so it outlives any single window.
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

void WINDOW_Reward::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Bg/BtnCollect"), {this, &WINDOW_Reward::OnButtonDown_Collect},
                       UI::kCommonButton);

    const auto label = [this](std::string_view path) { return node()->Get<UxLabel>(path); };
    label("Bg/History/Label_Blank")->set_text(GetTableText(Localize::RESERVERWARD_POPUP_CONTENT));
    label("Bg/History/Title")->set_text(GetTableText(Localize::SOCIAL_REWARD_TITLE));
    label("Bg/History/My/Label")->set_text("[b]" + GetTableText(Localize::MY_RESERVE_REWARD));
    label("Bg/Label")->set_text(GetTableText(Localize::HIGHER_VIP_RESERVE_TEXT));
    label(kCollectLabel)->set_text(GetTableText(Localize::BUTTON_COLLECT));
}

void WINDOW_Reward::OpenWindow() {
    const auto comps = node()->Get<UxLabel>("Bg/History/My/Reward/Label");
    comps->set_text(
        Utils::GetMoneyStringWithColor(comps, DB::Account().comp.value(), INCREASETYPE::VORINS_SHORT));
    // Allows one collection for each opening. The flag is not cleared after a reply, so a second
    // press cannot send another request.
    isCollecting_ = false;
    WINDOWBase::OpenWindow();
}

void WINDOW_Reward::OnButtonDown_Collect() {
    if (!std::exchange(isCollecting_, true)) StartRoutine(StartChangeMileageToChip());
}

Routine WINDOW_Reward::StartChangeMileageToChip() {
    const auto reply = New<CLLSGetDailyMileageAck>();
    {
        // Round the comps' chip, clear of the amount in the middle.
        const LoadingCircleShown waiting(node()->Get("Bg/History/My/Comps"));
        // The inner block ends with the wait, which takes the loading circle away before the reply
        // is handled.
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGetDailyMileageReq>(), reply);
    }
    // The amount comes as text, and one that does not parse counts as a failure like a refusal
    // does.
    const auto mileage = BigInteger::TryParse(reply->m_iMileageMoney);
    if (!reply->answered() || reply->m_Result != CLLSGetDailyMileageAck::ResultType::SUCCESS || !mileage)
        co_return CloseSelf();

    // Worked out once, so that the effect and the credit use the same sum: 1000 with a mileage of
    // 250 makes 1250 in both.
    const BigInteger total = DB::Account().balance.value() + *mileage;
    const auto credit = [total] { DB::Account().balance.set_value(total); };
    const auto land = [close = Action<>(this, &WINDOW_Reward::CloseSelf)] {
        // Adding the negative of the present comps brings them to zero, whatever they are by the
        // time the effect ends.
        WINDOW_TopBar::Register()->AddComp(-DB::Account().comp.value());
        Utils::WaitCall(kPauseBeforeClose, close);
    };
    // Runs as a job of its own. This routine ends here, and closing the window is left to the end
    // callback.
    Job::Make(EffectManager::instance()->AddChipEffect(
        node()->Get(kCollectLabel), nullptr, "", *mileage, total, nullptr,
        {.startCallback = {NoOwner, credit}, .endCallback = {NoOwner, land}}));
}
