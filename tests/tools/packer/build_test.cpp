/*
 * Runs whole builds and compares what they leave in the output folder. One test follows a pack's
 * hash and size through the files that list it, one proves that rebuilding after edits gives the
 * same output as a fresh build, and one feeds in single mistakes. Hashes of all output files stand
 * for the state of a build, so a file left over, lost or changed shows up as a difference.
 */
#include <gmock/gmock.h>

#include "platform/core/digest.h"
#include "platform/core/json.h"
#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

using testing::HasSubstr;

// The packs form a chain: ui/shop needs ui/common, which needs base. Only base is built in, so it
// alone should also be shipped with the app.
const PackedContent::Sources kSources = {
    {"packs/base/pack.xml", R"(<pack builtIn="true"/>)"},
    {"packs/base/art.art.xml", R"(<art><emoji name="crown" char="👑" shadow="2"/></art>)"},
    {"packs/ui/common/pack.xml", R"(<pack needs="base"/>)"},
    {"packs/ui/common/ui.sounds.xml", R"(<sounds><coins name="E_Coins"/></sounds>)"},
    {"packs/ui/shop/pack.xml", R"(<pack needs="ui/common"/>)"},
    {"packs/ui/shop/texts/Hello.txt", "Hello"},
};

std::map<std::string, std::string> HashesOfOutput(const PackedContent& content) {
    std::map<std::string, std::string> hashes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content.outputFolder()))
        if (entry.is_regular_file())
            hashes[entry.path().lexically_relative(content.outputFolder())] =
                Hash128::Of(Files::ReadBytes(entry)).ToString();
    return hashes;
}

TEST(Packer, DescribesItsPacksInTheManifestTheIndexAndTheSizeList) {
    const PackedContent content(kSources);
    ASSERT_EQ(content.errors(), "");
    const auto hashes = HashesOfOutput(content);
    const std::string baseHash = hashes.at("host/packs/Linux/base");

    const Json manifest =
        Json::Parse(ZipArchive::Open(content.HostedPack("Linux")).ReadText("manifest.json"));
    // The shop's source names just ui/common, but the manifest must also list base, which it needs
    // through it.
    EXPECT_EQ(manifest[2], Json::Object({{"dependencies", Json::Array({"base", "ui/common"})},
                                         {"hash", hashes.at("host/packs/Linux/ui/shop")},
                                         {"name", "ui/shop"},
                                         {"size", file_size(content.HostedPack("ui/shop"))}}));

    const auto app = ZipArchive::Open(content.outputFolder() / "app.pack");
    // The app lists the built-in pack with its hash, and the copy under streaming must match the
    // hosted one byte for byte for the hashes to agree.
    EXPECT_EQ(Json::Parse(app.ReadText("ContentPacks/contentPacks.json")),
              Json::Object({{"base", baseHash}}));
    EXPECT_EQ(hashes.at("streaming/ContentPacks/Linux/base"), baseHash);
    EXPECT_EQ(Files::ReadText(content.outputFolder() / "streaming/ContentPacks/Linux/base.manifest"),
              "Hash: " + baseHash + "\n");

    const Json sizes = Json::Parse(Files::ReadText(content.HostedPack("file_size.json")));
    // Names and sizes are parallel arrays, so the same index must describe the same pack.
    EXPECT_EQ(sizes["names"][0], "Linux/base");
    EXPECT_EQ(sizes["sizes"][0], file_size(content.HostedPack("base")));
}

TEST(Packer, AnIncrementalBuildEqualsAFreshOne) {
    PackedContent edited(kSources);
    // Changes one source and adds a pack, so that the way back has to both rebuild a pack and
    // remove one.
    edited.Update({{"packs/base/art.art.xml", R"(<art><emoji name="crown" char="🍒" shadow="2"/></art>)"},
                   {"packs/gone/soon/pack.xml", "<pack/>"}});
    const auto expected = HashesOfOutput(PackedContent(kSources));
    // Makes sure the edit reached the output. Without this, the later equality could hold even if
    // changes were ignored.
    EXPECT_NE(HashesOfOutput(edited).at("host/packs/Linux/base"), expected.at("host/packs/Linux/base"));

    // The extra pack is deleted by hand because kSources does not mention it. Its output has to
    // vanish in the next build.
    Files::Delete(edited.sourceFolder() / "packs/gone");
    edited.Update(kSources);
    EXPECT_EQ(HashesOfOutput(edited), expected);

    Files::Delete(edited.HostedPack("ui/shop"));
    // No source changes here, so the build must notice by itself that an output is missing and
    // make it again.
    edited.Update({});
    EXPECT_EQ(HashesOfOutput(edited), expected);
}

