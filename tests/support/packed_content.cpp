/*
 * Packs a test's source files with the packer program and points the app's content loader at the
 * result. Update writes the files, runs the packer in the temporary folder and keeps its complaint
 * in errors_. Install refuses to go on after a failure, then sets the folders and the pack URL
 * before it starts the loader, through which Load gets one pack.
 */
#include "support/packed_content.h"

#include <fmt/format.h>

#include "platform/assets/content_pack_loader.h"
#include "platform/core/frame.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"

void PackedContent::Update(const Sources& sources) {
    static const std::filesystem::path kPacker = AppPaths::appFolder() / "packer";
    Files::MakeFolders(sourceFolder());
    for (const auto& [name, text] : sources) Files::Write(sourceFolder() / name, text);

    // The shell first moves into the temporary folder, so source, output and errors are relative
    // to it.
    const std::string command = fmt::format(R"(cd '{}' && XDG_CACHE_HOME="$PWD" '{}' source output 2>errors)",
                                            folder_.path().string(), kPacker.string());
    const int status = std::system(command.c_str());
    // Success clears an older failure. The status is the raw one from std::system: on Linux, exit
    // code 1 shows as 256.
    errors_ = status == 0 ? "" : fmt::format("{}(status {})", Files::ReadText(folder_ / "errors"), status);
}

std::filesystem::path PackedContent::HostedPack(const std::string& name) const {
    return outputFolder() / "host/packs/Linux" / name;
}

std::string PackedContent::packsLocation() const {
    return "file://" + (outputFolder() / "host/packs").string();
}

void PackedContent::Install() const {
    if (!errors_.empty()) throw std::runtime_error(errors_);
    AppPaths::set_contentFolder(outputFolder());
    AppPaths::set_cacheFolder(folder_ / "downloads");
    ContentPackLoader::SetSourceContentPackURL(packsLocation());
    ContentPackLoader::Initialize();
    Frame::Step();
}

Ref<ContentPack> PackedContent::Load(const std::string& pack) const {
    ContentPackLoader::LoadContentPack(pack);
    Frame::Step();
    std::string error;
    const auto loaded = ContentPackLoader::GetLoadedContentPack(pack, error);
    if (!loaded) throw std::runtime_error(error);
    return loaded->contentPack;
}
