#pragma once
// The rows a hideout room is read from in tests: the player's prince "c001" at a dearness
// level and by name, the seasons and the time slots.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "engine/platform/FileUtils.h"

namespace hideoutrows {

// One how-to page in group 0 (the fallback of every how-to group setting), its picture found
// among the test fixtures.
inline void howToPage() {
    MHowtoInfo page;
    page.seq = 1;
    page.imageId = "howto/hideout_1.png";
    MHowtoInfoDao::updateEntity(page);
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/");
    engine::FileUtils::getInstance()->setSearchPaths(paths);
}

// Player 100001 in the room of prince "c001", asleep or not, at that dearness level.
inline void prince(int dearness, bool sleeping = false) {
    TAccountHideout hideout;
    hideout.accountId = 100001;
    hideout.setCharacterId = "c001";
    hideout.sleepStatus = sleeping ? 1 : 0;
    TAccountHideoutDao::updateEntity(hideout);
    TAccountHideoutPrince row;
    row.accountId = 100001;
    row.characterId = "c001";
    row.dearnessLevel = dearness;
    TAccountHideoutPrinceDao::updateEntity(row);
}

// Player 100001 in the room of prince "c001", who has a character row of that name.
inline void named(const char* name) {
    prince(1);
    MCharacter row;
    row.characterId = "c001";
    row.characterName = name;
    MCharacterDao::updateEntity(row);
}

inline void season(std::int64_t id, int defaultFlg, const char* folder,
                   const char* start = "2000-01-01 00:00:00", const char* end = "2099-12-31 23:59:59") {
    MHideoutSeason row;
    row.hideoutSeasonId = id;
    row.defaultFlg = defaultFlg;
    row.folderName = folder;
    row.startDate = start;
    row.endDate = end;
    MHideoutSeasonDao::updateEntity(row);
}

// A slot without start and end is the sleeping one.
inline void slot(std::int64_t id, const char* start, const char* end, const char* text) {
    MHideoutTimeSlot row;
    row.hideoutTimeSlotId = id;
    row.startTime = start;
    row.endTime = end;
    row.replaceText = text;
    MHideoutTimeSlotDao::updateEntity(row);
}

} // namespace hideoutrows
