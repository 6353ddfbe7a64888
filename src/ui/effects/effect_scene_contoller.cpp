/*
 * Plays a chosen flight at the press of a button. Play makes a copy of the blueprint, sends it
 * from one node to the other and has its longest tween remove it.
 */
#include <algorithm>

#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "ui/button.h"
#include "ui/effects/par_chips_move.h"

// For trying a flight's blueprint out: the button "ChipEffect" plays one copy at a time between two nodes.
class EffectSceneContoller : public Component {
public:
    void OnStarted() override {
        UI::Button::Attach(node()->Get("ChipEffect"), {this, &EffectSceneContoller::Play});
    }

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("effect", effect_);
        fields.Add("start", start_);
        fields.Add("end", end_);
    }

private:
    void Play() {
        // The handle is empty again once RemoveEffect has destroyed the copy.
        if (copy_) return;
        copy_ = effect_->Instantiate(node());
        const auto flight = copy_->AddComponent<Par_ChipsMove>();
        flight->SetEffect(start_, end_, true);
        // Of tweens lasting 0.8, 1 and 1.2 seconds the last one is chosen; a shorter one would
        // remove chips still in flight.
        const auto last = std::ranges::max(copy_->GetComponentsInChildren<UxTweenTransform>(Search::All), {},
                                           [](const auto& tween) { return tween->duration; });
        last->onFinished.Add(flight.get(), &Par_ChipsMove::RemoveEffect);
    }

    Ref<Blueprint> effect_;
    Handle<Node> start_;
    Handle<Node> end_;
    Handle<Node> copy_;
};

REGISTER_COMPONENT(EffectSceneContoller);
