#pragma once

#include "platform/scene/animation/node_property.h"
#include "platform/scene/tweens/ux_tween.h"

// A tween between two values of a T. `Self` has value() and set_value().
template <class Self, class T>
class UxValueTween : public UxTween {
public:
    T from;
    T to;

    // Tweens the node from its present value.
    static Handle<Self> Begin(Handle<Node> node, float seconds, T end) {
        const Handle<Self> tween = UxTween::Begin<Self>(node, seconds);
        tween->from = tween->value();
        tween->to = end;
        tween->SettleIfInstant();
        return tween;
    }

    void SetStartToCurrentValue() override { from = self().value(); }
    void SetEndToCurrentValue() override { to = self().value(); }

    void Describe(Fields& fields) override {
        UxTween::Describe(fields);
        fields.Add("from", from);
        fields.Add("to", to);
    }

protected:
    explicit UxValueTween(T neutral = {}) : from(neutral), to(neutral) {}

    void OnUpdate(float factor, bool) override { self().set_value(LerpUnclamped(from, to, factor)); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// Of the node's widget, panel or renderer.
class UxTweenAlpha : public UxValueTween<UxTweenAlpha, float> {
public:
    UxTweenAlpha() : UxValueTween(1) {}

    float value();
    void set_value(float alpha);

private:
    NodeProperty alpha_;
};

class UxTweenColor : public UxValueTween<UxTweenColor, Color> {
public:
    Color value();
    void set_value(Color color);

private:
    NodeProperty color_;
};

class UxTweenWidth : public UxValueTween<UxTweenWidth, float> {
public:
    UxTweenWidth() : UxValueTween(100) {}

    float value();
    void set_value(float width);

private:
    NodeProperty width_;
};

class UxTweenScale : public UxValueTween<UxTweenScale, Vector3> {
public:
    UxTweenScale() : UxValueTween({1, 1, 1}) {}

    Vector3 value() const { return node()->localScale(); }
    void set_value(Vector3 scale) { node()->set_localScale(scale); }
};

class UxTweenPosition : public UxValueTween<UxTweenPosition, Vector3> {
public:
    bool worldSpace = false;

    static Handle<UxTweenPosition> Begin(Handle<Node> node, float seconds, Vector3 end,
                                         bool inWorldSpace = false);

    Vector3 value() const;
    void set_value(Vector3 position);

    void Describe(Fields& fields) override;
};

// Between the angles as they are given, so 0 to -720 is two turns clockwise.
class UxTweenRotation : public UxValueTween<UxTweenRotation, Vector3> {
public:
    Vector3 value() const { return node()->localEulerAngles(); }
    void set_value(Vector3 degrees) { node()->set_localEulerAngles(degrees); }
};

// Takes the node from one node's place to another's, following both as they move: world position and
// rotation, and local scale. Without `from` it starts where it stood; without `to` it stays where it is.
class UxTweenTransform : public UxTween {
public:
    Handle<Node> from;
    Handle<Node> to;

    static Handle<UxTweenTransform> Begin(Handle<Node> node, float seconds, Handle<Node> end);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    struct Place {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;

        static Place Of(const Node& node) { return {node.position(), node.rotation(), node.localScale()}; }
    };

    std::optional<Place> start_;
};
