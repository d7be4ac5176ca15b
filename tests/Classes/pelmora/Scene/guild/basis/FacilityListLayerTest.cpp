// The facility list and its rows on a running director: a row per facility of the held guild,
// each row by its period and level (masked outside the period, green and not selectable at
// the highest level, the bonus texts, the end date), the info popup's layout by the visiting
// princes, the ways to the investment and its record, and the back key on the info popup.
#include "Classes/pelmora/Scene/guild/basis/FacilityListLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityListCellNode.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TestAccess.h"

namespace {

using guildscreen::find;

// The fixed present in Unix seconds, 2026-12-23 04:26:40 UTC. Every period below is set relative
// to it, so the results do not depend on the day the tests run.
constexpr std::int64_t kNow = 1798000000;

std::string textOf(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(find(root, name));
    return label ? label->getString() : "<none>";
}

class FacilityListLayerTest : public guildscreen::GuildScreenTest<FacilityListLayer> {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        // The device clock counts in milliseconds while kNow and the facility dates are in
        // seconds, hence the factor 1000.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
        // Opened ten seconds ago and ends one day from now, on 12/24, which is the date its row
        // shows.
        facility(1, "Library", kNow - 10, kNow + 86400);
        facility(2, "Garden", kNow - 10, kNow);           // ends now: closed
        facility(3, "Tower", kNow - 10, kNow + 40000000); // ends beyond a year: no date
        // Each facility gets levels 0, 1 and 2, so its highest level is 2. That is where "/2"
        // comes from and why a facility at level 2 counts as finished.
        for (int id : {1, 2, 3})
            for (int level : {0, 1, 2}) {
                MFacilityLevel row;
                row.facilityId = id;
                row.facilityLevel = level;
                MFacilityLevelDao::updateEntity(row);
            }
        // Two bonuses on facility 1 at level 1 make its row show the collective text instead of a
        // single bonus. Level 2 has none, so its bonus texts stay empty.
        for (int type : {1, 2}) {
            MFacilityBonus bonus;
            bonus.facilityId = 1;
            bonus.facilityLevel = 1;
            bonus.bonusType = static_cast<FacilityBonusType>(type);
            MFacilityBonusDao::updateEntity(bonus);
        }
    }
    void TearDown() override {
        GuildScreenTest::TearDown();
        // The clock is static and would outlast this test. It is released after the base has torn
        // down, so that step still runs at kNow.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
    }
    // Both dates are Unix seconds, and the end is exclusive: a facility whose end equals the
    // present is already closed.
    static void facility(int id, const char* name, std::int64_t start, std::int64_t end) {
        MFacility master;
        master.facilityId = id;
        master.facilityName = name;
        master.investStartDate = start;
        master.investEndDate = end;
        MFacilityDao::updateEntity(master);
    }
    // Gives only the inner part of the guild data, as loadGuild takes it. The facilities must be a
    // whole JSON array with its brackets, "[]" for none.
    static std::string guild(const std::string& facilities) {
        return R"("basisDto":{"guildId":301,"facilityList":)" + facilities + "}";
    }
    // Builds the record directly for cells and popups, without going through a loaded guild.
    static TGuildFacility row(int id, int level) {
        TGuildFacility f;
        f.guildId = 301;
        f.facilityId = id;
        f.facilityLevel = level;
        return f;
    }
};

