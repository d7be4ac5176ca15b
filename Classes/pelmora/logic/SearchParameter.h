#pragma once
// The conditions of a prince search and the page the list shows; the search popups edit a
// copy and the list screens keep one.
#include "Classes/pelmora/logic/CardSelectLogic.h"

class SearchParameter {
public:
    SearchParameter() { reset(); }
    // Every condition back to its caption, the page to the start.
    void reset();

    int pageIndex = 0; // the page a paged list showed last
    int pageCount = 0;
    CardSelectCondtion rarityCondition;
    CardSelectCondtion attributeCondition;
    CardSelectCondtion ageCondition;
    CardSelectCondtion voiceActorCondition;
    CardSelectCondtion princeNameCondition;
    GallerySelectCondition galleryStatusCondition; // the status row of the prince choice picker
    CardSelectCondtion princeStatusCondition;      // the status row of the prince-to-prince stories
    CardSelectCondtion statusCondition;            // the status row of the card book and gacha picker
    CardSelectCondtion battleSkillCondition;
    LeaderSkillSelectCondition leaderSkillCondition;
};
