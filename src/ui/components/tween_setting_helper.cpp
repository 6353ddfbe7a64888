/*
 * Writes the duration and delay to the tweens of the listed nodes again in every frame, so a node
 * added to the list later is set as well.
 */
#include "ui/components/tween_setting_helper.h"

#include "platform/scene/fields.h"
#include "platform/scene/tweens/ux_tweens.h"

REGISTER_COMPONENT(TweenSettingHelper);

void TweenSettingHelper::OnFrame() {
    const auto apply = [this](Handle<UxTween> tween) {
        // A value of 0 or less leaves the tween its own. The tween is null where a node has none
        // of that kind.
        if (tween && fDuration > 0) tween->duration = fDuration;
        if (tween && fDelay > 0) tween->delay = fDelay;
    };
    for (const Handle<Node>& target : obj) {
        if (!target) continue;
        if (isTweenPosition) apply(target->GetComponent<UxTweenPosition>());
        if (isTweenAlpha) apply(target->GetComponent<UxTweenAlpha>());
        if (isTweenScale) apply(target->GetComponent<UxTweenScale>());
    }
}

// The node list is not among these fields: each activation empties it, so code has to fill it
// afterwards.
void TweenSettingHelper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isTweenPosition", isTweenPosition);
    fields.Add("isTweenAlpha", isTweenAlpha);
    fields.Add("isTweenScale", isTweenScale);
    fields.Add("fDuration", fDuration);
    fields.Add("fDelay", fDelay);
}
