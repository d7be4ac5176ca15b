// The hideout's rooms, actions, time slots, settings, furniture, seasons, music and piece
// odds: each loads its fixture (defaults, key order, limits, cells of another kind, a row
// that is no list, a repeated key) and takes the load flags as a master table.
#include <gtest/gtest.h>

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

} // namespace
