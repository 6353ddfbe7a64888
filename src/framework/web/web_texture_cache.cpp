/*
 * Fetches pictures over HTTP and keeps the decoded textures by address. GetTexture repeats
 * Download until the picture is in imageCache_ or the attempts run out; callers that ask for an
 * address in the meantime wait on the same entry of requestCache_.
 */
#include "framework/web/web_texture_cache.h"

#include "framework/log/debug.h"
#include "platform/assets/image_texture.h"
#include "platform/io/files.h"
#include "platform/io/http.h"

namespace {

constexpr int kAttempts = 4;

}  // namespace

Routine WebTextureCache::GetTexture(std::string url, Action<Ref<Texture>> callback) {
    Debug::LogError("GetTexture - " + url);
    // The cache is checked before each attempt, so a picture already there costs no request, and
    // one stored by another caller ends the loop.
    for (int attempt = 0; attempt < kAttempts && !imageCache_.contains(url); ++attempt)
        co_yield Download(url);
    callback(imageCache_.contains(url) ? imageCache_.at(url) : nullptr);
}

Routine WebTextureCache::Download(std::string url) {
    if (!requestCache_.contains(url)) requestCache_.emplace(url, Http::Get(url));
    const Ref<HttpRequest> request = requestCache_.at(url);
    co_yield request->Completion();

    // Whoever resumed first may have started the next attempt already.
    std::erase_if(requestCache_, [&](const auto& entry) { return entry.second == request; });
    // Of several callers waiting on one request, the first to resume stores the texture and the
    // others leave here.
    if (request->failed() || imageCache_.contains(url)) co_return;
    try {
        const ByteView body = AsBytes(request->body());
        imageCache_.emplace(url, ToTexture(Bytes(body.begin(), body.end()), url));
    } catch (const FileError& error) {
        // A body that is no readable picture stores nothing, so it uses up an attempt just as a
        // failed request does.
        Debug::LogException(error);
    }
}
