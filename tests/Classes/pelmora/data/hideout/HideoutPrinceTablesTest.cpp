// The hideout princes, their clothes, gifts and actions and the clothes groups: each loads
// its fixture and takes the load flags as a master table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionCustomDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "tests/Classes/pelmora/data/hideout/HideoutTableFixture.h"

namespace {

using hideouttest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<hideouttest::Table> tables() {
    return {
        table<MHideoutPrinceDao>("MHideoutPrince", false),
        table<MHideoutPrinceClothesDao>("MHideoutPrinceClothes", false),
        table<MHideoutClothesDao>("MHideoutClothes", false),
        table<MHideoutPrincePresentDao>("MHideoutPrincePresent", false),
        table<MHideoutClothesGroupDao>("MHideoutClothesGroup", false),
        table<MHideoutPrinceActionDao>("MHideoutPrinceAction", false),
    };
}

TEST(HideoutPrinceTables, EachTableLoadsItsFixture) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkWholeLoad(t);
}

TEST(HideoutPrinceTables, EachTableHonoursTheUpdateAndDeleteFlags) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkLoadFlags(t);
}

// The two searches over the prince actions walk the rows in key order (texts byte by byte):
// the rows a card opens, and the prince's speaking rows of an occasion up to his level,
// whatever their season, clothes group or card.
TEST(HideoutPrinceTables, PrinceActionSearches) {
    const struct {
        const char* id;
        const char* prince;
        int needDearnessLevel;
        ActionTriger triger;
        std::int64_t voiceId, openCardId, hideoutSeasonId, hideoutClothesGroupId;
    } rows[] = {
        {"A9", "c001", 1, ActionTriger::TAP, 11, 0, 1, 0},
        {"A10", "c001", 3, ActionTriger::TAP, 12, 500, 7, 4},
        {"ab", "c001", 4, ActionTriger::TAP, 13, 0, 1, 0},
        {"abc", "c001", 1, ActionTriger::TAP, 0, 0, 1, 0},
        {"b1", "c002", 1, ActionTriger::TAP, 14, 500, 1, 0},
        {"b2", "c001", 1, ActionTriger::FREE, 15, 0, 1, 0},
    };
    for (const auto& r : rows) {
        MHideoutPrinceAction action;
        action.hideoutPrinceActionId = r.id;
        action.characterId = r.prince;
        action.needDearnessLevel = r.needDearnessLevel;
        action.actionTriger = r.triger;
        action.voiceId = r.voiceId;
        action.openCardId = r.openCardId;
        action.hideoutSeasonId = r.hideoutSeasonId;
        action.hideoutClothesGroupId = r.hideoutClothesGroupId;
        MHideoutPrinceActionDao::updateEntity(action);
    }
    auto ids = [](const MHideoutPrinceActionCustomDao::View& view) {
        std::vector<std::string> out;
        for (const MHideoutPrinceAction& r : view)
            out.push_back(r.hideoutPrinceActionId);
        return out;
    };
    EXPECT_EQ(ids(MHideoutPrinceActionCustomDao::selectByOpenCardId(500)),
              (std::vector<std::string>{"A10", "b1"}));
    EXPECT_EQ(ids(MHideoutPrinceActionCustomDao::selectByOpenCardId(0)),
              (std::vector<std::string>{"A9", "ab", "abc", "b2"}));
    EXPECT_TRUE(ids(MHideoutPrinceActionCustomDao::selectByOpenCardId(7)).empty());
    EXPECT_EQ(ids(MHideoutPrinceActionCustomDao::selectFilterForRequireVoice(ActionTriger::TAP, "c001", 3)),
              (std::vector<std::string>{"A10", "A9"}))
        << "a row without a voice, above the level, of another prince or occasion is left out";
    EXPECT_EQ(ids(MHideoutPrinceActionCustomDao::selectFilterForRequireVoice(ActionTriger::TAP, "c001", 4)),
              (std::vector<std::string>{"A10", "A9", "ab"}));
}

} // namespace
