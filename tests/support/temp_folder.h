/*
 * Gives a test a folder of its own on disk for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name over the six X's, so the string must be mutable.
        std::string name = std::filesystem::temp_directory_path() / "viduvedizu-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a folder like " + name);
        path_ = name;
    }

    ~TempFolder() {
        // With an error code, remove_all reports a failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
