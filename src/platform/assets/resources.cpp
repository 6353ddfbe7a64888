/*
 * Gives out the one pack of installed assets, which is opened from "app.pack" when its holder is
 * constructed.
 */
#include "platform/assets/resources.h"

#include "platform/core/immortal.h"
#include "platform/io/app_paths.h"

namespace {

struct AppPack {
    Ref<ContentPack> pack = New<ContentPack>(ZipArchive::Open(AppPaths::contentFolder() / "app.pack"));
};

}  // namespace

const Ref<ContentPack>& Resources::pack() {
    return Immortal<AppPack>().pack;
}
