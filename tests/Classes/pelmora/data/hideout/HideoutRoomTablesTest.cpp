// The hideout's rooms, actions, time slots, settings, furniture, seasons, music and piece
// odds: each loads its fixture (defaults, key order, limits, cells of another kind, a row
// that is no list, a repeated key) and takes the load flags as a master table.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPieceProbDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "tests/Classes/pelmora/data/hideout/HideoutTableFixture.h"

namespace {

using hideouttest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<hideouttest::Table> tables() {
    return {
        table<MHideoutDao>("MHideout", false),
        table<MHideoutActionDao>("MHideoutAction", false),
        table<MHideoutTimeSlotDao>("MHideoutTimeSlot", false),
        table<MHideoutConfigDao>("MHideoutConfig", false),
        table<MHideoutFurnitureDao>("MHideoutFurniture", false),
        table<MHideoutSeasonDao>("MHideoutSeason", false),
        table<MHideoutBgmDao>("MHideoutBgm", false),
        table<MHideoutPieceProbDao>("MHideoutPieceProb", false),
    };
}

TEST(HideoutRoomTables, EachTableLoadsItsFixture) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkWholeLoad(t);
}

TEST(HideoutRoomTables, EachTableHonoursTheUpdateAndDeleteFlags) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkLoadFlags(t);
}

// A row given by name with a null member: a code read from text keeps its value, as an
// enumeration does, while a number column goes to 0.
TEST(HideoutRoomTables, ANullMemberLeavesACodeReadFromTextAsItWas) {
    struct Deleter {
        void operator()(cJSON* j) const { cJSON_Delete(j); }
    };
    std::unique_ptr<cJSON, Deleter> nulls(
        cJSON_Parse(R"({"hideoutSeasonId":null,"defaultFlg":null,"hideoutBgmId":null,"openBgmType":null})"));
    ASSERT_TRUE(nulls);

    MHideoutSeason season;
    season.hideoutSeasonId = 7;
    season.defaultFlg = 1;
    season.setup(nulls.get());
    EXPECT_EQ(season.defaultFlg, 1);
    EXPECT_EQ(season.hideoutSeasonId, 0);

    MHideoutBgm bgm;
    bgm.hideoutBgmId = 7;
    bgm.openBgmType = 2;
    bgm.setup(nulls.get());
    EXPECT_EQ(bgm.openBgmType, 2);
    EXPECT_EQ(bgm.hideoutBgmId, 0);
}

} // namespace
