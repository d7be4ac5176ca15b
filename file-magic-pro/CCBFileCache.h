#pragma once
// The bytes of recently read layout files, kept within a byte budget so that screens
// built again and again do not read and descramble their files each time. The layout
// reader reads every layout file (nested ones too) through readData.
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Data.h"

class CCBFileCache {
public:
    struct CacheContainer {
        std::string fileName;
        std::shared_ptr<engine::Data> data;
        std::time_t lastAccess = 0;
    };

    static CCBFileCache* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    // Makes the layout reader read its files through the cache.
    static void installLayoutReaderHook();

    virtual ~CCBFileCache();

    // Never null; the buffer inside is null when the file was not found.
    std::shared_ptr<engine::Data> readData(const std::string& fileName);
    void setCacheSizeLimit(long limit);
    void clearCache();
    void dropCacheInLimit();

    long long getCachedSize() const { return cachedSize; }
    bool isCached(const std::string& fileName) const { return cache.count(fileName) != 0; }

private:
    CCBFileCache() = default;

    std::map<std::string, CacheContainer*> cache;
    long long cacheSizeLimit = 0;
    long long cachedSize = 0;
};
