#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

// A folder of this process for the files that a fuzzer writes on every run, removed at the end. It is in
// memory where the system has a folder for that: there the runs take a tenth of the time.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path()) /
                (name + "." + std::to_string(getpid()))) {}
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
