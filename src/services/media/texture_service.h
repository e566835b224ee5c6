#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/render/texture.h"
#include "platform/scene/single_instance.h"

namespace mosaria {

/// Turns picture addresses into textures and keeps those used last. It spreads starting, delivering and freeing over
/// frames, so that scrolling a grid stays smooth. An evicted texture stays valid for whoever still holds it.
///
/// A texture is cached under its address alone, whatever size was asked for.
class TextureService : public Component, public SingleInstance<TextureService> {
public:
    static constexpr int kThumbnailSize = 512;
    static constexpr int kFullSize = 0;
    /// Takes null when the picture could not be had.
    using Callback = std::function<void(TexturePtr)>;

    /// Evictable addresses held before the least recently used one goes.
    int MaxCacheCount = 200;

    /// Calls `onLoaded` within this call when the address is cached, else in a later frame unless `owner` has gone.
    /// An empty address is logged and never answered. With `isDontDestroy` the texture is never evicted.
    void RequestTexture(std::string url, int size, bool isDontDestroy, const Owner& owner, Callback onLoaded);
    /// Only to have the picture ready.
    void RequestTexture(std::string url, int size, bool isDontDestroy = false);
    /// The same without the queues.
    Task<TexturePtr> GetTexture(std::string url, int size, bool isDontDestroy = false);

    bool IsCacheTexture(const std::string& url) const { return textureCacheDict_.contains(url); }
    /// A built-in picture, or null.
    static TexturePtr GetTextureByPicId(std::string_view picId);

private:
    struct Request {
        std::string url;
        int size = 0;
        bool isDontDestroy = false;
        Life owner;
        Callback onLoaded;
    };
    struct Delivery {
        Life owner;
        Callback onLoaded;
        TexturePtr texture;
    };

    void OnCreated() override;
    void OnFrame(float seconds) override;
    void FreeEvicted(float seconds);
    void StartLoads();
    void Deliver(float seconds);

    TexturePtr UseCached(const std::string& url, bool isDontDestroy);
    Routine LoadTextureAndCallback(Request request);
    Task<TexturePtr> Load(std::string url, int size, bool isDontDestroy);
    void SetTextureCache(const std::string& url, TexturePtr texture);

    std::unordered_map<std::string, TexturePtr> textureCacheDict_;
    /// The addresses that may be evicted, least recently used first.
    std::deque<std::string> cacheOrder_;
    std::deque<Request> pendingLoadQueue_;
    std::deque<Delivery> pendingCallbackQueue_;
    std::deque<TexturePtr> pendingDestroyQueue_;
    float callbackTimer_ = 0;
    float destroyTimer_ = 0;
    /// Evicted textures have been freed since the pages were last given back.
    bool hasFreedPages_ = false;
    std::optional<Instant> lastPageReturn_;
};

}  // namespace mosaria
