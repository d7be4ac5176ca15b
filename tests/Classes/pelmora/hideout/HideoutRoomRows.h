#pragma once
// The rows a hideout room is read from in tests: the player's prince "c001" at a dearness
// level and by name, the seasons and the time slots.
#include <cstdint>

#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"

namespace hideoutrows {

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
