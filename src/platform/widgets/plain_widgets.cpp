#include "platform/widgets/plain_widgets.h"

namespace {

template <class Widget>
Handle<Widget> Add(Handle<Node> parent, std::string name, const Rect& area) {
    const auto widget = Node::Create(std::move(name), parent)->AddComponent<Widget>();
    widget->node()->set_localPosition(Vector3::From(area.center()));
    widget->set_size(area.size());
    return widget;
}

}  // namespace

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
    label->set_supportEncoding(false);
    label->set_maxLineCount(1);
    label->set_fontSize(fontSize);
    label->set_text(text);
    return label;
}
