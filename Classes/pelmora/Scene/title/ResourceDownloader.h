#pragma once
// The title sequence's resource download. Only what the prince resource check hands
// it is here so far: the download targets it adds the missing card files to.
#include <string>

#include "engine/base/Value.h"

class ResourceDownloader {
public:
    static ResourceDownloader* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // Appends every entry whose "file" is not yet a target, then rebuilds the targets.
    void makePrinceResDownloadList(const engine::ValueVector& entries);
    void makeDownloadTargetList() {}
    const engine::ValueVector& getDownloadTargets() const { return downloadTargets; }
    void clearDownloadTargets() { downloadTargets.clear(); }

private:
    ResourceDownloader() = default;
    engine::ValueVector downloadTargets;
};
