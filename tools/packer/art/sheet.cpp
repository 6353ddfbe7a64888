/*
 * Turns an art sheet, or a whole SVG document, into pictures that carry their size, atlas, border
 * and finished SVG. For a sheet, the library is filled first; then the remaining elements are
 * walked in order, with attributes passed down through groups and repeats, and each sprite, emoji
 * or title is drawn. Attributes and library values are kept apart until something has to be
 * evaluated. Drawn sprites are remembered by name so that later ones can be derived from them.
 */
#include "packer/art/sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "packer/art/drawing.h"
#include "packer/core/strings.h"

namespace packer {
namespace {

constexpr int kMaxSide = 2048;
// A single number serves for both sides, so an emoji without a size is square.
constexpr std::string_view kDefaultEmojiSize = "128";

// Checks the size before anything else, so the conversions to int below stay in range. Fractional
// sides are rounded up: 10.2 by 8 makes a picture of 11 by 8.
Picture Describe(const Parameters& sprite, Size size) {
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide)
        sprite.origin.Fail(fmt::format("a sprite's sides are from 1 to {} pixels long", kMaxSide));
    Picture picture{.origin = sprite.origin,
                    .name = sprite.Required("name"),
                    .atlas = sprite.Required("atlas"),
                    .width = int(std::ceil(size.width)),
                    .height = int(std::ceil(size.height)),
                    .ownPage = sprite.Text("texture", "") == "true",
                    .trims = sprite.Text("trim", "") == "true"};
    if (picture.atlas.find('/') != picture.atlas.npos)
        sprite.origin.Fail("an atlas's name cannot hold \"/\"");
    std::ranges::copy(sprite.Numbers("border", 4), picture.border.begin());
    std::ranges::copy(sprite.Numbers("pivot", 2, "0.5"), picture.pivot.begin());
    // The order is that of Picture::border. On a sprite 20 wide, a left and a right border of 12
    // each add up to 24 and are refused.
    auto [left, bottom, right, top] = picture.border;
    if (std::ranges::min(picture.border) < 0 || left + right > picture.width || bottom + top > picture.height)
        sprite.origin.Fail("the border does not fit the sprite");
    return picture;
}

Size SizeOf(const Parameters& sprite, std::string_view fallback) {
    std::vector<double> size = sprite.Numbers("size", 2, fallback);
    return {size[0], size[1]};
}

// Good for one sheet: Read moves the pictures out, and `declared_` holds that sheet's sprites.
class SheetReader {
public:
    explicit SheetReader(Library library) : library_(std::move(library)) {}

    std::vector<Picture> Read(Element sheet, const std::string& atlas) {
        std::vector<Element> declarations;
        // The library takes its elements from the whole top level before anything is drawn, so a
        // sprite can use a shape that is declared below it. Those inside a group are not collected
        // here.
        for (Element child : sheet.Children())
            if (!library_.Add(child)) declarations.push_back(child);
        Parameters inherited(sheet.origin());
        // Set before the sheet's own attributes are bound, so an `atlas` on the sheet, a group or
        // a sprite overrides it.
        inherited.Set("atlas", atlas);
        ReadAll(declarations, Attributes(sheet, inherited));
        return std::move(pictures_);
    }

private:
    // What `from` needs to draw a sprite again: its element and its attributes, already evaluated.
    struct Declared {
        Element element;
        Parameters attributes;
    };

    // Goes through the elements in document order. A group yields no picture itself, but hands its
    // attributes to its children. A group repeated "1..2" around a sprite repeated "1..3" makes
    // six sprites, which see the group's number as `outer`.
    void ReadAll(const std::vector<Element>& elements, Parameters inherited) {
        for (Element element : elements) {
            Parameters scope = WithValues(inherited);
            inherited.origin = scope.origin = element.origin();
            // The `repeat` text may use library values, hence `scope`, but the rounds are copies
            // of `inherited`, so those values do not turn into attributes.
            for (const Parameters& round :
                 inherited.Repeat(scope.Expand(element.node.attribute("repeat").value()))) {
                Parameters attributes = Attributes(element, round);
                if (element.Is("group"))
                    ReadAll(element.Children(), attributes);
                else
                    Declare(element, attributes);
            }
        }
    }

    void Declare(Element element, Parameters attributes) {
        if (attributes.Has("from")) {
            auto original = declared_.find(Lower(attributes.Required("from")));
            if (original == declared_.end())
                attributes.origin.Fail("`from` must name an earlier sprite of this sheet");
            // Starts from the original's attributes and lays the new element's over them,
            // inherited ones included. The origin is put back because SetAll does not copy it, and
            // mistakes belong to the new element.
            Parameters changes = std::exchange(attributes, original->second.attributes);
            attributes.SetAll(changes);
            attributes.origin = changes.origin;
            // The original's element is drawn, so the tag and the children of the new one have no
            // effect.
            element = original->second.element;
        }
        pictures_.push_back(Draw(element, attributes));
        // The merged attributes are stored, so a derived sprite can itself be derived from. If a
        // name occurs twice, `from` finds the later sprite, though both pictures are kept.
        declared_.insert_or_assign(Lower(pictures_.back().name), Declared{element, attributes});
    }

    Picture Draw(Element element, const Parameters& attributes) const {
        if (element.Is("sprite")) return DrawSprite(element, attributes);
        if (element.Is("emoji")) return DrawEmoji(attributes);
        if (element.Is("title")) return DrawTitle(attributes);
        attributes.origin.Fail(
            "a sheet holds <sprite>, <emoji>, <title>, <group>, <shape>, <defs> and <values>");
    }

