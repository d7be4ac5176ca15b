// The game's layout class table: the row files of the feature folders, joined in the
// order of LayoutClassRows.h.
#include "Classes/pelmora/loader/LayoutClassTable.h"

#include <vector>

#include "Classes/pelmora/loader/LayoutClassRows.h"

namespace {

using RowList = std::span<const LayoutClassRow> (*)();

// The order the lists join the table in; a name listed twice is served by its first row.
const RowList kRowLists[] = {
    &startupLayoutClasses,       &loginJackLayoutClasses,      &commonLayoutClasses,
    &princeLayoutClasses,        &favoritePrinceLayoutClasses, &princeStoryLayoutClasses,
    &princeGalleryLayoutClasses, &archiveLayoutClasses,        &memopiLayoutClasses,
    &mainLayoutClasses,          &shopLayoutClasses,           &partyLayoutClasses,
    &scenarioLayoutClasses,      &gachaLayoutClasses,          &questLayoutClasses,
    &friendLayoutClasses,        &presentLayoutClasses,        &warehouseLayoutClasses,
    &playerInfoLayoutClasses,    &helpLayoutClasses,           &serialLayoutClasses,
    &takeoverLayoutClasses,      &scoreModeLayoutClasses,      &eventLayoutClasses,
    &tutorialLayoutClasses,      &logInBonusLayoutClasses,     &guildLayoutClasses,
    &campaignLayoutClasses,      &missionPanelLayoutClasses,   &snsIntegrationLayoutClasses,
    &jewelExchangeLayoutClasses, &movieLayoutClasses,          &webAnimLayoutClasses,
    &missionLayoutClasses,       &comicArchiveLayoutClasses,   &supportLayoutClasses,
    &cnShopLayoutClasses,        &ultimateLayoutClasses,       &hideoutLayoutClasses,
};

} // namespace

std::span<const LayoutClassRow> layoutClassTable() {
    static const std::vector<LayoutClassRow> rows = [] {
        std::vector<LayoutClassRow> all;
        for (RowList list : kRowLists) {
            const std::span<const LayoutClassRow> part = list();
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}
