#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/files.h"

// A ZIP file unpacked entry by entry. Damage, a wrong stated size and an entry whose name would leave its
// folder each throw a FileError that names the archive.
class ZipArchive {
public:
    // Far above any real entry; it keeps a hostile archive from using up the memory.
    static constexpr uint64_t kLargestEntry = uint64_t{512} << 20;

    // `name` is what errors call the archive: by default, the file. An entry that states more than
    // `largestEntry` bytes is refused before it is unpacked.
    // Each entry is read from the file when it is asked for, so the file stays open while a copy of this
    // lives.
    static ZipArchive Open(const std::filesystem::path& file, std::string name = {},
                           uint64_t largestEntry = kLargestEntry);
    static ZipArchive FromBytes(Bytes bytes, std::string name, uint64_t largestEntry = kLargestEntry);

    const std::string& name() const;
    // The files in stored order, without folder entries.
    const std::vector<std::string>& entryNames() const;
    bool Contains(std::string_view entry) const;
    Bytes ReadBytes(std::string_view entry) const;
    std::string ReadText(std::string_view entry) const;

private:
    struct State;
    explicit ZipArchive(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// The same entries always give the same bytes, so an archive's hash follows its content alone.
class ZipWriter {
public:
    enum class Method { Deflate, Store };

    ZipWriter& Add(std::string name, ByteView content, Method method = Method::Deflate);
    ZipWriter& Add(std::string name, std::string_view content, Method method = Method::Deflate);
    Bytes Finish() const;

private:
    struct Entry {
        std::string name;
        Bytes content;
        Method method;
    };

    std::vector<Entry> entries_;
};
