#pragma once
// The memory-piece mode's search and paging state; the mode screen keeps one saved
// copy and exchanges it with the select panel and the search popup.
#include <map>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"

class PelmoraOptionManager;

class MemopiModeSearchParameter {
public:
    // The one condition the mode keeps for the whole run, so a search survives leaving the
    // screen; destroyInstance() puts it back to its defaults.
    static MemopiModeSearchParameter& getInstance();
    static void destroyInstance();

    // The stored prince (the default condition when none matches) and the stored ticks;
    // values outside 3 to 5 are ignored and no tick is cleared.
    void loadMemopiModeSetting(PelmoraOptionManager* options);
    // The prince and the ticked rarities in ascending order.
    void saveMemopiModeSetting(PelmoraOptionManager* options) const;

    int currentPage = 0;
    int pageCount = 0;
    int leadRarity = 4; // 5 lists rarity 5 first, anything else rarity 4
    bool isAscending = true;
    CardSelectCondtion condition =
        CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
    // None selected: every rarity.
    std::map<MemoryPieceRarityType, bool> rarityFlags{
        {MEMORY_PIECE_RARITY_3, false}, {MEMORY_PIECE_RARITY_4, false}, {MEMORY_PIECE_RARITY_5, false}};
};
