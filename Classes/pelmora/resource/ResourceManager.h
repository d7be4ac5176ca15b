#pragma once
// Binds the shared main archives and sound banks, remembers archives that failed to
// bind, lists download folders, and keeps the card and memory-piece downloads below
// the storage limit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/resource/ResourceBinder.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class ResourceManager : public engine::Ref {
public:
    static ResourceManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    ResourceManager() = default;
    ~ResourceManager() override;

    bool bindResources();
    bool bindInitialResources();
    bool bindAllSounds();
    void bindPreloadCardResourcesAsync(const std::function<void()>& callback);
    void bindPreloadCardResources(float delta);
    void unbindAll() { binder.releaseAll(); }
    void deleteBreakenFile();

    std::vector<std::string> getDirContents(const std::string& dir) const;
    std::vector<std::string> getDirContents(const std::string& dir, bool recursive) const;
    std::vector<std::string> getDirContents_Include(const std::string& dir, const std::string& text);
    std::vector<std::string> getDirContents_NoInclude(const std::string& dir, const std::string& text,
                                                      const std::string& extension);
    void removeDownloadResources();
    void removeDownloadStoryResources();
    bool checkMainCpkHave();

    void adjustCardResource();
    void adjustCardResource(bool& changed);

private:
    friend struct testsupport::TestAccess;
    // The start-up file list: whether a bundle is listed, and loading it. Built with the
    // start-up requests that hold the list.
    static bool isListedFile(const std::string& name);
    static void loadFileList();
    std::vector<std::string>
    list(const std::string& full, bool recursive,
         const std::function<bool(const std::string& name, bool isDir)>& accept) const;

    ResourceBinder binder;
    std::function<void()> preloadCallback;
    std::vector<std::int64_t> pendingCardIds;
    engine::ValueVector brokenFiles;
};
