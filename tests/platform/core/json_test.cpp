/*
 * Checks the Json value and the mapping between it and structs. Parsing keeps member order and
 * number kinds, and lookups either yield null or fault depending on the accessor. JSON_FIELDS
 * lists a struct's fields for FromJson and ToJson: reading is lenient about case and type, writing
 * uses the declared names.
 */
#include "platform/core/json.h"

#include <gmock/gmock.h>

#include "platform/core/json_record.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonTest, TellsNumberKindsApart) {
    using enum Json::Kind;
    // Spelling and size decide the kind. A whole number takes the first of Int32, Int64 and Double
    // that holds it, while 1.0 is a Double because of its point. A leading byte order mark is
    // skipped.
    const std::pair<std::string_view, Json::Kind> cases[] = {
        {"-2147483648", Int32}, {"2147483648", Int64}, {"9223372036854775808", Double},
        {"1.0", Double},        {"true", Bool},        {"\xEF\xBB\xBF\"1\"", String},
        {"null", Null}};
    for (const auto& [text, kind] : cases) EXPECT_EQ(Json::Parse(text).kind(), kind) << text;
}

TEST(JsonTest, KeepsOrderAndLooksUpSafely) {
    const std::string text = R"({"z":[1,2.5,"é\n"],"Name":{},"name":null,"a":[]})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json["z"][0].AsInt(), 1);
    // A missing member or index gives null, and so does looking further into that null, so a chain
    // needs no checks. The at() calls below fault instead.
    EXPECT_TRUE(json["Z"][3]["deeper"].isNull());
    EXPECT_TRUE(json.FindIgnoringCase("NAME")->isObject());
    // An exact match wins over the earlier "Name", which is found only when no spelling fits
    // exactly.
    EXPECT_TRUE(json.FindIgnoringCase("name")->isNull());
    EXPECT_THROW(json.at("z").at(-1), Fault);
    EXPECT_THROW(json["z"][1].AsInt(), Fault);
}

TEST(JsonTest, CopiesAreIndependent) {
    const Json original = Json::Object({{"list", Json::Array({1, "two"})}});
    Json copy = original;
    // The value stored is the copy as it was before this call, so no cycle arises.
    copy.Set("self", copy);
    EXPECT_EQ(original.Dump(), R"({"list":[1,"two"]})");
    EXPECT_EQ(copy["self"], original);
}

TEST(JsonTest, ReportsBadText) {
    // Besides syntax errors, this covers invalid UTF-8, a number too large for a double and
    // nesting 50,000 levels deep.
    for (const std::string& text : std::vector<std::string>{
             "", "[1,", "{} x", "\"\xFF\"", "1e999", std::string(50'000, '[') + std::string(50'000, ']')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
    EXPECT_THAT([] { Json::Parse("[\n1,\n?]", "pays.json"); },
                ThrowsMessage<Fault>(HasSubstr("pays.json: parse error at line 3")));
}

struct Server {
    std::string domain;
    int16_t port = 80;
    JSON_FIELDS(domain, port)
};

struct Reply {
    std::vector<Server> Servers;
    Ref<Server> spare;
    std::optional<std::string> notice;
    BigInteger money;
    bool open = false;
    JSON_FIELDS(Servers, spare, notice, money, open)
};

TEST(JsonRecordTest, MapsFieldsWithoutRegardToCase) {
    // Text and numbers convert to the field's type: 7 becomes "7", "81" becomes 81 and 1 becomes
    // true. The unknown member is ignored, and absent ones keep their defaults, such as port 80.
    const auto reply = FromJson<Reply>(Json::Parse(R"({"servers": [{"DOMAIN": 7, "port": "81"}, {"extra": 1}],
        "Spare": {"port": 2.0}, "notice": null, "money": "100000000000000000000", "open": 1})"));
    EXPECT_EQ(ToJson(reply),
              Json::Parse(R"({"Servers": [{"domain": "7", "port": 81}, {"domain": "", "port": 80}],
        "spare": {"domain": "", "port": 2}, "notice": null, "money": "100000000000000000000", "open": true})"));
}

TEST(JsonRecordTest, AnUnsuitableValueNamesItsField) {
    // 70,000 exceeds int16_t and 1.5 is not whole. The message must give the path down to the
    // nested field.
    for (const Json& port : {Json(70'000), Json(1.5), Json("x"), Json::Array()}) {
        const Json json = Json::Object({{"spare", Json::Object({{"port", port}})}});
        EXPECT_THAT([&] { FromJson<Reply>(json); }, ThrowsMessage<Fault>(HasSubstr("spare: port: "))) << port;
    }
}

NAMED_ENUM(Speed, uint8_t, SLOW = 1, FAST = 4);

struct Setting {
    Speed speed = Speed::SLOW;
    JSON_FIELDS(speed)
};

TEST(JsonRecordTest, AnEnumerationTakesItsNameOrItsNumber) {
    // Names match without regard to case and numbers may come as text. Null leaves the default,
    // SLOW.
    const std::pair<Json, Speed> cases[] = {{Json("fast"), Speed::FAST},
                                            {Json("FAST"), Speed::FAST},
                                            {Json(4), Speed::FAST},
                                            {Json("4"), Speed::FAST},
                                            {Json(), Speed::SLOW}};
    for (const auto& [speed, read] : cases)
        EXPECT_EQ(FromJson<Setting>(Json::Object({{"speed", speed}})).speed, read) << speed;
    EXPECT_THAT([] { FromJson<Setting>(Json::Object({{"speed", "quick"}})); },
                ThrowsMessage<Fault>(HasSubstr("speed: ")));
}

}  // namespace
