#pragma once

#include "platform/widgets/ux_listener.h"
#include "platform/widgets/ux_progress_bar.h"

// A progress bar that the player sets. A press on the track moves the thumb there; a press on the thumb takes
// hold of it where it is. The track is touchable if the node has a widget or a collider of its own.
//
// Blueprint fields: `onDragFinished` (handlers), and its base's.
class UxSlider : public UxProgressBar, public UxListener {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    // The player let go.
    ActionList<> onDragFinished;

protected:
    // The value that puts the thumb at that fraction of the track; not clamped.
    virtual float ValueAt(float fraction) const { return fraction; }

private:
    void OnThumbPress(bool isPressed);
    std::optional<float> TouchedValue() const;

    float grip_ = 0;
    std::vector<Handler> dragFinishedHandlers_;
};

// A slider whose thumb is a bar that stays inside the track.
class UxScrollBar : public UxSlider {
public:
    // The fraction of the track that the thumb's widget is stretched over. 0 leaves it as it is.
    float barSize() const { return barSize_; }
    void set_barSize(float size);

    void Describe(Fields& fields) override;

protected:
    void Show() override;
    float ValueAt(float fraction) const override;

private:
    float barSize_ = 0;
};
