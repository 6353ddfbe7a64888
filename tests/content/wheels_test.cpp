#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/assets/image.h"
#include "platform/core/fault.h"
#include "platform/core/json.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"

namespace {

// The numbers of a bonus wheel, drawn on a sprite of their own that lies over the face. Segment k of the
// table's row is centred `offset + step*k` degrees from the top, clockwise for `turn` 1 and counter-clockwise
// for -1.
struct WheelNumbers {
    const char* pack;
    const char* sprite;
    const char* row;  // of the table BonusWheelValues
    double offset;
    int turn;
    std::set<int>
        words;  // values written as words (free spins, jackpots), smaller than the numbers by design
};

const WheelNumbers kWheels[] = {
    {"slot/derevurereru/blueprints", "wheel_numbers_silver", "DerevuRereru_Silver", 0, -1, {}},
    {"slot/derevurereru/blueprints", "wheel_numbers_gold", "DerevuRereru_Gold", 0, -1, {}},
    {"slot/rezidodevuze/blueprints", "rezi_wheel_numbers", "ReZidodeVuze", 10, 1, {0}},
    {"slot/zazoduvezuru/blueprints", "cash_numbers", "ZazoduveZuru", 0, -1, {90, 91, 92, 93}},
    {"slot/dodarizira/blueprints", "piggy_numbers_big", "DodarIzira_Big", 17.5, 1, {}},
    {"slot/dodarizira/blueprints", "piggy_numbers_small", "DodarIzira_Small", 17.5, 1, {}},
};

std::vector<int> WheelRow(const std::string& row) {
    std::ifstream table(std::string(CONTENT_SOURCE_FOLDER) + "/tables/bonus_games.table");
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key != row) continue;
        std::vector<int> values;
        for (int value = 0; words >> value;) values.push_back(value);
        return values;
    }
    return {};
}

Image PackedSprite(const WheelNumbers& wheel) {
    const auto pack = ZipArchive::Open(AppPaths::contentFolder() / "host/packs/Linux" / wheel.pack);
    for (const std::string& entry : pack.entryNames()) {
        if (!entry.ends_with(".atlas")) continue;
        const Json atlas = Json::Parse(pack.ReadText(entry), entry);
        for (const Json& sprite : atlas["sprites"].items()) {
            if (sprite["name"].AsString() != wheel.sprite) continue;
            const std::string page = atlas["pages"][sprite["page"].AsInt()]["name"].AsString() + ".png";
            const Image pixels = Image::Decode(pack.ReadBytes(page), page);
            const Json& rect = sprite["rect"];
            Image image(rect[2].AsInt(), rect[3].AsInt());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.SetPixel(x, y, pixels.GetPixel(rect[0].AsInt() + x, rect[1].AsInt() + y));
            return image;
        }
    }
    throw Fault(std::string("No sprite ") + wheel.sprite);
}

// The ink of one segment's label, in the segment's own frame: along its middle line and across it.
struct Ink {
    double nearest = HUGE_VAL, farthest = -HUGE_VAL, left = HUGE_VAL, right = -HUGE_VAL;
    double gapToLines = HUGE_VAL;

    bool seen() const { return farthest >= nearest; }
    // Upright or written along the radius, a label's letters stand across its shorter side.
    double letterHeight() const { return std::min(farthest - nearest, right - left); }
};

std::vector<Ink> InkBySegment(const Image& image, const WheelNumbers& wheel, size_t count) {
    const double step = 360.0 / double(count), half = step / 2, toRadians = std::numbers::pi / 180;
    std::vector<Ink> inks(count);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.GetPixel(x, y).a < 0.5f) continue;
            const double dx = x + 0.5 - image.width() / 2.0, dy = y + 0.5 - image.height() / 2.0;
            const double radius = std::hypot(dx, dy);
            const double around = wheel.turn * std::atan2(dx, -dy) / toRadians - wheel.offset;
            const long k = std::lround(around / step);
            const double off = around - double(k) * step;
            Ink& ink = inks[size_t((k % long(count) + long(count)) % long(count))];
            const double along = radius * std::cos(off * toRadians),
                         across = radius * std::sin(off * toRadians);
            ink.nearest = std::min(ink.nearest, along);
            ink.farthest = std::max(ink.farthest, along);
            ink.left = std::min(ink.left, across);
            ink.right = std::max(ink.right, across);
            ink.gapToLines = std::min(ink.gapToLines, radius * std::sin((half - std::abs(off)) * toRadians));
        }
    }
    return inks;
}

// Every number of a wheel stands at one letter height, whatever its count of digits, and no label reaches the
// lines between the segments or the rim. The marks under a 6 and a 9 add up to a seventh to their labels'
// height.
TEST(Content, AWheelsNumbersStandAtOneHeightWithinTheirSegments) {
    for (const WheelNumbers& wheel : kWheels) {
        SCOPED_TRACE(wheel.sprite);
        const std::vector<int> values = WheelRow(wheel.row);
        ASSERT_FALSE(values.empty()) << "no row " << wheel.row;
        const Image image = PackedSprite(wheel);
        // As the face draws them: its lines and its rim are a 220th of its width.
        const double line = image.width() / 220.0, rim = image.width() * 0.46;
        const std::vector<Ink> inks = InkBySegment(image, wheel, values.size());

        double lowest = HUGE_VAL, highest = 0;
        for (size_t k = 0; k < inks.size(); ++k) {
            const Ink& ink = inks[k];
            ASSERT_TRUE(ink.seen()) << "segment " << k << " shows nothing";
            EXPECT_GT(ink.gapToLines, line / 2 + 1)
                << "segment " << k << ", " << values[k] << ", reaches its lines";
            EXPECT_LT(std::hypot(ink.farthest, std::max(-ink.left, ink.right)), rim - line / 2)
                << "segment " << k << ", " << values[k] << ", reaches the rim";
            if (wheel.words.contains(values[k])) continue;
            lowest = std::min(lowest, ink.letterHeight());
            highest = std::max(highest, ink.letterHeight());
        }
        EXPECT_LT(highest / lowest, 1.2) << "numbers from " << lowest << " to " << highest << " px high";
    }
}

}  // namespace
