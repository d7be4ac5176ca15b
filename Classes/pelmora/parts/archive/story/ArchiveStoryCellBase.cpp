/*
 * Turns a story's saved play status into the tint of an archive row, and logs a layout whose root
 * is not the expected cell. The status is read anew on each call, so a row must be tinted again to
 * show a change.
 */
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {
constexpr int kCleared = 2;
const engine::Color3B kClearedTint(255, 255, 255);
const engine::Color3B kUnclearedTint(128, 128, 128);
} // namespace

// Status 2 alone counts as cleared; any other value, 0 included, gives the grey tint.
bool ArchiveStoryCellBase::isCleared(std::int64_t storyId) {
    return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId).playStatus ==
           kCleared;
}

void ArchiveStoryCellBase::applyClearedTint(std::int64_t storyId) {
    const engine::Color3B& tint = isCleared(storyId) ? kClearedTint : kUnclearedTint;
    setNodeColor("_imgBackground", tint);
    setNodeColor("_imgQuestIcon", tint);
    setTextColor("_textTitle", tint);
}

void ArchiveStoryCellBase::logMissingRoot(const char* layout) {
    engine::log(engine::LogLevel::Error, "story archive: %s does not give its cell", layout);
}
