/*
 * Serves file bytes from a map in memory and reads the file on a miss, stamping entries with their
 * last access. Buffers are shared with callers through shared_ptr, so one dropped from the map
 * lives on for whoever still holds it. cachedSize must stay the sum of the entries' sizes, since
 * eviction relies on it.
 */
#include "file-magic-pro/CCBFileCache.h"

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace {
CCBFileCache* s_instance = nullptr;
}

CCBFileCache* CCBFileCache::getInstance() {
    if (!s_instance) s_instance = new CCBFileCache();
    return s_instance;
}

void CCBFileCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void CCBFileCache::installLayoutReaderHook() {
    engine::LayoutReader::setFileReader([](const std::string& fileName, std::string& bytes) {
        std::shared_ptr<engine::Data> data = getInstance()->readData(fileName);
        if (data->isNull()) return false;
        bytes.assign(reinterpret_cast<const char*>(data->getBytes()), static_cast<size_t>(data->getSize()));
        return true;
    });
}

CCBFileCache::~CCBFileCache() {
    clearCache();
}

std::shared_ptr<engine::Data> CCBFileCache::readData(const std::string& fileName) {
    const std::time_t t = static_cast<std::time_t>(engine::clock::now());
    auto it = cache.find(fileName);
    if (it != cache.end()) {
        it->second->lastAccess = t;
        return it->second->data;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    auto data = std::make_shared<engine::Data>(files->getDataFromFile(files->fullPathForFilename(fileName)));
    // With the initial limit of 0 no file with content is kept. A missing file is not remembered
    // either, so the next call looks for it again.
    if (!data->isNull() && data->getSize() <= cacheSizeLimit) {
        cache[fileName] = new CacheContainer{fileName, data, t};
        cachedSize += data->getSize();
        dropCacheInLimit();
    }
    return data;
}

// Drops entries from the oldest access on until the rest fits: with a limit of 100 and sizes 60,
// 30 and 40, oldest first, dropping the 60 leaves 70.
void CCBFileCache::dropCacheInLimit() {
    if (cachedSize <= cacheSizeLimit) return;
    std::vector<CacheContainer*> byAge;
    byAge.reserve(cache.size());
    for (auto& entry : cache)
        byAge.push_back(entry.second);
    std::stable_sort(byAge.begin(), byAge.end(), [](const CacheContainer* a, const CacheContainer* b) {
        return a->lastAccess < b->lastAccess;
    });
    for (CacheContainer* c : byAge) {
        // The key lives in the container, so the map entry goes before the container is deleted.
        cache.erase(c->fileName);
        cachedSize -= c->data->getSize();
        delete c;
        if (cachedSize <= cacheSizeLimit) break;
    }
}

void CCBFileCache::setCacheSizeLimit(long limit) {
    cacheSizeLimit = limit;
    dropCacheInLimit();
}

void CCBFileCache::clearCache() {
    for (auto& entry : cache)
        delete entry.second;
    cache.clear();
    cachedSize = 0;
}
