#include "chat/bubbles/bubble_like.h"
#include "chat/bubbles/like_record.h"
#include "chat/seats/vorin_character.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "hud/window_top_bar.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/text/markup.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kDrinkStaySeconds = 1;

}  // namespace

void VorinHelper::SetBubbleLike(int64_t usn) {
    if (usn <= 0 || !bubbleLike) return;
    _likeSenderList.push_back(usn);
    if (!bubbleLike->bPlaying) CheckReceiveLike();
}

// Behind a pop-up the offers wait, until the next like comes in. The top bar's notices drop over the
// player's own seat, where the offer stands: one that is shown hides the offer's words, and its close
// button would lie on the offer, so the offer comes once it has gone.
void VorinHelper::CheckReceiveLike() {
    if (GUIController::instance()->GetFinalWindow()) return;
    if (const auto bar = WINDOW_TopBar::Find(); bar && bar->IsNoticeShown() && !_likeSenderList.empty()) {
        Job::StopAndMake(_noticeWaitJob, OfferLikeAfterNotice(this));
        return;
    }
    for (; !_likeSenderList.empty(); _likeSenderList.pop_front()) {
        Debug::Log("like send condition is ok");
        const auto sender = GetCharacter(_likeSenderList.front()).As<VorinCharacter>();
        if (sender && LikeRecord::MayLike(sender->usn())) return ShowBubbleLike(*sender);
    }
}

bool VorinHelper::IsLikeOfferWaiting() const {
    return _noticeWaitJob && _noticeWaitJob->isRunning();
}

Routine VorinHelper::OfferLikeAfterNotice(Handle<VorinHelper> helper) {
    co_yield WaitUntil([helper] {
        const auto bar = WINDOW_TopBar::Find();
        return !helper || !bar || !bar->IsNoticeShown();
    });
    if (!helper) co_return;
    // Still running, so that the notice that takes its turn next waits for the offer.
    if (helper->bubbleLike && !helper->bubbleLike->bPlaying) helper->CheckReceiveLike();
}

void VorinHelper::ShowBubbleLike(const VorinCharacter& sender) {
    Job::Make(bubbleLike->ShowUI(
        {this, [this] { OnLikeAnswered("Send Like"); }}, {this, [this] { OnLikeAnswered("No Send Like"); }},
        sender.usn(), BubbleLike::BUBBLETYPE::NORMAL,
        Format(Utils::GetTableText(Localize::BUBBLE_LIKE), UxText::Escape(sender.nickname()))));
}

void VorinHelper::OnLikeAnswered(std::string_view answer) {
    if (!_likeSenderList.empty()) _likeSenderList.pop_front();
    CheckReceiveLike();
    Debug::Log(answer);
}

void VorinHelper::SendDrink(int64_t giverUsn, int64_t receiverUsn, float delay, float duration) {
    const Handle<VorinCharacter> giver = GetCharacter(giverUsn).As<VorinCharacter>();
    const auto receiver = GetCharacter(receiverUsn).As<VorinCharacter>();
    if (!giver || !receiver) return;

    const Handle<Node> drink = giver->PopDrink();
    const Action<> giveBack{giver.get(), [giver, drink] { giver->PushDrink(drink); }};
    std::erase_if(_sendDrinkTweeners, [](const Tween& flight) { return !flight.isActive(); });
    _sendDrinkTweeners.push_back(
        Tweens::Move(drink, receiver->drinkTrans()->position(), duration)
            .SetDelay(delay)
            .OnComplete({this, [giveBack] { Utils::WaitCall(kDrinkStaySeconds, giveBack); }}));
}
