#pragma once
// Textures by key (the path they were added with). Synchronous adds return null on
// failure; background adds decode on a worker thread and hand the texture to the
// callback on the main thread, in the order they were asked for.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class Director;
class Image;
class Texture2D;

class TextureCache : public Ref {
public:
    static TextureCache* getInstance();
    // Waits for the worker, drops every texture; callbacks still queued are not called.
    static void destroyInstance();

    // Null when the file is missing or cannot be read.
    Texture2D* addImage(const std::string& path);
    Texture2D* addImage(Image* image, const std::string& key);
    // The callback runs on the main thread with the texture, or null on failure. An
    // already cached texture is handed over at once. The director is retained until then.
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
    // Forgets the callbacks of a pending background add (the load itself goes on).
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();

    Texture2D* getTextureForKey(const std::string& key) const;
    std::string getTextureFilePath(Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Textures that nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }
    // Copy of the key -> texture map.
    std::map<std::string, Texture2D*> getTextures() const;
    std::string getCachedTextureInfo() const;
    // Background adds not yet handed to the main thread.
    std::size_t pendingAsyncCount() const;

private:
    TextureCache();
    ~TextureCache() override;

    struct AsyncRequest {
        std::string key;
        std::string fullPath;
    };
    void workerLoop();
    void finishAsync(const std::string& key, const std::string& fullPath);

    std::unordered_map<std::string, Texture2D*> _textures; // retained

    // Callbacks of background adds by key, in order of asking.
    std::unordered_map<std::string, std::vector<std::function<void(Texture2D*)>>> _asyncCallbacks;
    std::size_t _asyncPending = 0;

    mutable std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<AsyncRequest> _queue;
    bool _quit = false;
    std::thread _worker;
    std::shared_ptr<int> _alive; // lets queued main-thread work see the cache is gone
    // The director completions are posted to, retained (on the main thread) so that a
    // director torn down while a load runs is still there to take the post.
    Director* _director = nullptr;
};

} // namespace engine
