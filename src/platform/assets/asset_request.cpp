/*
 * Loads within the polls of `isDone`, trying again until the load gives an answer.
 */
#include "platform/assets/asset_request.h"

#include "platform/core/clock.h"
#include "platform/core/fault.h"

AssetRequest::AssetRequest(std::function<std::optional<Assets>()> load)
    : load_(std::move(load)), startFrame_(Clock::frameCount()) {}

bool AssetRequest::isDone() {
    if (load_ && Clock::frameCount() > startFrame_) {
        // A load that throws leaves this empty list, which ends the request.
        std::optional<Assets> loaded = Assets();
        Guarded("loading an asset", [&] { loaded = load_(); });
        if (loaded) {
            assets_ = std::move(*loaded);
            load_ = nullptr;
        }
    }
    return !load_;
}
