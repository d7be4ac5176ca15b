#pragma once
// The arguments of the two warehouse screens. They stay in the scene history, so a screen
// gets back its tab, box, selections and scroll positions when the player returns to it.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

// The warehouse screen: one box.
class PrinceWarehouseLayerParameter : public SceneParameter {
public:
    int houseId = 0;          // from 1
    std::int64_t cardId = 0;  // a prince the list is filtered by on opening; 0 for none
    float scrollPosition = 0; // distance scrolled from the list's top
};

// The member replace screen: the card box on tab A, the boxes on tab B.
class MemberReplaceLayerParameter : public SceneParameter {
public:
    static constexpr int kTabCardBox = 0;
    static constexpr int kTabHouses = 1;

    // A fresh parameter: every list at its top, nothing selected; one scroll position for
    // each box the player may ever own.
    static MemberReplaceLayerParameter* create(int houseId, int tab);

    int houseId = 0; // the box on tab B, from 1
    float cardBoxScroll = 0;
    std::vector<float> houseScrolls; // at houseId - 1
    int tab = kTabCardBox;
    std::vector<TUserCard> cardBoxSelection;
    std::vector<TUserCard> houseSelection;
    std::vector<TUserCard> otherList; // carried by the creators, never read by the screen
};
