#include "platform/assets/content_pack_manifest.h"
#include "platform/io/zip_archive.h"
#include "standin_test.h"

namespace {

const std::string kPacks = "/ViduvEdizu/PatchNew/1.0.7/ContentPacks/";

class StandinWeb : public StandinTest {};

TEST_F(StandinWeb, TheStartUpPagesAnswer) {
    const Json version =
        Json::Parse(Fetch("/WebFront/v100/AppStart/VersionCheck", "GameCode=K730V&Ver=1.0.7")->body());
    EXPECT_EQ(version["ResultCode"], 1);
    EXPECT_EQ(version["ResultData"]["Version"], "1.0.7");

    const Json list =
        Json::Parse(Fetch("/WebFront/v100/AppStart/ServerListAll", "")->body())["ResultData"]["Servers"];
    // The entries are found by their place in the list: the first has to carry the lobby's port
    // and the third the web address.
    EXPECT_EQ(list[0]["port"], servers.casino().addresses.lobbyPort);
    EXPECT_EQ(list[2]["domain"], servers.casino().addresses.webUrl());

    EXPECT_EQ(Json::Parse(Fetch("/SlotsTest/unixtime.php")->body())[0], servers.casino().now());
    EXPECT_FALSE(Fetch("/viduvedizu/logreload.php?usn=5")->failed());
    // The page's answer says little, so the request is looked up among those the servers received,
    // to see that its query arrived whole.
    EXPECT_EQ(servers.ReceivedWeb("logreload").at(0).Field("usn"), "5");

    ExpectMiss("/ViduvEdizu/nothing.php");
    EXPECT_EQ(Fetch("/ViduvEdizu/nothing.php")->status(), 404);
}

TEST_F(StandinWeb, TheContentHostServesItsFolderAndNothingElse) {
    // The listing names the archive, which is then fetched by that name. Zip archives begin with
    // the letters PK.
    const std::string archive = Json::Parse(Fetch("/ViduvEdizu/tables/1.0.7.json")->body())[0].AsString();
    EXPECT_TRUE(Fetch("/ViduvEdizu/tables/table/" + archive)->body().starts_with("PK"));
    EXPECT_FALSE(Fetch(kPacks + "iOS/file_size.json")->failed());

    // The names climb out of the folder, plainly and with escaped dots, or name a folder, hold an
    // escaped null character, name a file that is not there, or are empty. Each has to end in 404.
    for (const char* name :
         {"../../app.pack", "%2e%2e/%2e%2e/app.pack", "Linux", "Linux/Linux%00", "Linux/none", ""})
        EXPECT_EQ(Fetch(kPacks + name)->status(), 404) << name;
}

TEST_F(StandinWeb, AChangedPackMatchesTheManifestAndATamperedOneDoesNot) {
    // Both helpers fetch anew at each call, so they show what is served at that moment.
    const auto servedHash = [&] { return Hash128::Of(Fetch(kPacks + "Linux/tables")->body()); };
    const auto listedHash = [&] {
        const auto pack = ZipArchive::FromBytes(ToBytes(Fetch(kPacks + "Linux/Linux")->body()), "manifest");
        return ContentPackManifest(pack).GetContentPackHash("tables");
    };
    const Hash128 original = servedHash();
    servers.ChangePack("tables");
    servers.Start();
    EXPECT_NE(servedHash(), original);
    EXPECT_EQ(servedHash(), listedHash());
    // The bytes change but the manifest does not follow, so the two hashes part; after ChangePack
    // they still agreed.
    servers.TamperWithPack("tables");
    EXPECT_NE(servedHash(), listedHash());
}

struct TierRow {
    static constexpr std::string_view kTable = "TierTable";
    int key = 0;
    int _buyChips = 0;
    JSON_FIELDS(key, _buyChips)
};

// The column name is wrong on purpose. Reading it has to throw, since a silent default of 0 would
// look like a real value.
struct MisspeltRow {
    static constexpr std::string_view kTable = "LevelTable";
    int levle = 0;
    JSON_FIELDS(levle)
};

TEST_F(StandinWeb, TablesAreReadFromThePackTooAndAMisspeltColumnIsAnError) {
    EXPECT_EQ(
        servers.casino().tables.Find<TierRow>([](const TierRow& row) { return row.key == 0; })->_buyChips,
        100);
    EXPECT_THROW(servers.casino().tables.Rows<MisspeltRow>(), Fault);
}

}  // namespace
