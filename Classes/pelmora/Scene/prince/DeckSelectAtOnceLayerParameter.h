#pragma once
// What the bulk deck editor is opened with. The scene history owns it; the screen writes
// the deck on screen and the list positions into it before it visits a detail screen, so
// the screen rebuilt on return finds them.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class DeckSelectAtOnceLayerParameter : public SceneParameter {
public:
    DeckSelectAtOnceLayerParameter() = default;
    DeckSelectAtOnceLayerParameter(int deck, int slot, bool tab, bool princeTab)
        : deckNo(deck), slotNo(slot), hasTab(tab), isPrinceTab(princeTab) {}

    int deckNo = 1;   // counted from 1
    int slotNo = 0;   // 1 to 5 preselected, 0 none
    int reserved = 0; // not read by the screen
    bool hasTab = false;
    bool isPrinceTab = true;
    bool isBackedUp = false;
    float princeScrollOffset = 0;
    float memopiScrollOffset = 0;
};
