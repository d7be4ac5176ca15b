// The dearness levels (both tables), stories, rewards and fountain and the date spots,
// presents and princes:
// each loads its fixture and takes the load flags as a master table.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MDearnessFountainDao.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MDearnessRewardDao.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "tests/Classes/pelmora/data/hideout/HideoutTableFixture.h"

namespace {

using hideouttest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<hideouttest::Table> tables() {
    return {
        // Each fixture leaves a column out of its "meta": the bonus, the open date.
        table<MDearnessLevelDao>("MDearnessLevel", false),
        table<MDearnessLevelClothesQoroDao>("MDearnessLevelClothesQoro", false),
        table<MDearnessStoryRewardDao>("MDearnessStoryReward", false),
        table<MDearnessRewardDao>("MDearnessReward", false),
        table<MDearnessFountainDao>("MDearnessFountain", false),
        table<MDateSpotDao>("MDateSpot", false),
        table<MDatePresentDao>("MDatePresent", false),
        table<MDatePrinceDao>("MDatePrince", false),
    };
}

TEST(DearnessAndDateTables, EachTableLoadsItsFixture) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkWholeLoad(t);
}

TEST(DearnessAndDateTables, EachTableHonoursTheUpdateAndDeleteFlags) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkLoadFlags(t);
}

} // namespace