    Picture DrawSprite(Element element, const Parameters& attributes) const {
        std::optional<Element> shape;
        if (attributes.Has("use")) shape = library_.Shape(attributes.origin, attributes.Required("use"));
        Parameters scope =
            shape ? Drawing::ShapeArguments(library_, *shape, attributes) : WithValues(attributes);
        // The empty fallback makes `size` mandatory, since Numbers fails when there are no words.
        Size size = SizeOf(scope, "");
        // From here on, formulas in the shape and the children can use `w` and `h`.
        scope.SetSize(size.width, size.height);

        Picture picture = Describe(scope, size);
        Drawing drawing(library_, size);
        // Effects are read from the attributes, not from `scope`, which can also hold library
        // values.
        pugi::xml_node canvas = drawing.WithEffects(drawing.root(), attributes);
        // The shape is added before the element's own children, and SVG paints later elements over
        // earlier ones.
        if (shape) drawing.AddShape(canvas, *shape, scope);
        drawing.AddChildren(canvas, element, scope);
        picture.svg = drawing.Finish(scope.origin);
        return picture;
    }

    Picture DrawEmoji(const Parameters& emoji) const {
        Size size = SizeOf(emoji, kDefaultEmojiSize);
        Picture picture = Describe(emoji, size);
        Drawing drawing(library_, size);
        // Centers the emoji and takes the effect margin off both ends of the shorter side: 100 by
        // 60 with a margin of 5 leaves 50.
        drawing.AddEmoji(drawing.WithEffects(drawing.root(), emoji), emoji, size.width / 2, size.height / 2,
                         std::min(size.width, size.height) - 2 * Drawing::EffectMargin(emoji));
        picture.svg = drawing.Finish(emoji.origin);
        return picture;
    }

    Picture DrawTitle(const Parameters& title) const {
        // The effect margin on both sides, plus one more pixel on each.
        double margins = 2 * Drawing::EffectMargin(title) + 2;
        Size ink = Drawing::TitleSize(title);
        // Without a `size` the sprite grows to fit its text: with an effect margin of 3, ink of
        // 100.4 by 30 needs 8 more each way and gives 109 by 38. With a `size`, the title is
        // handed what the margins leave of it.
        Size size = SizeOf(
            title, fmt::format("{} {}", std::ceil(ink.width + margins), std::ceil(ink.height + margins)));
        Picture picture = Describe(title, size);
        Drawing drawing(library_, size);
        drawing.AddTitle(drawing.WithEffects(drawing.root(), title), title, size.width / 2, size.height / 2,
                         {size.width - margins, size.height - margins});
        picture.svg = drawing.Finish(title.origin);
        return picture;
    }

    // Attributes go in second, so they win over library values of the same name.
    Parameters WithValues(const Parameters& attributes) const {
        Parameters scope = library_.values();
        scope.SetAll(attributes);
        scope.origin = attributes.origin;
        return scope;
    }

    // The library's values can be used in the attributes, but are not among them: they hide no shape's
    // default.
    Parameters Attributes(Element element, Parameters inherited) const {
        // Evaluates with the library's values in scope, then copies back just the names written on
        // the element. `repeat` is not among them, as Bind skips it.
        Parameters bound = element.Bind(WithValues(inherited));
        for (pugi::xml_attribute attribute : element.node.attributes())
            if (bound.Has(attribute.name()))
                inherited.Set(attribute.name(), bound.Required(attribute.name()));
        return inherited;
    }

    Library library_;
    std::vector<Picture> pictures_;
    std::map<std::string, Declared> declared_;
};

}  // namespace

std::vector<Picture> ReadSheet(const XmlFile& sheet, Library library, const std::string& atlas) {
    // The library is the caller's copy, so what this sheet declares does not reach other sheets.
    return SheetReader(std::move(library)).Read({&sheet, sheet.root()}, atlas);
}

Picture ReadSvg(const XmlFile& svg, const Library& library, const std::string& name,
                const std::string& atlas) {
    Element root{&svg, svg.root()};
    Parameters scope = library.values();
    scope.Set("atlas", atlas);
    scope = root.Bind(scope);
    // Set after binding, so a `name` on the root cannot replace it, while an `atlas` there does
    // replace the one passed in.
    scope.Set("name", name);

    std::vector<double> view = scope.Numbers("viewBox", 4);
    Size size{scope.Number("width", view[2]), scope.Number("height", view[3])};
    // Formulas count in viewBox units, not pixels: with a viewBox of "0 0 24 24" and a width and
    // height of 48, the sprite is 48 by 48 but `w` and `h` are 24. With no viewBox, `view` is all
    // zeros and the size must come from `width` and `height`.
    Size units = scope.Has("viewBox") ? Size{view[2], view[3]} : size;
    scope.SetSize(units.width, units.height);

    Picture picture = Describe(scope, size);
    Drawing drawing(library, size);
    for (pugi::xml_attribute attribute : svg.root().attributes()) {
        // Removing first avoids a second attribute of the same name where the drawing's root
        // already has one.
        drawing.root().remove_attribute(attribute.name());
        drawing.root().append_copy(attribute);
    }
    drawing.AddChildren(drawing.root(), root, scope);
    picture.svg = drawing.Finish(scope.origin);
    return picture;
}

}  // namespace packer
