#pragma once
// The prince list's argument: an optional card whose family alone is listed, the tab asked
// for, and the tab and scroll offsets the list saved before it left for a detail (the
// history keeps this object, so a return finds them).
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceListAllLayerParameter : public SceneParameter {
public:
    PrinceListAllLayerParameter() = default;
    PrinceListAllLayerParameter(std::int64_t cardId, bool isPrinceTabRequested, bool isBackedUp,
                                bool savedIsPrinceTab, float cardScrollOffset, float memopiScrollOffset)
        : cardId(cardId), isPrinceTabRequested(isPrinceTabRequested), isBackedUp(isBackedUp),
          savedIsPrinceTab(savedIsPrinceTab), cardScrollOffset(cardScrollOffset),
          memopiScrollOffset(memopiScrollOffset) {}

    std::int64_t cardId = 0; // 0, or a master card id: only that prince's family is listed
    bool isPrinceTabRequested = false;
    bool isBackedUp = false;
    bool savedIsPrinceTab = true;
    float cardScrollOffset = 0;
    float memopiScrollOffset = 0;
};
