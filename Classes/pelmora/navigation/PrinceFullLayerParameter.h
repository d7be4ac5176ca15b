#pragma once
// The full-screen prince view's argument: the look shown and what the player may do to it.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceFullLayerParameter : public SceneParameter {
public:
    PrinceFullLayerParameter() = default;
    PrinceFullLayerParameter(std::int64_t cardId, bool isTouchEnabled, bool isPinchEnabled)
        : cardId(cardId), isTouchEnabled(isTouchEnabled), isPinchEnabled(isPinchEnabled) {}

    std::int64_t cardId = 0; // a card id or an outfit id
    bool isTouchEnabled = true;
    bool isPinchEnabled = true;
};
