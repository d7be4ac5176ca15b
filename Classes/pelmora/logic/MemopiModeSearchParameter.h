#pragma once
// The memory-piece mode's search and paging state; the mode screen keeps one saved
// copy and exchanges it with the select panel and the search popup.
#include <map>

#include "Classes/pelmora/logic/CardSelectLogic.h"

class MemopiModeSearchParameter {
public:
    int currentPage = 0;
    int pageCount = 0;
    int leadRarity = 4; // 5 lists rarity 5 first, anything else rarity 4
    bool isAscending = true;
    CardSelectCondtion condition =
        CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
    std::map<int, bool> rarityFlags{{3, false}, {4, false}, {5, false}}; // none selected: every rarity
};