TEST(Packer, AMistakeIsReportedAtItsLineAndTheOutputIsKept) {
    // An error with a line starts with its number, and one about a whole file has none. The empty
    // error of HELLO.json just asks that the file be named: its name differs from Hello.txt in
    // case and extension alone. Names a and A clash likewise, as do the text keys OK and ok. A
    // border of 5 on both sides needs 10, more than the size of 9.
    const struct {
        std::string file, text, error;
    } kCases[] = {
        {"packs/x/pack.xml", "\n<pack needs='nothing'/>", ":2: error: there is no pack \"nothing\""},
        {"packs/x/pack.xml", "<pack needs='x'/>", ":1: error: \"x\" and \"x\" need each other"},
        {"packs/base/inner/pack.xml", "<pack/>", ": error: a pack cannot lie inside"},
        {"packs/stray.txt", "", ": error: is in no pack"},
        {"packs/base/a.bmp", "", ": error: a pack cannot hold"},
        {"packs/ui/shop/HELLO.json", "1", ""},
        {"app/a.json", "{\n\"a\": 1,\n}", ":3: error: bad JSON"},
        {"app/a.txt", "fine\n\xff", ":2: error: this is not UTF-8"},
        {"app/a.anim.xml", "<a>\n<b>\n</a>", ":3: error: bad XML"},
        {"app/a.art.xml", "<art>\n<sprite name='a' use='none'/></art>", ":2: error: there is no shape"},
        {"app/a.art.xml", "<art><sprite name='a' size='9'>\n<rect x='{y+1}'/></sprite></art>",
         ":2: error: `y` is not"},
        {"app/a.art.xml", "<art>\n<sprite name='a' size='9'><g fill='url(#no)'/></sprite></art>",
         ":2: error: nothing has"},
        {"app/a.art.xml", "<art>\n<sprite name='a' size='9' border='5'/></art>",
         ":2: error: the border does not fit"},
        {"app/a.art.xml", "<art>\n<emoji name='a' char='🍒🍒'/></art>",
         ":2: error: \"🍒🍒\" is not one emoji"},
        {"app/a.art.xml", "<art size='9'><sprite name='a'/>\n<sprite name='A'/></art>",
         ":2: error: the pack already has"},
        {"app/a.sounds.xml", "<sounds>\n<moo name='a'/></sounds>", ":2: error: \"moo\" is none of"},
        {"app/a.sounds.xml", "<sounds>\n<pop name='../a'/></sounds>",
         ":2: error: \"../a\" cannot be the name"},
        {"tables/a.table", "[T]\na b\n1 2\n3", ":4: error: T has 2 columns"},
        {"tables/a.table", "[T] map\na\n1\n1", ":4: error: T already has the key 1"},
        {"tables/a.table", "[T]\na\n[T]\nb", ":3: error: T has other options or columns"},
        {"tables/a.table", "[T]\na\n\"open", ":3: error: a quote or bracket"},
        {"texts/a.txt", "OK = Yes\nok = No", ":2: error: ok already has a text"},
    };
    PackedContent content(kSources);
    // Taken from a good build, as the state that each failed build below must leave untouched.
    const auto before = HashesOfOutput(content);
    for (const auto& [file, text, error] : kCases) {
        content.Update({{file, text}});
        EXPECT_THAT(content.errors(), HasSubstr("source/" + file + error));
        EXPECT_EQ(HashesOfOutput(content), before) << file;
        // The bad file has to go before the next case, or its error would be reported there as
        // well.
        Files::Delete(content.sourceFolder() / file);
    }
}

}  // namespace
