/*
 * Builds nodes that carry ready-made widgets, for code that lays out its controls by hand. The
 * box, picture and line helpers go through Add, which places and sizes the widget, and then set
 * what is particular to their kind. CreateDeviceRoot makes the separate tree, with its own camera,
 * that such widgets can hang from.
 */
#include "platform/widgets/plain_widgets.h"

#include "platform/render/camera.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"

namespace {

template <class Widget>
Handle<Widget> Add(Handle<Node> parent, std::string name, const Rect& area) {
    const auto widget = Node::Create(std::move(name), parent)->AddComponent<Widget>();
    // The area is in the parent's units, and a node sits at its middle: one from (0, 0) to (100,
    // 40) puts it at (50, 20).
    widget->node()->set_localPosition(Vector3::From(area.center()));
    widget->set_size(area.size());
    return widget;
}

}  // namespace

Handle<Node> PlainWidgets::CreateDeviceRoot(std::string name, std::string_view layer, float cameraDepth,
                                            Vector3 at) {
    const Handle<Node> root = Node::Create(std::move(name));
    root->SurviveSceneLoads();
    root->layer = Layers::Named(layer);
    root->set_localPosition(at);
    root->AddComponent<UxRoot>();
    root->AddComponent<UxPanel>();

    const Handle<Node> eye = Node::Create("Camera", root);
    const auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->depth = cameraDepth;
    // Clearing only depth keeps the picture of the cameras drawn before this one, and stops their
    // depth from hiding this layer.
    camera->clearFlags = ClearFlags::Depth;
    camera->cullingMask = Layers::MaskOf(root->layer);
    eye->AddComponent<UxCamera>();
    return root;
}

Handle<UxTexture> PlainWidgets::AddBox(Handle<Node> parent, std::string name, const Rect& area, Color color) {
    const auto box = Add<UxTexture>(parent, std::move(name), area);
    box->set_isSolid(true);
    box->set_color(color);
    return box;
}

Handle<Ux2DSprite> PlainWidgets::AddPicture(Handle<Node> parent, std::string name, const Rect& area,
                                            Ref<Sprite> sprite) {
    const auto picture = Add<Ux2DSprite>(parent, std::move(name), area);
    picture->set_sprite2D(sprite);
    return picture;
}

Handle<UxLabel> PlainWidgets::AddLine(Handle<Node> parent, std::string_view text, const Rect& area,
                                      int fontSize) {
    const auto label = Add<UxLabel>(parent, "Label", area);
    // Text that looks like markup is shown as it is written.
    label->set_supportEncoding(false);
    label->set_maxLineCount(1);
    label->set_fontSize(fontSize);
    label->set_text(text);
    return label;
}
