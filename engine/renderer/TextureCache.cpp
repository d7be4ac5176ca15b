/*
 * Holds one reference to each cached texture and loads new ones either directly or through a
 * single worker thread. A background add goes from addImageAsync into _queue; workerLoop checks
 * the file and posts finishAsync to the main thread, which creates the texture and answers the
 * oldest callback for the key. _mutex guards _queue, _quit, _director and _asyncPending. _textures
 * and _asyncCallbacks have no lock, so they must be used on the main thread only.
 */
#include "engine/renderer/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/MissingFiles.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ResourcePath.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
TextureCache* g_cache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!g_cache) g_cache = new TextureCache();
    return g_cache;
}

// The pointer is cleared before the release, so a getInstance call during teardown makes a new
// cache and does not return the dying one.
void TextureCache::destroyInstance() {
    if (!g_cache) return;
    TextureCache* c = g_cache;
    g_cache = nullptr;
    c->release();
}

TextureCache::TextureCache() : _alive(std::make_shared<int>(0)) {}

// The order matters. _quit is set under the lock so the worker cannot miss it between its test and
// its wait. The join comes before _alive and _director are let go, because the worker reads both.
// Work already posted then finds its token expired.
TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _quit = true;
    }
    _cv.notify_all();
    if (_worker.joinable()) _worker.join();
    _alive.reset();
    if (_director) _director->release();
    for (auto& [key, tex] : _textures)
        tex->release();
}

// The key is the path as given, not the resolved one, so two spellings of one file make two
// textures. The cache owns the returned texture; a caller that keeps it must retain it. Failures
// are not stored, so a later call tries again.
Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    if (Texture2D* t = getTextureForKey(path)) return t;
    std::string full = resolveResourcePath(path);
    Texture2D* tex = full.empty() ? nullptr : new Texture2D();
    if (!tex || !tex->initWithFile(full)) {
        if (firstReportOfMissingFile(path))
            log(LogLevel::Warn, "TextureCache::addImage: cannot load %s", path.c_str());
        if (tex) tex->release();
        return nullptr;
    }
    _textures[path] = tex;
    return tex;
}

// If the key is already taken, the existing texture is returned and the new image is ignored.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || key.empty()) return nullptr;
    if (Texture2D* t = getTextureForKey(key)) return t;
    auto* tex = new Texture2D();
    if (!tex->initWithImage(image)) {
        tex->release();
        return nullptr;
    }
    _textures[key] = tex;
    return tex;
}

// For a cached key the callback runs before this method returns, so callers must be ready for
// that.
void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
    if (Texture2D* t = getTextureForKey(path)) {
        if (callback) callback(t);
        return;
    }
    // An empty callback is stored too: finishAsync removes one entry per request, so the list must
    // have one for each.
    _asyncCallbacks[path].push_back(callback);
    // The file is resolved here, on the main thread, as the resolver is not shared.
    std::string full = resolveResourcePath(path);
    Director* director = Director::getInstance();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Swapped under the lock because the worker posts through _director while holding it.
        if (director != _director) {
            director->retain();
            if (_director) _director->release();
            _director = director;
        }
        _queue.push_back({path, full});
        ++_asyncPending;
        // The thread starts with the first background add and then serves all later ones.
        if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
    }
    // Notified after the lock is released, so the woken worker can take it straight away.
    _cv.notify_one();
}

void TextureCache::workerLoop() {
    for (;;) {
        AsyncRequest req;
        std::weak_ptr<int> alive;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // The condition is tested before sleeping and after each wake, which covers requests
            // queued earlier and spurious wakes. _quit is looked at first, so requests still
            // queued at shutdown are dropped.
            _cv.wait(lock, [this] { return _quit || !_queue.empty(); });
            if (_quit) return;
            req = std::move(_queue.front());
            _queue.pop_front();
            // A weak copy, so that posted work does not itself keep the token alive.
            alive = _alive;
        }
        // The file is opened and its header read here; pixels are decoded only when
        // asked for, as for synchronous loads.
        bool readable = !req.fullPath.empty() && Image::readHeader(req.fullPath, nullptr, nullptr);
        std::string key = req.key;
        std::string full = readable ? req.fullPath : "";
        // Posted under the lock: the main thread swaps the director only while holding it.
        std::lock_guard<std::mutex> lock(_mutex);
        if (_director)
            _director->performFunctionInMainThread([this, alive, key, full]() {
                // Tests the captured token before touching any member, since the cache may already
                // have been destroyed.
                if (alive.expired()) return;
                finishAsync(key, full);
            });
    }
}

