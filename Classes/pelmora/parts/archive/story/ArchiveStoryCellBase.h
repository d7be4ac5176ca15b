#pragma once
// What the story archive's row cells share: each is read from its own layout file, binds no
// button, and a story row is tinted white once the player has cleared its story, grey
// otherwise (background, quest icon and title).
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ArchiveStoryCellBase : public PartsBase {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // The player's status of the story says it is read.
    static bool isCleared(std::int64_t storyId);

protected:
    // The layout's root as the class; null (logged) when the file does not give one.
    template <class T> static T* loadCell(const char* layout) {
        auto* cell = dynamic_cast<T*>(PartsBase::loadUI(layout));
        if (!cell) logMissingRoot(layout);
        return cell;
    }
    void applyClearedTint(std::int64_t storyId);

private:
    static void logMissingRoot(const char* layout);
};
