#pragma once

#include <string>

#include <pugixml.hpp>

#include "packer/art/library.h"

namespace packer {

struct Size {
    double width = 0;
    double height = 0;
};

// Builds one plain SVG document out of the sheets' richer language: formulas, shapes, emoji, titles, short
// gradients and effects.
class Drawing {
public:
    Drawing(const Library& library, Size size);

    pugi::xml_node root() const { return document_.document_element(); }

    void AddChildren(pugi::xml_node parent, Element source, const Parameters& scope);
    void AddShape(pugi::xml_node parent, Element shape, const Parameters& arguments);
    void AddEmoji(pugi::xml_node parent, const Parameters& emoji, double x, double y, double size);
    void AddTitle(pugi::xml_node parent, const Parameters& title, double x, double y, Size limit);

    // The parent for what is to have the `shadow`, `glow` and `blur` among `attributes`.
    pugi::xml_node WithEffects(pugi::xml_node parent, const Parameters& attributes);

    // Adds the library's definitions that are referred to. A reference to nothing is reported at `origin`.
    std::string Finish(Origin origin);

    // A shape's parameters: its defaults under those of `given`.
    static Parameters ShapeArguments(const Library& library, Element shape, const Parameters& given);

    // The room that a title takes, with its outline, when nothing shrinks it.
    static Size TitleSize(const Parameters& title);

    // How far the effects among `attributes` reach beyond what they are applied to.
    static double EffectMargin(const Parameters& attributes);

private:
    void Add(pugi::xml_node parent, Element source, const Parameters& scope);
    void AddSvgElement(pugi::xml_node parent, Element source, const Parameters& own, const Parameters& scope);
    std::string Paint(Origin origin, const std::string& value);
    std::string Define(const std::string& element, const std::string& attributes, const std::string& body);

    const Library& library_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    int nextId_ = 0;
    int shapeDepth_ = 0;
};

}  // namespace packer
