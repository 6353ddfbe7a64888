/*
 * Turns elements of the sheets into plain SVG, working out formulas and replacing shapes, emoji,
 * titles, gradients and effects with elements that SVG knows. AddChildren walks the source and
 * passes each copy of an element to Add, which wraps it in its effects and then copies or expands
 * it; the contents of plain elements and shapes go back through AddChildren. Gradients and filters
 * are collected in `defs` under ids from one counter, which also supplies the id suffixes of
 * shapes. Finish must come last, since it searches the whole tree for references still without a
 * target.
 */
#include "packer/art/drawing.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "packer/art/glyphs.h"
#include "packer/core/strings.h"

namespace packer {
namespace {

constexpr int kMaxShapeDepth = 16;
constexpr double kDefaultFontSize = 64;
constexpr std::string_view kTitleFill = "linear(#fff8d0, #ffd65a 45%, #e8930c)";
constexpr std::string_view kTitleOutline = "#2a0f45";

pugi::xml_node Append(pugi::xml_node parent, const char* name,
                      std::initializer_list<std::pair<const char*, std::string>> attributes) {
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [attribute, value] : attributes) node.append_attribute(attribute) = value.c_str();
    return node;
}

std::string Text(double number) {
    return fmt::format("{:.6g}", number);
}

template <class Visit>
void ForEachAttribute(pugi::xml_node node, const Visit& visit) {
    for (pugi::xml_attribute attribute : node.attributes()) visit(attribute);
    for (pugi::xml_node child : node.children()) ForEachAttribute(child, visit);
}

std::set<std::string> IdsBelow(pugi::xml_node node) {
    std::set<std::string> ids;
    ForEachAttribute(node, [&](pugi::xml_attribute attribute) {
        if (attribute.name() == std::string_view("id")) ids.insert(attribute.value());
    });
    return ids;
}

// The id in `url(#id)` or `href="#id"`, or nothing.
std::string ReferenceIn(pugi::xml_attribute attribute) {
    std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return std::string(value.substr(1));
    return value.starts_with("url(#") ? std::string(value.substr(5, value.find(')') - 5)) : "";
}

// Keeps apart the clip paths and gradients of a shape that is drawn twice in one picture.
void AppendToIds(pugi::xml_node node, const std::string& suffix) {
    // Only ids defined inside the shape are renamed; references to library definitions stay as
    // they are for Finish to resolve.
    std::set<std::string> ids = IdsBelow(node);
    ForEachAttribute(node, [&](pugi::xml_attribute attribute) {
        std::string value = attribute.value();
        std::string id = attribute.name() == std::string_view("id") ? value : ReferenceIn(attribute);
        // In `url(#a)` the suffix goes right after the id, giving `url(#a-3)`. A bare `a` has no
        // `#`, so find returns npos, which wraps to 0 when 1 is added, and the same expression
        // gives `a-3`.
        if (ids.contains(id)) attribute = value.insert(value.find('#') + 1 + id.size(), suffix).c_str();
    });
}

// The attributes of one element alone, with their formulas worked out.
Parameters OwnAttributes(Element source, const Parameters& scope) {
    Parameters own(scope.origin);
    // AddChildren has already acted on `repeat`, which has no meaning in the output.
    for (pugi::xml_attribute attribute : source.node.attributes())
        if (attribute.name() != std::string_view("repeat"))
            own.Set(attribute.name(), scope.Expand(attribute.value()));
    return own;
}

// Without `outlineWidth` the outline follows the font: a size of 64 gives 64 * 0.075 = 4.8.
double OutlineWidth(const Parameters& title) {
    return title.Number("outlineWidth", title.Number("fontSize", kDefaultFontSize) * 0.075);
}

Lettering LetteringOf(const Parameters& title) {
    return OutlineText(title.origin, title.Text("font", "lato"), title.Required("text"));
}

Size InkSize(const Lettering& lettering, double scale, double outline) {
    return {(lettering.right - lettering.left) * scale + 2 * outline,
            (lettering.bottom - lettering.top) * scale + 2 * outline};
}

}  // namespace

