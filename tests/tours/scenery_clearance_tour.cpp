#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>

#include <gmock/gmock.h>

#include "platform/core/xml.h"
#include "platform/io/files.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// The values that a shape is drawn with: its own, and those that the drawing passes it, with its width `w`
// and height `h`.
using ShapeValues = std::map<std::string, std::string>;

// The values of a scenery node's attributes: a number, or a sum in braces of the repeat's `i`, a shape's
// values, numbers and the few functions that sceneries use.
class SceneryValue {
public:
    SceneryValue(std::string_view text, double i, const ShapeValues& shapeValues)
        : rest_(text), i_(i), shapeValues_(shapeValues) {}

    double Evaluate() {
        if (!Take('{')) return std::stod(std::string(rest_));
        const double value = Sum();
        EXPECT_TRUE(Take('}')) << rest_;
        return value;
    }

private:
    double Sum() {
        double value = Product();
        for (char sign; (sign = TakeOneOf("+-"));) value += (sign == '+' ? 1 : -1) * Product();
        return value;
    }
    double Product() {
        double value = Atom();
        for (char sign; (sign = TakeOneOf("*/%"));) {
            const double right = Atom();
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }
    double Atom() {
        if (Take('-')) return -Atom();
        if (Take('(')) return Closed(Sum());
        size_t end = 0;
        while (end < rest_.size() &&
               (std::isalnum(static_cast<unsigned char>(rest_[end])) || rest_[end] == '.'))
            ++end;
        const std::string word(rest_.substr(0, end));
        rest_.remove_prefix(end);
        if (word == "i") return i_;
        if (const auto given = shapeValues_.find(word); given != shapeValues_.end())
            return std::stod(given->second);
        if (word == "floor" && Take('(')) return std::floor(Closed(Sum()));
        if (word == "sin" && Take('(')) return std::sin(Closed(Sum()) * std::numbers::pi / 180);
        if (word == "noise" && Take('('))
            return std::fmod(std::abs(std::sin(Closed(Sum()) * 12.9898 + 1)) * 43758.5453, 1);
        return std::stod(word);
    }
    double Closed(double value) {
        EXPECT_TRUE(Take(')')) << rest_;
        return value;
    }
    char TakeOneOf(std::string_view characters) {
        while (!rest_.empty() && rest_[0] == ' ') rest_.remove_prefix(1);
        if (rest_.empty() || characters.find(rest_[0]) == std::string_view::npos) return 0;
        const char taken = rest_[0];
        rest_.remove_prefix(1);
        return taken;
    }
    bool Take(char c) { return TakeOneOf({&c, 1}); }

    std::string_view rest_;
    double i_;
    const ShapeValues& shapeValues_;
};

// The `i` of each copy of a node: "0..5" counts, "110, 1170" lists, "1..{glints}" counts to a shape's value.
std::vector<double> Repeats(const XmlElement& node, const ShapeValues& shapeValues) {
    std::string repeat = node.Get("repeat");
    for (const auto& [name, value] : shapeValues) repeat = Replace(repeat, Format("{{{0}}}", name), value);
    if (repeat.empty()) return {0};
    std::vector<double> values;
    if (const size_t dots = repeat.find(".."); dots != std::string::npos) {
        for (int i = std::stoi(repeat.substr(0, dots)); i <= std::stoi(repeat.substr(dots + 2)); ++i)
            values.push_back(i);
        return values;
    }
    for (size_t at = 0; at < repeat.size();) {
        const size_t comma = std::min(repeat.find(',', at), repeat.size());
        values.push_back(std::stod(repeat.substr(at, comma - at)));
        at = comma + 1;
    }
    return values;
}

struct Decoration {
    std::string kind;  // its picture, or a glint
    std::string what;
    Rect area;  // in the scenery's pixels, y down
};

std::filesystem::path MachinesFolder() {
    return std::filesystem::path(CONTENT_SOURCE_FOLDER) / "machines";
}

XmlElement ReadDescription(const std::filesystem::path& file) {
    return XmlElement::Parse(Files::ReadText(file), file.string());
}

// The pictures that the children of a scenery, or of one of its shapes, place: its emoji, and the glints
// that a shape twinkles with.
void AddDecorations(const XmlElement& drawing, const ShapeValues& values, std::vector<Decoration>& found) {
    for (const XmlElement& node : drawing.children) {
        const bool isGlint = node.name == "draw" && node.Get("shape") == "glint";
        if (node.name != "emoji" && !isGlint) continue;
        for (const double i : Repeats(node, values)) {
            auto value = [&](std::string_view name, std::string_view fallback) {
                return static_cast<float>(SceneryValue(node.Get(name, fallback), i, values).Evaluate());
            };
            if (value("opacity", "1") <= 0.5f) continue;  // faint enough to stand behind the room
            const float size = value("size", "0");
            const std::string kind = isGlint ? "a glint" : node.Get("char");
            found.push_back({kind, Format("{0} at {1} {2}", kind, value("x", "0"), value("y", "0")),
                             Rect::Around({value("x", "0"), value("y", "0")}, {size, size})});
        }
    }
}

// The pictures of a machine's scenery that are clearly seen, as its description and the shared shapes that
// it draws place them.
std::vector<Decoration> Decorations(const XmlElement& machine) {
    const XmlElement shapes = ReadDescription(MachinesFolder() / "shared" / "scenery.shapes.xml");
    std::vector<Decoration> found;
    for (const XmlElement& section : machine.children) {
        if (section.name != "scenery") continue;
        AddDecorations(section, {}, found);
        for (const XmlElement& node : section.children) {
            if (node.name != "draw") continue;
            for (const XmlElement& shape : shapes.children) {
                if (shape.name != "shape" || shape.Get("name") != node.Get("shape")) continue;
                ShapeValues values;
                for (const XmlElement* given : {&shape, &node}) {
                    for (const auto& [name, value] : given->attributes) values[name] = value;
                }
                const std::string size = values["size"];
                values["w"] = size.substr(0, size.find(' '));
                values["h"] = size.substr(size.find(' ') + 1);
                AddDecorations(shape, values, found);
            }
        }
    }
    return found;
}

// A node's area in the scenery's pixels: 1280 by 720 over the whole screen, y down.
Rect InSceneryPixels(const Rect& world) {
    constexpr float kPixels = 360;
    return {{640 + world.min.x * kPixels, 360 - world.max.y * kPixels},
            {640 + world.max.x * kPixels, 360 - world.min.y * kPixels}};
}

class SceneryTour : public MachineTour {};

// How much of the area shows between the others, as a share of it.
float ShareInSight(const Rect& area, std::span<const Rect> others) {
    constexpr int kSteps = 10;
    int seen = 0;
    for (int column = 0; column < kSteps; ++column) {
        for (int row = 0; row < kSteps; ++row) {
            const Vector2 point =
                area.min + Vector2{(column + 0.5f) * area.width(), (row + 0.5f) * area.height()} / kSteps;
            seen += std::ranges::none_of(others, [&](const Rect& other) {
                return point.x >= other.min.x && point.x < other.max.x && point.y >= other.min.y &&
                       point.y < other.max.y;
            });
        }
    }
    return static_cast<float>(seen) / (kSteps * kSteps);
}

// Every machine's pictures stand in the open: clear of the seats' columns on either side with their name
// plates, of the invite button, the chat button and the mascot below them, of the chat panel's handle, of
// the title, the jackpot strip and the line of other players' jackpots under it, and no more than half
// hidden by the top bar or the bottom bar. Each shows at least half of itself between the board and all of
// these, so that none is left as a sliver under the board's edge. A picture near the foot of the screen
// stands on the bottom bar rather than behind it: its foot goes under the bar by a tenth of it at most.
TEST_F(SceneryTour, TheDecorationsStandClearOfWhatTheRoomDrawsOverThem) {
    LoginAs(Veteran());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MachinesFolder())) {
        if (entry.path().string().ends_with(".machine.xml")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    ASSERT_EQ(files.size(), 49u);
    for (const std::filesystem::path& file : files) {
        const XmlElement machine = ReadDescription(file);
        const std::string name = file.filename().string();
        EnterMachine(static_cast<SLOT_GAME_ID>(std::stoi(machine.Get("id"))));
        constexpr std::string_view kWinners = "WINDOW_GAMEUI/.../JackPot/Notice/Panel_JackPot";
        WaitUntilShown(kWinners);
        ShotOf("scenery");
        std::map<std::string, Rect> covered = {
            {"the jackpot", InSceneryPixels(AreaOf("WINDOW_GAMEUI/Slot_UI/JackPot/Plate"))},
            {"the jackpot winners", InSceneryPixels(AreaOf(kWinners))},
            {"the invite button", InSceneryPixels(AreaOf("WINDOW_GAMEUI/.../BtnInvite"))},
            {"the mascot", InSceneryPixels(AreaOf("WINDOW_GAMEUI/.../MiniOffer/Nalia"))},
            {"the chat button", InSceneryPixels(AreaOf("WINDOW_Chat/Chat/Open/Face"))},
            {"the chat panel's handle", InSceneryPixels(AreaOf("WINDOW_ChatWindow/Btn/Close/Grip"))}};
        if (const Handle<Node> title = Machine()->node()->Find("Anchor/Title");
            title && title->activeInHierarchy())
            covered.emplace("the title", InSceneryPixels(AreaOf(title->path())));
        // Golden Vegas and Piggy Money open their tips with a button of their own beside the board.
        for (const std::string_view tip : {"Anchor/Root/GuidePanel2/Touch/Open", "Anchor/Root/touch"}) {
            if (const Handle<Node> button = Machine()->node()->Find(tip);
                button && button->activeInHierarchy())
                covered.emplace("the tip button", InSceneryPixels(AreaOf(button->path())));
        }
        for (int seat = 1; seat <= 7; ++seat) {
            const std::string seatName = Format("WINDOW_GAMEUI/.../Character_0{0}", seat);
            if (!IsShown(seatName)) continue;
            Rect area = InSceneryPixels(AreaOf(seatName));
            // The name plate under a taken seat reaches out beyond it.
            if (const std::string plate = seatName + "/Character_profile"; IsShown(plate)) {
                const Rect plateArea = InSceneryPixels(AreaOf(plate));
                area = area.Including(plateArea.min).Including(plateArea.max);
            }
            const auto [column, _] =
                covered.try_emplace(area.center().x < 640 ? "the left seats" : "the right seats", area);
            column->second = column->second.Including(area.min).Including(area.max);
        }
        const Rect top = InSceneryPixels(AreaOf("WINDOW_UI/Strip"));
        const Rect bottom = InSceneryPixels(AreaOf("WINDOW_GAMEUI/Slot_UI/Bar"));
        // Medusa Queen's cabinet goes by the name of the normal board's backdrop.
        Handle<Node> cabinet = Machine()->node()->Find("Anchor/Root/Cabinet");
        if (!cabinet) cabinet = Machine()->node()->Find("Anchor/Root/Back_Default");
        ASSERT_TRUE(cabinet) << name;
        const Rect board = InSceneryPixels(AreaOf(cabinet->path()));
        std::vector<Rect> over = {top, bottom, board};
        for (const auto& [_, area] : covered) over.push_back(area);
        const std::vector<Decoration> decorations = Decorations(machine);
        for (const Decoration& decoration : decorations) {
            const std::string what = Format("{0}: {1}", name, decoration.what);
            // Pictures of a kind may crowd together, one may stand a little before another and glints twinkle
            // on them: but a smaller one of another kind does not lie mostly on it, as a fish on an island.
            for (const Decoration& other : decorations) {
                if (other.kind == decoration.kind || other.kind == "a glint" ||
                    decoration.kind == "a glint" || other.area.width() > decoration.area.width())
                    continue;
                const Rect both = decoration.area.Intersection(other.area);
                if (both.isEmpty()) continue;
                EXPECT_LE(both.width() * both.height(), 0.7f * other.area.width() * other.area.height())
                    << name << ": " << other.what << " lies mostly on " << decoration.what;
            }
            for (const auto& [cover, area] : covered)
                EXPECT_TRUE(decoration.area.Intersection(area).isEmpty()) << what << " meets " << cover;
            EXPECT_GE(decoration.area.center().y, top.max.y) << what << " under the top bar";
            EXPECT_LE(decoration.area.max.y, bottom.min.y + decoration.area.height() / 10)
                << what << " sinks under the bottom bar";
            EXPECT_GE(ShareInSight(decoration.area, over), 0.5f) << what << " mostly hidden";
        }
        LeaveMachine();
    }
}

// Buffalo Plains' bison stand on the plain above the wheat, which stood among the legs of the left-hand one.
TEST(SceneryDescriptions, BuffaloPlainsBisonStandClearOfTheWheat) {
    const std::vector<Decoration> decorations =
        Decorations(ReadDescription(MachinesFolder() / "vevereruredari.machine.xml"));
    int bison = 0;
    for (const Decoration& animal : decorations) {
        if (animal.kind != "🦬") continue;
        ++bison;
        for (const Decoration& wheat : decorations) {
            if (wheat.kind == "🌾")
                EXPECT_TRUE(animal.area.Intersection(wheat.area).isEmpty())
                    << wheat.what << " meets " << animal.what;
        }
    }
    EXPECT_EQ(bison, 2);
}

// Medusa Queen's stone heads stand on the bottom bar, whole: a head fills its picture to the chin, which the
// bar cut off where the shared rule lets a picture's foot go under it by a tenth of its height.
TEST_F(SceneryTour, MedusaQueensStoneHeadsStandOnTheBottomBar) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::MEDUSA_QUEEN);
    ShotOf("stone_heads");
    const Rect bottom = InSceneryPixels(AreaOf("WINDOW_GAMEUI/Slot_UI/Bar"));
    const std::vector<Decoration> decorations =
        Decorations(ReadDescription(MachinesFolder() / "rarozevuziv.machine.xml"));
    int heads = 0;
    for (const Decoration& head : decorations) {
        if (head.kind != "🗿") continue;
        ++heads;
        EXPECT_LE(head.area.max.y, bottom.min.y) << head.what << " has its chin under the bottom bar";
        // The snakes along the foot keep off the heads, where the outer ones lay across their faces.
        for (const Decoration& snake : decorations) {
            if (snake.kind != "🐍") continue;
            const bool meet = snake.area.min.x < head.area.max.x && head.area.min.x < snake.area.max.x &&
                              snake.area.min.y < head.area.max.y && head.area.min.y < snake.area.max.y;
            EXPECT_FALSE(meet) << snake.what << " lies over " << head.what;
        }
    }
    EXPECT_EQ(heads, 4);
}

// Christmas Gifts' gifts keep a little way off the chat button and the mascot on either side of them, where
// they stood against their edges.
TEST_F(SceneryTour, ChristmasGiftsKeepOffTheButtonsBesideThem) {
    constexpr float kApart = 8;
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::CHRISTMAS_GIFTS);
    ShotOf("gifts");
    const std::map<std::string, Rect> buttons = {
        {"the chat button", InSceneryPixels(AreaOf("WINDOW_Chat/Chat/Open/Face"))},
        {"the mascot", InSceneryPixels(AreaOf("WINDOW_GAMEUI/.../MiniOffer/Nalia"))}};
    int gifts = 0;
    for (const Decoration& gift :
         Decorations(ReadDescription(MachinesFolder() / "christmasgifts.machine.xml"))) {
        if (gift.kind != "🎁") continue;
        ++gifts;
        const Rect around{gift.area.min - Vector2{kApart, kApart}, gift.area.max + Vector2{kApart, kApart}};
        for (const auto& [button, area] : buttons)
            EXPECT_TRUE(around.Intersection(area).isEmpty()) << gift.what << " stands against " << button;
    }
    EXPECT_EQ(gifts, 4);
}

}  // namespace
