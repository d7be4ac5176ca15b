#pragma once
// What the one-slot member selection is opened with; the scene history owns it. The
// screen writes the list position into it before it visits the prince detail screen.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class DeckMemberSelectLayerParameter : public SceneParameter {
public:
    DeckMemberSelectLayerParameter() = default;
    DeckMemberSelectLayerParameter(int deck, int slot) : deckNo(deck), slotNo(slot) {}

    int deckNo = 0;
    int slotNo = 0;           // slot 1 is the leader's
    float scrollPosition = 0; // scrolled down from the top; 0 or less: nothing to restore
};
