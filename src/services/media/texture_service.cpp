#include "services/media/texture_service.h"

#include "platform/core/large_blocks.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"
#include "services/content/category_picture_local_data.h"
#include "services/content/net_data_manager.h"

namespace mosaria {
namespace {

constexpr int kMaxLoadPerFrame = 2;
constexpr float kCallbackInterval = 0.03f;
constexpr float kDestroyInterval = 0.1f;
/// Once the cache is full every new thumbnail evicts one, and a return of pages costs a walk of the whole heap, so
/// they are given back at most this often: the heap cannot grow much in between.
constexpr auto kPageReturnInterval = std::chrono::minutes(1);

bool CheckAddress(std::string_view url) {
    if (url.empty()) LogError("TextureService GetTexture url is null or empty");
    return !url.empty();
}

/// Moves `timer` on, and starts it again when it reaches `interval`.
bool IsDue(float& timer, float seconds, float interval) {
    timer += seconds;
    if (timer < interval) return false;
    timer = 0;
    return true;
}

template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

void TextureService::RequestTexture(std::string url, int size, bool isDontDestroy, const Owner& owner,
                                    Callback onLoaded) {
    if (!CheckAddress(url)) return;
    TexturePtr cached = UseCached(url, isDontDestroy);
    if (!cached)
        pendingLoadQueue_.push_back({std::move(url), size, isDontDestroy, owner.GetLife(), std::move(onLoaded)});
    else if (onLoaded)
        onLoaded(std::move(cached));
}

void TextureService::RequestTexture(std::string url, int size, bool isDontDestroy) {
    RequestTexture(std::move(url), size, isDontDestroy, *this, nullptr);
}

Task<TexturePtr> TextureService::GetTexture(std::string url, int size, bool isDontDestroy) {
    if (!CheckAddress(url)) co_return nullptr;
    if (TexturePtr cached = UseCached(url, isDontDestroy)) co_return cached;
    auto loading = Load(url, size, isDontDestroy);
    co_return co_await loading;
}

TexturePtr TextureService::GetTextureByPicId(std::string_view picId) {
    return LoadTexture(CategoryPictureLocalData::ThumbnailPath(picId));
}

void TextureService::OnCreated() {
    if (ClaimInstance()) Stage::Current().KeepAcrossScenes(GetNode());
}

void TextureService::OnFrame(float seconds) {
    FreeEvicted(seconds);
    StartLoads();
    Deliver(seconds);
}

void TextureService::FreeEvicted(float seconds) {
    if (!pendingDestroyQueue_.empty() && IsDue(destroyTimer_, seconds, kDestroyInterval)) {
        pendingDestroyQueue_.pop_front();
        hasFreedPages_ = true;
    }
    if (!hasFreedPages_ || !pendingDestroyQueue_.empty()) return;
    // A clock set back must not put the next return off for as long.
    const Instant now = Now();
    if (lastPageReturn_ && now >= *lastPageReturn_ && now - *lastPageReturn_ < kPageReturnInterval) return;
    ReturnFreePagesSoon();
    lastPageReturn_ = now;
    hasFreedPages_ = false;
}

void TextureService::StartLoads() {
    for (int started = 0; started < kMaxLoadPerFrame && !pendingLoadQueue_.empty(); ++started)
        Spawn(*this, LoadTextureAndCallback(TakeFront(pendingLoadQueue_)));
}

void TextureService::Deliver(float seconds) {
    if (!IsDue(callbackTimer_, seconds, kCallbackInterval)) return;
    // Cells that have scrolled away must not hold up those in view.
    std::erase_if(pendingCallbackQueue_, [](const Delivery& delivery) { return !delivery.owner; });
    if (pendingCallbackQueue_.empty()) return;
    const Delivery delivery = TakeFront(pendingCallbackQueue_);
    delivery.onLoaded(delivery.texture);
}

TexturePtr TextureService::UseCached(const std::string& url, bool isDontDestroy) {
    const auto cached = textureCacheDict_.find(url);
    if (cached == textureCacheDict_.end()) return nullptr;
    // A kept address that is asked for without the flag becomes evictable.
    if (!isDontDestroy) {
        std::erase(cacheOrder_, url);
        cacheOrder_.push_back(url);
    }
    return cached->second;
}

Routine TextureService::LoadTextureAndCallback(Request request) {
    auto loading = Load(request.url, request.size, request.isDontDestroy);
    TexturePtr texture = co_await loading;
    if (request.onLoaded)
        pendingCallbackQueue_.push_back({request.owner, std::move(request.onLoaded), std::move(texture)});
}

Task<TexturePtr> TextureService::Load(std::string url, int size, bool isDontDestroy) {
    auto download = NetDataManager::Instance().DownLoadPicture(url, size);
    DownloadResult result = co_await download;
    if (!result.ok) {
        LogError("Fail LoadTexture :{}{}", result.message, url);
        co_return nullptr;
    }
    auto preparing = PrepareTexture(std::move(result.picture));
    TexturePtr texture = co_await preparing;
    if (isDontDestroy)
        textureCacheDict_.try_emplace(url, texture);
    else
        SetTextureCache(url, texture);
    co_return texture;
}

void TextureService::SetTextureCache(const std::string& url, TexturePtr texture) {
    // Room is made first, also for a second load of a cached address, whose texture reaches only its own caller.
    if (!cacheOrder_.empty() && std::ssize(cacheOrder_) >= MaxCacheCount)
        pendingDestroyQueue_.push_back(textureCacheDict_.extract(TakeFront(cacheOrder_)).mapped());
    if (textureCacheDict_.try_emplace(url, std::move(texture)).second) cacheOrder_.push_back(url);
}

}  // namespace mosaria
