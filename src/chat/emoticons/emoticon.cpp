/*
 * Turns a ready-made emoticon node into a clickable puppet, dresses it in a colour and takes it
 * away after a while. SetEmoticon has to come first: it reads the emoticon from the node's name
 * and finds the parts, which SetColor and the removal then use. SetTimer starts a routine that
 * waits, stops the animation, shrinks the node and ends in Remove.
 */
#include "chat/emoticons/emoticon.h"

#include "chat/emoticons/emoticon_define.h"
#include "framework/jobs/job.h"
#include "platform/core/names.h"
#include "platform/core/text.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"

namespace {

constexpr Vector3 kColliderSize{120, 100, 0};
constexpr int kDepthAbove = 100;
constexpr float kSpeedToLastPose = 100;
constexpr float kStillSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;

// Only the piece after the first underscore counts, in upper or lower case: "Emo_good" gives GOOD.
// A name that matches no emoticon throws.
EMOTICONINDEX EmoticonNamed(const std::string& nodeName) {
    const auto emoticon = ParseEnum<EMOTICONINDEX>(ToUpper(Split(nodeName, '_').at(1)));
    if (!emoticon) throw Fault(nodeName + " is no emoticon");
    return *emoticon;
}

// Where a part is not directly below the figure, the last of its name further down is taken.
Handle<Ux2DSprite> PartNamed(Handle<Node> figure, std::string_view name, bool mayBeChild) {
    Handle<Node> part = mayBeChild ? figure->FindChild(name) : nullptr;
    if (!part) {
        figure->Visit(Search::All, [&](Node& each) {
            if (SameName(each.name, name)) part = &each;
        });
    }
    return part ? part->GetComponent<Ux2DSprite>() : nullptr;
}

// A part that the figure lacks is passed over, so SetColor can name both hands for an emoticon
// that has fewer.
void Wear(Handle<Ux2DSprite> part, const std::string& sprite) {
    using namespace UI::SpriteLoadHelper;
    if (part) part->set_sprite2D(Get2DSpriteFromAtlas(SPRITE_ATLAS::Emoticon_Animation_2, sprite));
}

}  // namespace

void Emoticon::SetEmoticon(Handle<Node> emoticonObj, Handle<Node> parent, Action<EMOTICONINDEX> OnClick) {
    _root = emoticonObj;
    _parent = parent;
    _emoticonIndex = EmoticonNamed(_root->name);
    _root->SetParent(parent);
    _root->set_localScale(Vector3::All(1));
    _root->set_localPosition({});
    UI::Button::Attach(_root, {this, [this, OnClick] { OnClick(_emoticonIndex); }},
                       {.addScaleAni = false, .colliderSize = kColliderSize});

    const Handle<Node> figure = _root->Child(0);
    animator = figure->GetComponent<Animator>();
    _body = PartNamed(figure, "Body", true);
    _hand_1 = PartNamed(figure, "Hand_1", true);
    _hand_2 = PartNamed(figure, "Hand_2", false);
    // The same amount goes onto each sprite, which keeps their order among themselves: depths 1
    // and 3 become 101 and 103.
    for (const auto& sprite : _root->GetComponentsInChildren<Ux2DSprite>(Search::All))
        sprite->set_depth(sprite->depth() + kDepthAbove);
    if (animator) animator->speed = kSpeedToLastPose;
}

void Emoticon::SetColor(EMOTICONCOLOR color) {
    const EmoticonDefine::Outfit outfit = EmoticonDefine::OutfitOf(_emoticonIndex, color);
    Wear(_body, outfit.body);
    Wear(_hand_1, outfit.hand);
    Wear(_hand_2, outfit.hand);
}

void Emoticon::SetTimer(float removeTime, bool bMyEmo) {
    _timer = removeTime;
    _bAniOnMySeat = bMyEmo;
    Job::Make(RemoveEmoticon());
}

Routine Emoticon::RemoveEmoticon() {
    co_yield Seconds(_timer);
    if (animator) animator->set_enabled(false);
    co_yield Seconds(kStillSeconds);
    // The pose has stood still for 0.2 seconds by now. The scale then runs down to zero in 0.1,
    // and only the end of that hides the node.
    const auto shrink = UxTweenScale::Begin(_root, kShrinkSeconds, {});
    shrink->ease = Ease::InOutSine;
    shrink->onFinished.AddOnce(this, &Emoticon::Remove);
}

void Emoticon::Remove() {
    // The scale stays as the shrink left it until SetEmoticon puts it back to 1.
    _root->SetParent(_parent);
    _root->SetActive(false);
    if (const auto shrink = _root->GetComponent<UxTweenScale>()) shrink->Destroy();
}
