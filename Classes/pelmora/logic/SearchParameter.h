#pragma once
// The conditions of a prince search and the page the list shows; the search popups edit a
// copy and the list screens keep one.
#include "Classes/pelmora/logic/CardSelectLogic.h"

class SearchParameter {
public:
    SearchParameter() { reset(); }
    // Every condition back to its caption, the page to the start.
    void reset();

    int pageIndex = 0;
    int pageCount = 0;
    CardSelectCondtion rarity;
    CardSelectCondtion attr;
    CardSelectCondtion age;
    CardSelectCondtion cvName;
    CardSelectCondtion princeName;
    GallerySelectCondition galleryState;
    CardSelectCondtion storyState;
    CardSelectCondtion cardBookState;
    CardSelectCondtion battleSkill;
    LeaderSkillSelectCondition leaderSkill;
    bool trailing = false;
};