Drawing::Drawing(const Library& library, Size size) : library_(library) {
    pugi::xml_node svg = Append(document_, "svg",
                                {{"xmlns", "http://www.w3.org/2000/svg"},
                                 {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                 {"viewBox", fmt::format("0 0 {} {}", size.width, size.height)}});
    definitions_ = svg.append_child("defs");
}

void Drawing::AddChildren(pugi::xml_node parent, Element source, const Parameters& scope) {
    for (Element child : source.Children()) {
        Parameters here = scope;
        here.origin = child.origin();
        if (child.node.type() != pugi::node_element) {
            // CSS has braces of its own, which would be mistaken for formulas.
            std::string text = source.Is("style") ? child.node.value() : here.Expand(child.node.value());
            parent.append_child(pugi::node_pcdata).set_value(text.c_str());
            continue;
        }
        for (const Parameters& round : here.Repeat(child.node.attribute("repeat").value()))
            Add(parent, child, round);
    }
}

void Drawing::Add(pugi::xml_node parent, Element source, const Parameters& scope) {
    Parameters own = OwnAttributes(source, scope);
    // The effects wrap the element from outside its own transform, so a shadow falls straight down
    // even when the element is rotated.
    parent = WithEffects(parent, own);
    // SVG has a `title` element of its own, so only one with a `text` attribute is drawn as
    // lettering.
    bool isTitle = source.Is("title") && own.Has("text");
    if (!source.Is("emoji") && !source.Is("draw") && !isTitle)
        return AddSvgElement(parent, source, own, scope);

    parent = parent.append_child("g");
    // What is expanded has no single SVG element to carry these attributes, so a group around it
    // does.
    for (const char* name : {"transform", "opacity", "clip-path", "mask", "filter"})
        if (own.Has(name)) parent.append_attribute(name) = own.Required(name).c_str();
    // The surrounding scope's `w` and `h` give the box; without `x` and `y` the element sits in
    // its middle.
    Size box{scope.Number("w", 0), scope.Number("h", 0)};
    double x = own.Number("x", box.width / 2), y = own.Number("y", box.height / 2);
    parent =
        Append(parent, "g", {{"transform", fmt::format("rotate({} {} {})", own.Number("rotate", 0), x, y)}});

    if (source.Is("emoji")) {
        AddEmoji(parent, own, x, y, own.Number("size", std::min(box.width, box.height)));
    } else if (isTitle) {
        AddTitle(parent, own, x, y, {own.Number("maxWidth", box.width), box.height});
    } else {
        Element shape = library_.Shape(own.origin, own.Required("shape"));
        // Has to come before ShapeArguments, which reads the size: when neither side names one,
        // the shape fills the box.
        if (!own.Has("size") && !shape.node.attribute("size"))
            own.Set("size", Text(box.width) + " " + Text(box.height));
        Parameters arguments = ShapeArguments(library_, shape, own);
        // A shape is drawn from its top left corner, while `x` and `y` name its centre: at x = 100
        // a shape 40 wide starts at 80.
        std::string corner = fmt::format("translate({} {})", x - arguments.Number("w", 0) / 2,
                                         y - arguments.Number("h", 0) / 2);
        AddShape(Append(parent, "g", {{"transform", corner}}), shape, arguments);
    }
}

void Drawing::AddSvgElement(pugi::xml_node parent, Element source, const Parameters& own,
                            const Parameters& scope) {
    if (source.Is("feDropShadow")) own.origin.Fail("<feDropShadow> is not drawn: use the attribute `shadow`");
    pugi::xml_node node = parent.append_child(source.node.name());
    for (const auto& [name, value] : own.values()) {
        bool isPaint = name == "fill" || name == "stroke";
        node.append_attribute(name.c_str()) = (isPaint ? Paint(own.origin, value) : value).c_str();
    }
    // Children get the surrounding scope, not `own`, so an element's attributes do not become
    // parameters inside it.
    AddChildren(node, source, scope);
}

// Given values win over the shape's defaults, and those win over the library's values, since
// takeDefault looks only at `given`. Defaults are worked out in the order in which they are
// written, so each can use what was given and the defaults before it.
Parameters Drawing::ShapeArguments(const Library& library, Element shape, const Parameters& given) {
    Parameters arguments = library.values();
    arguments.origin = given.origin;
    arguments.SetAll(given);
    auto takeDefault = [&](pugi::xml_attribute attribute) {
        if (attribute && !given.Has(attribute.name()))
            arguments.Set(attribute.name(), arguments.Expand(attribute.value()));
    };
    // The size comes first, because the other defaults may use the `w` and `h` that follow from
    // it.
    takeDefault(shape.node.attribute("size"));
    std::vector<double> size = arguments.Numbers("size", 2, "");
    arguments.SetSize(size[0], size[1]);
    for (pugi::xml_attribute attribute : shape.node.attributes()) takeDefault(attribute);
    return arguments;
}

void Drawing::AddShape(pugi::xml_node parent, Element shape, const Parameters& arguments) {
    // Shapes may contain shapes, and one that contains itself would recurse without end; the
    // seventeenth level is refused.
    if (++shapeDepth_ > kMaxShapeDepth) shape.origin().Fail("this shape draws itself");
    pugi::xml_node group = parent.append_child("g");
    AddChildren(group, shape, arguments);
    // Runs once the children exist. An inner shape has had its own suffix by then, so an id `a`
    // may become `a-0-1`.
    AppendToIds(group, fmt::format("-{}", nextId_++));
    --shapeDepth_;
}

void Drawing::AddEmoji(pugi::xml_node parent, const Parameters& emoji, double x, double y, double size) {
    // The font's pictures have clear margins left and right, which are not counted.
    double width = size * kEmojiAspect;
    Append(parent, "image",
           {{"x", Text(x - width / 2)},
            {"y", Text(y - size / 2)},
            {"width", Text(width)},
            {"height", Text(size)},
            {"href", EmojiUri(emoji.origin, emoji.Required("char"))}});
}

// Measures with the same helpers as AddTitle, so that the room asked for matches what is drawn;
// change the two together.
Size Drawing::TitleSize(const Parameters& title) {
    return InkSize(LetteringOf(title), title.Number("fontSize", kDefaultFontSize) / 1000,
                   OutlineWidth(title));
}

void Drawing::AddTitle(pugi::xml_node parent, const Parameters& title, double x, double y, Size limit) {
    Lettering lettering = LetteringOf(title);
    // Lettering is measured in thousandths of the font size.
    double scale = title.Number("fontSize", kDefaultFontSize) / 1000;
    Size natural = InkSize(lettering, scale, OutlineWidth(title));
    // The 1.0 keeps a title from growing. With a natural width of 400, a limit of 200 and height
    // to spare, it is halved, outline included.
    double shrink = std::min({1.0, limit.width / natural.width, limit.height / natural.height});
    // Read from the right: the middle of the letters goes to the origin, is scaled there and then
    // moved to (x, y).
    std::string placement =
        fmt::format("translate({} {}) scale({}) translate({} {})", x, y, scale * shrink,
                    -(lettering.left + lettering.right) / 2, -(lettering.top + lettering.bottom) / 2);

    // The outline goes under the whole word, so that it never cuts into a neighbouring letter.
    pugi::xml_node group = Append(parent, "g", {{"transform", placement}});
    // Half of the stroke lies inside the letters, where the fill covers it, hence the doubling;
    // dividing by `scale` makes up for the group's scaling. Font size 64 with an outline of 4.8
    // gives 9.6 / 0.064 = 150 units.
    Append(group, "path",
           {{"d", lettering.path},
            {"fill", "none"},
            {"stroke", Paint(title.origin, title.Text("outline", kTitleOutline))},
            {"stroke-width", Text(2 * OutlineWidth(title) / scale)},
            {"stroke-linejoin", "round"}});
    Append(group, "path",
           {{"d", lettering.path}, {"fill", Paint(title.origin, title.Text("fill", kTitleFill))}});
}

// Goes with the radii in WithEffects, so change both together: a shadow of 10 is blurred by 6,
// dropped by 7 and counted as 20.
double Drawing::EffectMargin(const Parameters& attributes) {
    return std::max(attributes.Number("shadow", 0) * 2, attributes.Number("glow", 0) * 2.5);
}

pugi::xml_node Drawing::WithEffects(pugi::xml_node parent, const Parameters& attributes) {
    // Each call puts a new group inside the last one, and the innermost works first: the glow,
    // then the shadow, then the blur over both.
    auto filter = [&](double reach, const std::string& steps) {
        // The region is fixed, since a share of the bounding box would cut off the halo of a thin shape.
        std::string region =
            fmt::format(R"(filterUnits="userSpaceOnUse" x="{0}" y="{0}" width="{1}" height="{1}")",
                        -4096 - reach, 2 * (4096 + reach));
        parent =
            Append(parent, "g",
                   {{"filter", Define("filter", region + R"( color-interpolation-filters="sRGB")", steps)}});
    };
    // Blurs the element's alpha, moves it down, fills it with the colour and puts the element
    // itself on top.
    auto halo = [&](double radius, double drop, const std::string& color) {
        filter(3 * radius,
               fmt::format(
                   R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dy="{}" result="a"/>)"
                   R"(<feFlood flood-color="{}"/><feComposite in2="a" operator="in"/>)"
                   R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
                   radius, drop, color));
    };
    if (std::vector<double> blur = attributes.Numbers("blur", 2); blur[0] > 0 || blur[1] > 0)
        filter(3 * std::max(blur[0], blur[1]),
               fmt::format(R"(<feGaussianBlur stdDeviation="{} {}"/>)", blur[0], blur[1]));
    if (double shadow = attributes.Number("shadow", 0); shadow > 0)
        halo(shadow * 0.6, shadow * 0.7, "#00000090");
    if (double glow = attributes.Number("glow", 0); glow > 0)
        halo(glow, 0, attributes.Text("glowColor", "#ffd65a"));
    return parent;
}

