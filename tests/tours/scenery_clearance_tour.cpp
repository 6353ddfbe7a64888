#include <cctype>
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "platform/core/xml.h"
#include "platform/io/files.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// The values of a scenery node's attributes: a number, or a sum in braces of the repeat's `i`, numbers and
// the few functions that sceneries use.
class SceneryValue {
public:
    SceneryValue(std::string_view text, double i) : rest_(text), i_(i) {}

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
};

// The `i` of each copy of a node: "0..5" counts, "110, 1170" lists.
std::vector<double> Repeats(const XmlElement& node) {
    const std::string repeat = node.Get("repeat");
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
    std::string what;
    Rect area;  // in the scenery's pixels, y down
};

// The pictures of a machine's scenery that are clearly seen, as its description places them.
std::vector<Decoration> Decorations(std::string_view machine) {
    const std::filesystem::path file =
        std::filesystem::path(CONTENT_SOURCE_FOLDER) / "machines" / Format("{0}.machine.xml", machine);
    const XmlElement root = XmlElement::Parse(Files::ReadText(file), file.string());
    std::vector<Decoration> found;
    for (const XmlElement& section : root.children) {
        if (section.name != "scenery") continue;
        for (const XmlElement& node : section.children) {
            if (node.name != "emoji") continue;
            for (const double i : Repeats(node)) {
                auto value = [&](std::string_view name, std::string_view fallback) {
                    return static_cast<float>(SceneryValue(node.Get(name, fallback), i).Evaluate());
                };
                if (value("opacity", "1") <= 0.5f) continue;  // faint enough to stand behind the room
                const float size = value("size", "0");
                found.push_back({Format("{0} at {1} {2}", node.Get("char"), value("x", "0"), value("y", "0")),
                                 Rect::Around({value("x", "0"), value("y", "0")}, {size, size})});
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

// The pictures beside the board stand clear of the seats' columns on either side, of the jackpot strip and of
// the line of other players' jackpots under it, where they would be drawn half hidden.
TEST_F(SceneryTour, TheSideDecorationsKeepClearOfTheSeatsAndTheJackpot) {
    LoginAs(Veteran());
    for (const auto& [game, machine] :
         std::initializer_list<std::pair<SLOT_GAME_ID, std::string_view>>{{DIMOND_SPIN, "diamondspin"},
                                                                          {GOLDEN_AGENT, "goldenagent"},
                                                                          {LIFE_OF_AFRICA1, "lifeofafrica1"},
                                                                          {HI_GOLDEN_FISH, "rezidodevuze"},
                                                                          {CHRISTMAS_GIFTS, "christmasgifts"},
                                                                          {PUMPKIN_FARM, "pumpkinfarm"}}) {
        EnterMachine(game);
        constexpr std::string_view kWinners = "WINDOW_GAMEUI/.../JackPot/Notice/Panel_JackPot";
        WaitUntilShown(kWinners);
        ShotOf("side_decorations");
        std::map<std::string, Rect> covered = {
            {"the jackpot", InSceneryPixels(AreaOf("WINDOW_GAMEUI/Slot_UI/JackPot/Plate"))},
            {"the jackpot winners", InSceneryPixels(AreaOf(kWinners))}};
        for (int seat = 1; seat <= 7; ++seat) {
            const std::string name = Format("WINDOW_GAMEUI/.../Character_0{0}", seat);
            if (!IsShown(name)) continue;
            const Rect area = InSceneryPixels(AreaOf(name));
            const auto [column, _] =
                covered.try_emplace(area.center().x < 640 ? "the left seats" : "the right seats", area);
            column->second = column->second.Including(area.min).Including(area.max);
        }
        for (const Decoration& decoration : Decorations(machine)) {
            for (const auto& [what, area] : covered)
                EXPECT_TRUE(decoration.area.Intersection(area).isEmpty())
                    << machine << ": " << decoration.what << " meets " << what;
        }
        LeaveMachine();
    }
}

}  // namespace