void TextureCache::finishAsync(const std::string& key, const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_asyncPending) --_asyncPending;
    }
    // Looked up again because the key may have been filled since the request. With two asks for
    // one path, the first completion creates the texture and the second finds it.
    Texture2D* tex = getTextureForKey(key);
    if (!tex && !fullPath.empty()) {
        tex = new Texture2D();
        if (tex->initWithFile(fullPath)) {
            _textures[key] = tex;
        } else {
            tex->release();
            tex = nullptr;
        }
    }
    if (!tex && firstReportOfMissingFile(key))
        log(LogLevel::Warn, "TextureCache::addImageAsync: cannot load %s", key.c_str());
    auto it = _asyncCallbacks.find(key);
    if (it == _asyncCallbacks.end() || it->second.empty()) return;
    // One request answers one callback, so repeated asks for a key keep their order.
    auto cb = std::move(it->second.front());
    it->second.erase(it->second.begin());
    if (it->second.empty()) _asyncCallbacks.erase(it);
    if (cb) {
        // Held during the call so that a callback which removes the texture from the cache does
        // not destroy it while still using it.
        if (tex) tex->retain();
        cb(tex);
        if (tex) tex->release();
    }
}

// Entries are emptied, not erased, to keep one per pending request. If they were erased, a
// callback added later for the same path would be answered by the earlier load.
void TextureCache::unbindImageAsync(const std::string& path) {
    auto it = _asyncCallbacks.find(path);
    if (it == _asyncCallbacks.end()) return;
    for (auto& cb : it->second)
        cb = nullptr;
}

void TextureCache::unbindAllImageAsync() {
    for (auto& [key, list] : _asyncCallbacks)
        for (auto& cb : list)
            cb = nullptr;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second;
}

// Searches by pointer through the whole map and returns the key, which is the path as it was given
// to addImage. Empty when the texture is not cached.
std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (auto& [key, tex] : _textures)
        if (tex == texture) return key;
    return "";
}

// Drops the cache's reference; the texture lives on if others retain it. erase returns the next
// entry, so the loop advances by hand only when nothing was removed.
void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. A texture with a count of 2 has another
        // holder and stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Background adds still pending are not cancelled and can put textures back afterwards.
void TextureCache::removeAllTextures() {
    for (auto& [key, tex] : _textures)
        tex->release();
    _textures.clear();
}

// The copy is sorted by key, but its textures are not retained, so the pointers last only as long
// as the textures do.
std::map<std::string, Texture2D*> TextureCache::getTextures() const {
    return std::map<std::string, Texture2D*>(_textures.begin(), _textures.end());
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    std::size_t bytes = 0;
    for (auto& [key, tex] : getTextures()) {
        // Worked out from size and format, not measured: 512x512 in RGBA8888 is 1048576 bytes,
        // shown as 1024 KB.
        std::size_t b = static_cast<std::size_t>(tex->getPixelsWide()) * tex->getPixelsHigh() *
                        Texture2D::bitsPerPixelForFormat(tex->getPixelFormat()) / 8;
        bytes += b;
        out += "\"" + key + "\" rc=" + std::to_string(tex->getReferenceCount()) + " " +
               std::to_string(tex->getPixelsWide()) + "x" + std::to_string(tex->getPixelsHigh()) + " " +
               std::to_string(b / 1024) + " KB\n";
    }
    // The total is divided after summing: two textures of 600 bytes show 0 KB each but 1 KB
    // together.
    out += "TextureCache: " + std::to_string(_textures.size()) + " textures, " +
           std::to_string(bytes / 1024) + " KB\n";
    return out;
}

// Counts requests from queueing until finishAsync starts on them, so one the worker has already
// taken off the queue is still included.
std::size_t TextureCache::pendingAsyncCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _asyncPending;
}

} // namespace engine