std::string Drawing::Paint(Origin origin, const std::string& value) {
    static const std::map<std::string, std::pair<std::string, std::string>> kGradients = {
        {"linear", {"linearGradient", R"(x2="0" y2="1")"}},
        {"across", {"linearGradient", ""}},
        {"diagonal", {"linearGradient", R"(x2="1" y2="1")"}},
        {"radial", {"radialGradient", ""}},
    };
    // Anything whose name before the parenthesis is not in the table, such as `#fff` or
    // `url(#id)`, passes unchanged.
    size_t open = value.find('(');
    auto gradient = kGradients.find(value.substr(0, open));
    if (gradient == kGradients.end()) return value;

    std::vector<std::string> stops = Split(value.substr(open + 1), ",)");
    if (stops.size() < 2) origin.Fail("a gradient needs two colours, as in linear(#fff, #fc3 40%, #a60)");
    std::string body;
    for (size_t i = 0; i < stops.size(); ++i) {
        std::vector<std::string> words = Split(stops[i]);
        // Stops without a place are spread evenly, so three get 0, 0.5 and 1; the check above
        // keeps the divisor from being zero.
        std::string offset = words.size() > 1 ? words[1] : Text(double(i) / (stops.size() - 1));
        body += fmt::format(R"(<stop stop-color="{}" offset="{}"/>)", words[0], offset);
    }
    return Define(gradient->second.first, gradient->second.second, body);
}

std::string Drawing::Define(const std::string& element, const std::string& attributes,
                            const std::string& body) {
    std::string id = fmt::format("auto-{}", nextId_++);
    std::string xml = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, body);
    definitions_.append_buffer(xml.data(), xml.size());
    return fmt::format("url(#{})", id);
}

std::string Drawing::Finish(Origin origin) {
    // A definition may itself refer to another.
    while (true) {
        std::set<std::string> ids = IdsBelow(root());
        std::string missing;
        ForEachAttribute(root(), [&](pugi::xml_attribute attribute) {
            if (std::string id = ReferenceIn(attribute); !id.empty() && !ids.contains(id)) missing = id;
        });
        if (missing.empty()) break;
        const Element* definition = library_.Definition(missing);
        if (!definition) origin.Fail(fmt::format("nothing has the id \"{}\"", missing));
        // A definition is added once for the whole picture, so it sees the library's values and no
        // shape's parameters.
        Parameters scope = library_.values();
        scope.origin = definition->origin();
        Add(definitions_, *definition, scope);
    }
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace packer
