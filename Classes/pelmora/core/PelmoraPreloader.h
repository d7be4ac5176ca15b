#pragma once
// Warms the caches before a heavy screen: files are read on the file preloader's
// thread and, as each arrives, become textures or sprite frames on the main thread.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/renderer/Texture2D.h"

namespace testsupport {
struct TestAccess;
}

class PelmoraPreloader : public engine::Ref {
public:
    struct TextureEntry {
        const char* path;
        engine::Texture2D::PixelFormat format;
    };

    static PelmoraPreloader* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void preloadTexture(const char* path, engine::Texture2D::PixelFormat format);
    void preloadItem(const char* path);
    bool isFinished() const { return pendingItems == 0; }
    float getProgress() const;
    void removeAll();
    void preloadSceneItems(int sceneType);
    // The fixed battle tables, then the current quest's puzzle-mission layouts, background,
    // monsters and party (defined with the quest's request state it reads, in Config/).
    void preloadQuestBattle();

private:
    friend struct testsupport::TestAccess;

    PelmoraPreloader() = default;
    static const std::vector<TextureEntry>& questBattleTextures();
    static const std::vector<std::string>& questBattleItems();
    void preloadFixedQuestBattleItems();
    void finishOne(unsigned call);
    // Counts again from zero with every preloadSceneItems.
    unsigned generation = 0;
    int pendingItems = 0;
    int totalItems = 0;
};
