/*
 * Keeps the index of the page on show and sets the pages and both buttons to match. Presses go
 * through Turn, which adds the sound and the report, and both Turn and SetPages end in Show.
 */
#include "slot/features/pay_table/pay_table_pager.h"

#include "framework/sound/sound_controller.h"
#include "ui/button.h"

Ref<PayTablePager> PayTablePager::Attach(Handle<Node> previous, Handle<Node> next, Action<int> onTurned) {
    const auto pager = New<PayTablePager>();
    // The button callbacks capture a plain pointer, not the Ref, so they do not keep the pager
    // alive.
    PayTablePager* const self = pager.get();
    pager->previous_ = UI::Button::Attach(previous, {self, [self] { self->Turn(-1); }});
    pager->next_ = UI::Button::Attach(next, {self, [self] { self->Turn(1); }});
    pager->previous_->SetState(UxButtonColor::State::Disabled);
    pager->onTurned_ = std::move(onTurned);
    return pager;
}

// The index outlives a change of pages and is only clamped: on index 4, a new set of two pages
// shows index 1.
void PayTablePager::SetPages(std::vector<Handle<Node>> pages) {
    pages_ = std::move(pages);
    Show(index_);
}

void PayTablePager::Turn(int by) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Show(index_ + by);
    // Reports the index after clamping, so a call at either end reports the same page again.
    onTurned_(index_);
}

void PayTablePager::Show(int index) {
    using enum UxButtonColor::State;
    // Without pages this would be -1, and clamp needs an upper bound no lower than 0. Both buttons
    // are then disabled.
    const int last = std::max(pageCount() - 1, 0);
    index_ = std::clamp(index, 0, last);
    previous_->SetState(index_ == 0 ? Disabled : Normal);
    next_->SetState(index_ == last ? Disabled : Normal);
    for (int page = 0; page < pageCount(); ++page) {
        if (pages_[page]) pages_[page]->SetActive(page == index_);
    }
}
