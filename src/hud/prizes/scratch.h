#pragma once

#include "platform/scene/node.h"

class Camera;
class Sprite;
class Texture;

// A scratch card's cover, on a node with a Ux2DSprite. Touches rub it off, and once most of it has gone the
// rest is wiped away.
//
// Fields: show_texture, the cover, alone on a texture of the widget's size; lt and rb, nodes to mark its
// corners, made if not given; size_circle, the radius of a touch in pixels; time_erase, the wipe's seconds.
class scratch : public Component {
public:
    // Puts a whole cover on, which stays until StartErase.
    void New();
    void StartErase() { is_start = true; }
    // Starts the wipe.
    void ClearNow();
    bool IsClear() const { return mode_erase == Mode::Clear; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    // A touch lay on the surface in this frame.
    bool is_push = false;

private:
    enum class Mode { Scratching, Wiping, Clear };

    void PlaceCorner(Handle<Node>& corner, std::string name, int x, int y);
    void Wipe();
    void Rub(Vector3 world);
    void EraseCircle(int column, int row);
    bool IsMostlyErased() const;

    Ref<Sprite> show_texture;
    Handle<Node> lt;
    Handle<Node> rb;
    int size_circle = 32;
    float time_erase = 0.5f;

    Ref<Texture> img;
    Handle<Camera> cam;
    bool is_start = false;
    Mode mode_erase = Mode::Scratching;
    float time = 0;
};
