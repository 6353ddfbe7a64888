#pragma once

#include "model/define/emoticon_enums.h"
#include "platform/scene/component.h"

class Animator;
class Ux2DSprite;

// A puppet as a button of the picker. It stands in the last pose of its animation.
class Emoticon final : public Component {
public:
    // The node's name says which emoticon it is: "Emo_hi". Its first child has the animator and the parts.
    void SetEmoticon(Handle<Node> emoticonObj, Handle<Node> parent, Action<EMOTICONINDEX> OnClick);
    void SetColor(EMOTICONCOLOR color);
    EMOTICONINDEX GetIndex() const { return _emoticonIndex; }

    // After so many seconds it stops, shrinks away and is removed.
    void SetTimer(float removeTime, bool bMyEmo);
    // Hides it, back under its parent.
    void Remove();

private:
    Routine RemoveEmoticon();

    Handle<Node> _root;
    Handle<Node> _parent;
    Handle<Animator> animator;
    Handle<Ux2DSprite> _body;
    Handle<Ux2DSprite> _hand_1;
    Handle<Ux2DSprite> _hand_2;
    EMOTICONINDEX _emoticonIndex{};
    float _timer = 0;
    bool _bAniOnMySeat = false;
};