TEST_F(FacilityListLayerTest, EachRowByItsPeriodAndLevel) {
    struct Case {
        const char* what;
        TGuildFacility facility;
        bool masked;
        std::string level, max, bonusName, bonusValue, date;
        bool selectable;
        std::string selectText;
    };
    // The third facility ends 40,000,000 seconds from now, about 463 days, so it is open and
    // selectable but shows no date. The second is masked although it has a level: dashes replace
    // both numbers.
    const Case cases[] = {
        {"open, two bonuses", row(1, 1), false, "1", "/2", "", "Several bonuses", "Investment until 12/24",
         true, "Choose"},
        {"open, at the highest level", row(1, 2), false, "2", "/2", "", "", "Investment until 12/24", false,
         "Max level"},
        {"the period ends now", row(2, 1), true, "--", "/--", "", "", "", false, ""},
        {"an end beyond a year", row(3, 0), false, "0", "/2", "", "", "", true, "Choose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cell for each case, so no text or colour can carry over from the case before.
        FacilityListCellNode* cell = FacilityListCellNode::createFromFile();
        ASSERT_NE(cell, nullptr);
        cell->setDispData(c.facility);
        EXPECT_EQ(find(cell, "_maskNode")->isVisible(), c.masked);
        EXPECT_EQ(find(cell, "_infoButton")->isVisible(), !c.masked);
        EXPECT_EQ(find(cell, "_selectButton")->isVisible(), !c.masked);
        EXPECT_EQ(textOf(cell, "_currentFacilityLevelLabel"), c.level);
        EXPECT_EQ(textOf(cell, "_maxFacilityLevelLabel"), c.max);
        EXPECT_EQ(textOf(cell, "_bonusNameLabel"), c.bonusName);
        EXPECT_EQ(textOf(cell, "_bonusValueLabel"), c.bonusValue);
        EXPECT_EQ(textOf(cell, "_investDateLabel"), c.date);
        // A masked row hides its select button, so the last two fields of such a case are not
        // compared.
        if (c.masked) continue;
        EXPECT_EQ(dynamic_cast<engine::ControlButton*>(find(cell, "_selectButton"))->isEnabled(),
                  c.selectable);
        EXPECT_EQ(textOf(cell, "_selectButtonLabel"), c.selectText);
        // Selectable can stand for the colour because the only unmasked case that is not
        // selectable is the one at the highest level, whose number is green.
        EXPECT_EQ(dynamic_cast<engine::Label*>(find(cell, "_currentFacilityLevelLabel"))->getColor(),
                  c.selectable ? PartsBase::_color3BMain : PartsBase::_color3BGreen);
    }
}

TEST_F(FacilityListLayerTest, ARowPerFacilityAndTheWaysOut) {
    // A guild without facilities still opens the screen, with no rows, and the way to the record
    // stays usable.
    loadGuild(guild("[]"));
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::listViewOf(*layer)->getRows().empty());
    layer->onClickedHistoryButton(nullptr, 32);
    pumpToSceneChange();
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_GUILD_FACILITY_INVEST_RECORD});
    auto* record = dynamic_cast<FacilityInvestRecordLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(record, nullptr);
    // Tab 0 is the history, so the record opens on the tab that the button names.
    EXPECT_EQ(record->initialTab, 0);

    // The comparison below expects exactly one scene change, so the earlier one is removed. The
    // parameters may stay, as back() reads the newest.
    manager->types.clear();
    loadGuild(guild(R"([{"guildId":301,"facilityId":1,"facilityLevel":1},{"guildId":301,"facilityId":2}])"));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::listViewOf(*layer)->getRows().size(), 2u); // the closed one too
    auto cells = guildscreen::nodesOf<FacilityListCellNode>(layer);
    ASSERT_FALSE(cells.empty());
    // The first cell belongs to facility 1, which is open. The id in the parameter below confirms
    // that the row passed on its own facility.
    cells.front()->onClickedSelectButton(nullptr, 32);
    pumpToSceneChange();
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_GUILD_FACILITY_INVEST});
    auto* invest = dynamic_cast<FacilityInvestLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(invest, nullptr);
    EXPECT_EQ(invest->facilityId, 1);
    // Neither the list nor the two ways out send a guild request.
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(FacilityListLayerTest, TheInfoPopupByItsVisitorsAndTheBackKey) {
    MFacilityVisitCard visitor;
    // The visitor is stored for facility 1 at level 1 only. Facility 3 has none, and that
    // difference selects the popup's layout.
    visitor.facilityId = 1;
    visitor.facilityLevel = 1;
    visitor.seq = 1;
    visitor.cardId = 1001;
    MFacilityVisitCardDao::updateEntity(visitor);
    loadGuild(guild(R"([{"guildId":301,"facilityId":1,"facilityLevel":1},{"guildId":301,"facilityId":3}])"));
    ASSERT_NE(open(), nullptr);
    for (auto [id, withPrinces] : {std::pair{1, true}, std::pair{3, false}}) {
        SCOPED_TRACE(id);
        // Facility 1 is passed at level 1 to match the stored visitor, and facility 3 at level 0.
        layer->showFacilityInfoPopup(row(id, id == 1 ? 1 : 0));
        auto* popup = dynamic_cast<FacilityInfoPopup*>(find(layer, "pelmora-popup-FacilityInfoPopup"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(find(popup, "_visitPrince[0]") != nullptr, withPrinces); // the layout with the princes
        // Lets the popup finish opening, so that the back key meets an open popup.
        frames(20);
        // Created after the opening frames, so the two cues counted below are those of the two key
        // presses.
        SoundCues sound;
        layer->keyBackClicked(nullptr); // closes the popup, the screen stays
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
        layer->keyBackClicked(nullptr); // found again while closing: the cue, nothing more
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
        EXPECT_EQ(sound.started(), (std::vector<std::string>{"11002", "11002"}));
        // The popup took both presses, so the screen has not asked to leave.
        EXPECT_FALSE(layer->hasPendingChange());
        // The closing popup stays in the tree under its name until these frames have run. It must
        // be gone before the next round searches for that name, and before the last back key,
        // which would otherwise go to the popup.
        frames(20);
        EXPECT_EQ(find(layer, "pelmora-popup-FacilityInfoPopup"), nullptr);
    }
    layer->keyBackClicked(nullptr); // no popup left: back to the previous screen
    EXPECT_TRUE(layer->hasPendingChange());
}

} // namespace
