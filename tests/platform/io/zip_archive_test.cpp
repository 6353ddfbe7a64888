/*
 * Round-trips archives through ZipWriter and ZipArchive in memory, then damages a small one in
 * several ways. Every damaged case must end in a FileError that begins with the archive's name,
 * whether opening or reading finds the fault.
 */
#include "platform/io/zip_archive.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ZipArchiveTest, ReadsWhatWasWritten) {
    const std::string large(200'000, 'x');
    ZipWriter writer;
    writer.Add("z.json", large)
        .Add("art/", "")
        .Add("art/é.png", "raw", ZipWriter::Method::Store)
        .Add("empty", "");
    const auto archive = ZipArchive::FromBytes(writer.Finish(), "pack.zip");
    EXPECT_THAT(archive.entryNames(), ElementsAre("z.json", "art/é.png", "empty"));
    EXPECT_EQ(archive.ReadText("z.json"), large);
    EXPECT_EQ(archive.ReadText("art/é.png"), "raw");
    EXPECT_EQ(archive.ReadText("empty"), "");
    EXPECT_THROW(archive.ReadText("missing"), FileError);
    EXPECT_TRUE(ZipArchive::FromBytes(ZipWriter().Finish(), "empty.zip").entryNames().empty());
}

TEST(ZipArchiveTest, DamageIsAnErrorThatNamesTheArchive) {
    const Bytes sound = ZipWriter().Add("a", std::string(100, 'x')).Finish();
    // Offsets count from the central directory's signature; its entry holds the CRC at byte 16 and
    // the uncompressed size at byte 24, low byte first.
    const size_t directory = AsText(sound).find("PK\1\2");
    const size_t checksum = directory + 16;
    const size_t statedSize = directory + 24;
    const auto changed = [&](size_t offset, int by) {
        Bytes bytes = sound;
        bytes.at(offset) += by;
        return bytes;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"no bytes", {}},
        {"truncated", Bytes(sound.begin(), sound.end() - 10)},
        {"content", changed(directory - 4, 1)},
        {"checksum", changed(checksum, 1)},
        {"stated smaller", changed(statedSize, -1)},
        {"stated larger", changed(statedSize, 1)},
        {"stated huge", changed(statedSize + 3, 0x7F)},
        {"escaping name", ZipWriter().Add("a", "").Add("../b", "").Finish()},
    };
    for (const auto& [damage, bytes] : cases) {
        EXPECT_THAT([&] { ZipArchive::FromBytes(bytes, "pack.zip").ReadBytes("a"); },
                    ThrowsMessage<FileError>(HasSubstr("pack.zip: ")))
            << damage;
    }
}

}  // namespace
