/*
 * Serves the files that a client downloads. Each handler turns the path of the request into a name
 * among the casino's hosted files, and one shared function reads it or answers that it is not
 * found.
 */
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr std::string_view kPacksPath = "/ViduvEdizu/PatchNew/";
constexpr std::string_view kTablesPath = "/ViduvEdizu/tables/";

WebReply ServeFile(Casino& casino, const std::string& name) {
    const auto content = casino.hostedFiles.Read(name);
    return content ? WebReply{200, *content, "application/octet-stream"} : WebReply::NotFound();
}

// Every client version gets the same packs.
WebReply ServePack(Casino& casino, const WebRequest& request) {
    constexpr std::string_view kAfterVersion = "/ContentPacks/";
    // Whatever stands between the two fixed parts is skipped:
    // "/ViduvEdizu/PatchNew/1.0/ContentPacks/a.bin" reads "packs/a.bin".
    const size_t start = request.path.find(kAfterVersion, kPacksPath.size());
    if (start == std::string::npos) return WebReply::NotFound();
    const std::string name = request.path.substr(start + kAfterVersion.size());
    // The client asks for the size list under this name whatever its platform.
    return ServeFile(casino, name == "iOS/file_size.json" ? "packs/Linux/file_size.json" : "packs/" + name);
}

WebReply ServeTables(Casino& casino, const WebRequest& request) {
    const std::string name = request.path.substr(kTablesPath.size());
    // Any ".json" directly under the tables path gets the one version file; "en/a.json", in a
    // folder, is read under its own name.
    const bool isVersionFile = name.ends_with(".json") && name.find('/') == std::string::npos;
    return ServeFile(casino, isVersionFile ? "tables/version.json" : "tables/" + name);
}

WebReply ServePicture(Casino& casino, const WebRequest& request) {
    // Drops the leading slash: "/web/a.png" reads "web/a.png".
    return ServeFile(casino, request.path.substr(1));
}

const Handlers kContentHostHandlers{
    OnWeb(std::string(kPacksPath), ServePack),
    OnWeb(std::string(kTablesPath), ServeTables),
    OnWeb("/web/", ServePicture),
};

}  // namespace

}  // namespace standin
