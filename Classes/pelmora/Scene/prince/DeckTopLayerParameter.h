#pragma once
// What the deck top opens on: the deck's index and whether the first display skips the
// duplicate and cost warnings.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class DeckTopLayerParameter : public SceneParameter {
public:
    DeckTopLayerParameter() = default;
    DeckTopLayerParameter(int deckIndex, bool skipDeckCheck)
        : deckIndex(deckIndex), skipDeckCheck(skipDeckCheck) {}

    int deckIndex = 0; // 0-based; the deck top rewrites it while paging
    bool skipDeckCheck = false;
};
