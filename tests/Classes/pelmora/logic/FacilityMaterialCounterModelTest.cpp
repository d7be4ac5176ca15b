/*
 * Checks the counter that previews what investing materials does to a guild facility: points and
 * level before and after, and the points where levels start. A facility and an added amount go
 * into the model, which works out levels from the facility level table and tells its observers of
 * each change. The fixture fills that table for two facilities, one of them without a row for
 * level 0, so that gaps in the data are covered too.
 */
#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MFacilityLevelCustomDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "tests/support/RecordValues.h"

namespace {

// Every row gets the same image name, which is enough to tell a row that was found from an empty
// one.
void level(int facilityId, int facilityLevel, int investPoint) {
    MFacilityLevel row;
    row.facilityId = facilityId;
    row.facilityLevel = facilityLevel;
    row.investPoint = investPoint;
    row.imageName = "lv.png";
    MFacilityLevelDao::updateEntity(row);
}

TGuildFacility facility(int facilityId, int facilityLevel, int investPoint) {
    TGuildFacility f;
    f.guildId = 301;
    f.facilityId = facilityId;
    f.facilityLevel = facilityLevel;
    f.investPoint = investPoint;
    return f;
}

// Reads the model inside the callback, so a notification sent before the new value is in place
// would record the old one.
struct Recorder : CommonObserver<FacilityMaterialCounterModel> {
    std::vector<int> afterPoints;
    void onUpdateSubject(const FacilityMaterialCounterModel* m) override {
        afterPoints.push_back(m->getAfterPoint());
    }
};

class FacilityMaterialCounterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Facility 1: level 0 from 0, 1 from 10, 2 from 100; facility 2 has levels from 1 only.
        level(1, 0, 0);
        level(1, 1, 10);
        level(1, 2, 100);
        level(2, 1, 5);
        level(2, 2, 50);
    }
};

// Attaching notifies the new observer at once, and that observer alone: first holds a single 0
// although second attached after it. Then the facility gives 4 and the material 4 + 6 = 10. After
// the detach, clear() returns to 4 and reaches second only.
TEST_F(FacilityMaterialCounterModelTest, ObserversSeeEveryChangeInOrderAndStopAfterDetach) {
    FacilityMaterialCounterModel model;
    Recorder first, second;
    model.attach(&first);
    model.attach(&second);
    model.setFacility(facility(1, 0, 4));
    model.addMaterial(6);
    model.detach(&first);
    model.clear();
    EXPECT_EQ(first.afterPoints, (std::vector<int>{0, 4, 10}));
    EXPECT_EQ(second.afterPoints, (std::vector<int>{0, 4, 10, 4}));
}

TEST_F(FacilityMaterialCounterModelTest, ClearKeepsFacilityAndStockAndTheAmountIsNotBounded) {
    FacilityMaterialCounterModel model;
    model.setFacility(facility(1, 0, 4));
    model.setOwnMaterialCount(5);
    model.addMaterial(200); // beyond the stock: the add buttons bound it, not the model
    EXPECT_EQ(model.getAfterPoint(), 204);
    EXPECT_EQ(model.getAfterLevel(), 2);
    model.clear();
    // This is the amount added, apart from the facility's own 4 points, so clearing makes it 0 and
    // the after point falls back to the before point.
    EXPECT_EQ(model.getCurrentInvestPoint(), 0);
    EXPECT_EQ(model.getAfterPoint(), model.getBeforePoint());
    EXPECT_EQ(model.getOwnMaterialCount(), 5);
    EXPECT_TRUE(recordvalues::same(model.getFacility(), facility(1, 0, 4)));
}

TEST_F(FacilityMaterialCounterModelTest, LevelsAndThresholds) {
    struct Case {
        const char* name;
        TGuildFacility facility;
        int add;
        int afterLevel, beforeMin, nextMin, maxLevel;
    };
    // Reaching a level takes its exact point: 9 stays at level 0 and 10 makes level 1. 5 + 95 =
    // 100 jumps to level 2, yet nextMin stays 10, because both thresholds follow the current level
    // and not the previewed one. Facility 2 with 4 points lies below its first row at 5 and
    // previews level 0, under its current level 1. Facility 9 has no rows, so all its figures are
    // 0.
    const Case cases[] = {
        {"one short of level 1", facility(1, 0, 0), 9, 0, 0, 10, 2},
        {"exactly level 1's point", facility(1, 0, 0), 10, 1, 0, 10, 2},
        {"two levels at once", facility(1, 0, 5), 95, 2, 0, 10, 2},
        {"highest level: next is its own start", facility(1, 2, 120), 0, 2, 100, 100, 2},
        {"below the first row: level 0", facility(2, 1, 0), 4, 0, 5, 50, 2},
        {"current level without a row", facility(2, 0, 0), 0, 0, 0, 5, 2},
        {"facility without rows", facility(9, 0, 0), 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacilityMaterialCounterModel model;
        model.setFacility(c.facility);
        model.addMaterial(c.add);
        EXPECT_EQ(model.getBeforeLevel(), c.facility.facilityLevel);
        EXPECT_EQ(model.getAfterLevel(), c.afterLevel);
        EXPECT_EQ(model.getBeforeLevelMinPoint(), c.beforeMin);
        EXPECT_EQ(model.getNextLevelMinPoint(), c.nextMin);
        EXPECT_EQ(model.getMaxLevel(), c.maxLevel);
    }
    // Below the first row the lookup gives a default row, not the nearest one; 99 points of
    // facility 1 still find a row, since level 2 starts at 100.
    EXPECT_TRUE(recordvalues::same(MFacilityLevelCustomDao::selectByInvestPoint(2, 4), MFacilityLevel()));
    EXPECT_EQ(std::string(MFacilityLevelCustomDao::selectByInvestPoint(1, 99).imageName), "lv.png");
}

} // namespace
