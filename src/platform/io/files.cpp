/*
 * Reads and writes files through C streams and reports failures as FileErrors that name the file.
 * The reading functions share ReadBlocks, and the writing ones share Put, which flushes so that
 * late errors are noticed. Write goes through a draft that is renamed into place, while Append
 * adds to the file itself. Folder functions use the error_code forms of std::filesystem, and
 * SafeJoin checks a relative name before joining it.
 */
#include "platform/io/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/text.h"

namespace fs = std::filesystem;

FileError::FileError(const fs::path& file, std::string_view reason)
    : Fault(fmt::format("{}: {}", file.string(), reason)) {}

namespace Files {
namespace {

using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The stream is null if opening fails, with the reason in errno; unique_ptr does not call fclose
// on null. The "e" in the callers' modes keeps child processes from inheriting the file.
Stream Open(const fs::path& file, const char* mode) {
    return {std::fopen(file.c_str(), mode), &std::fclose};
}

// Call this right after the failure, since later library calls may change errno.
std::string LastError() {
    return std::generic_category().message(errno);
}

bool Put(const Stream& stream, ByteView content) {
    if (!stream) return false;
    // The content is written as a single item, so the result is 1 for all of it or 0. Empty
    // content would also give 0, hence the separate test.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1;
    // Errors such as a full disk may show only when the buffer is flushed. Left to fclose in the
    // deleter, they would go unseen.
    return written && std::fflush(stream.get()) == 0;
}

// A failure shows when the file is opened, and is then reported under the file's own name.
void MakeFoldersFor(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
}

void ReadBlocks(const fs::path& file, const std::function<void(ByteView block)>& take) {
    const Stream stream = Open(file, "rbe");
    if (!stream) throw FileError(file, LastError());
    std::array<uint8_t, 64 * 1024> block;
    // A file of 150,000 bytes arrives as blocks of 65,536, 65,536 and 18,928. A count of 0 means
    // the end or an error, which ferror tells apart afterwards.
    while (const size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        take(ByteView(block).first(count));
    }
    if (std::ferror(stream.get())) throw FileError(file, LastError());
}

// Room for the whole file is made first, so that no larger one is held while it grows.
template <class Content>
Content Read(const fs::path& file) {
    Content content;
    std::error_code unknown;
    // The size is only a hint: if it is unknown or changes meanwhile, the content still holds what
    // was actually read.
    if (const auto size = fs::file_size(file, unknown); !unknown) content.reserve(size);
    ReadBlocks(file, [&](ByteView block) { content.insert(content.end(), block.begin(), block.end()); });
    return content;
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes ReadBytes(const fs::path& file) {
    return Read<Bytes>(file);
}

std::string ReadText(const fs::path& file) {
    return Read<std::string>(file);
}

void ReadInBlocks(const fs::path& file, const std::function<void(ByteView block)>& take) {
    ReadBlocks(file, take);
}

void Write(const fs::path& file, ByteView content) {
    MakeFoldersFor(file);
    // The draft lies beside the target because a rename works only within one file system. The
    // thread id keeps two threads from sharing a draft: thread 812 writes save.dat as
    // save.dat.812.tmp.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    const Stream stream = Open(draft, "wbe");
    // The order matters: the bytes must reach the disk before the rename, or a crash could leave
    // the new name on incomplete content.
    if (Put(stream, content) && fsync(fileno(stream.get())) == 0 &&
        std::rename(draft.c_str(), file.c_str()) == 0) {
        return;
    }
    // Taken before the draft is removed, because that call may overwrite errno.
    const std::string reason = LastError();
    std::remove(draft.c_str());
    throw FileError(file, reason);
}

void Write(const fs::path& file, std::string_view content) {
    Write(file, AsBytes(content));
}

void Append(const fs::path& file, std::string_view content) {
    MakeFoldersFor(file);
    // There is no draft here, so a failure can leave part of the new content at the end of the
    // file.
    const Stream stream = Open(file, "abe");
    if (!Put(stream, AsBytes(content))) throw FileError(file, LastError());
}

void Delete(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) throw FileError(path, error.message());
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError(folder, error.message());
}

std::vector<fs::path> List(const fs::path& folder) {
    if (!Exists(folder)) return {};
    std::error_code error;
    std::vector<fs::path> paths(fs::directory_iterator(folder, error), fs::directory_iterator{});
    if (error) throw FileError(folder, error.message());
    // The file system lists entries in no set order.
    std::ranges::sort(paths);
    return paths;
}

bool IsSafeName(std::string_view name) {
    // The length is given because the literal contains a NUL, where the view would otherwise end.
    constexpr std::string_view kForbidden("\\\0", 2);
    if (name.find_first_of(kForbidden) != std::string_view::npos) return false;
    // Steps are compared whole: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return std::ranges::none_of(Split(name, '/'), [](const std::string& step) {
        return step.empty() || step == "." || step == "..";
    });
}

fs::path SafeJoin(const fs::path& folder, std::string_view name) {
    if (!IsSafeName(name))
        throw FileError(folder, fmt::format("the name \"{}\" does not stay in this folder", name));
    return folder / name;
}

}  // namespace Files
