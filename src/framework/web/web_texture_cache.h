#pragma once

#include <string>
#include <unordered_map>

#include "framework/singleton.h"

class HttpRequest;
class Texture;

// Pictures that the servers name by address, downloaded once a run and kept in memory.
class WebTextureCache : public ComponentSingleton<WebTextureCache> {
public:
    // Calls back with none after four failed attempts. Callers of one address share its download.
    Routine GetTexture(std::string url, Action<Ref<Texture>> callback = nullptr);

    void RemoveAt(const std::string& url) { imageCache_.erase(url); }

private:
    Routine Download(std::string url);

    std::unordered_map<std::string, Ref<Texture>> imageCache_;
    std::unordered_map<std::string, Ref<HttpRequest>> requestCache_;
};
