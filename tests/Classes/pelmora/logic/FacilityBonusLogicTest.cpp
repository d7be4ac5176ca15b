/*
 * Checks the texts shown for a guild facility's bonus and the list of side stories that such a
 * bonus opens. The fixture writes its own language file and fills the quest tables, so expected
 * texts and ids follow from rows visible here. Text tests pass a bonus row straight to the logic,
 * while the side-story test goes through the joined guild, its facilities' levels and the bonus
 * table. The language manager, the guild data and the tables are shared state, so the language
 * file has to be in place before it is read and the guild set before the list is asked for.
 */
#include "Classes/pelmora/logic/FacilityBonusLogic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Types 1, 2 and 4 carry their value in param1; type 3 carries a quest group id in param2.
// Facility id and level matter just for rows stored in the bonus table.
MFacilityBonus bonus(int type, int param1, std::int64_t param2 = 0, int facilityId = 1, int level = 1) {
    MFacilityBonus b;
    b.facilityId = facilityId;
    b.facilityLevel = level;
    b.bonusType = static_cast<FacilityBonusType>(type);
    b.bonusParam1 = param1;
    b.bonusParam2 = param2;
    return b;
}

void root(std::int64_t id, int type, int seqNo) {
    MQuestRoot r;
    r.questRootId = id;
    r.questRootType = type;
    r.seqNo = seqNo;
    MQuestRootDao::updateEntity(r);
}

// rootSeqNo is the group's place within its root, which sets both the reading order and the second
// number of the chapter text.
void group(std::int64_t id, std::int64_t rootId, int rootSeqNo) {
    MQuestGroup g;
    g.questGroupId = id;
    g.questRootId = rootId;
    g.questRootSeqNo = rootSeqNo;
    MQuestGroupDao::updateEntity(g);
}

TGuildFacility facility(int facilityId, int level) {
    TGuildFacility f;
    f.guildId = 301;
    f.facilityId = facilityId;
    f.facilityLevel = level;
    return f;
}

// Keeps the order of the returned list, so comparing the ids checks the sorting as well as the
// selection.
std::vector<std::int64_t> readableIds() {
    std::vector<std::int64_t> ids;
    for (const MQuestGroup& g : FacilityBonusLogic::getReadableSideStoryList())
        ids.push_back(g.questGroupId);
    return ids;
}

class FacilityBonusLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write(testsupport::kLanguageFile,
                  "01692=Interval\n01693=Members\n01694=Stories\n01695=Rate\n"
                  "01696=%dh%02dm\n01697=%d people\n01698=chapter %d-%d\n"
                  "01699=[%s]%s<%s>\n01700=M:%s%s%s\n01701=S:%s%s%s\n01702=R:%s%s%s\n");
        // The search path must point at the temporary directory before the next line reads the
        // language file, or the texts written above are not found.
        engine::FileUtils::getInstance()->setSearchPaths({tmp.path() + "/"});
        CCINIParserManager::getInstance()->readLanguageFile();

        // Side-story roots 20 (seqNo 1) and 10 (seqNo 2); root 30 is a main route.
        root(10, 6, 2);
        // Root 20 has the higher id but the lower seqNo, and its groups are stored out of order,
        // so sorting by id would fail. The expected reading order is 202, 201, 101, 102, 103.
        root(20, 6, 1);
        root(30, 0, 0);
        group(201, 20, 2);
        group(202, 20, 1);
        group(101, 10, 1);
        group(102, 10, 2);
        group(103, 10, 3);
        group(301, 30, 1);
    }
    // Drops the loaded texts, so the next test starts from the file it writes itself.
    void TearDown() override { CCINIParserManager::destroyInstance(); }

    // Also marks the player as a guild member; a case outside a guild has to clear that flag after
    // this call.
    static void guildWith(std::vector<TGuildFacility> facilities) {
        GuildBelongingDao::getInstance()->setJoinedGuild(true);
        GuildBasis guild;
        guild.guildId = 301;
        guild.facilityList = std::move(facilities);
        GuildBasisDao::getInstance()->update(guild);
    }

    testsupport::TempDir tmp{"pelmora-facility-bonus"};
};

TEST_F(FacilityBonusLogicTest, TextsByBonusType) {
    MAppConfig limit;
    // The initial member limit of 20 is the base for type 2: a bonus of 5 shows 25 people.
    limit.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_GUILD_MEMBER_INITIAL_LIMIT);
    limit.val = "20";
    MAppConfigDao::updateEntity(limit);
    struct Case {
        MFacilityBonus bonus;
        const char* name;
        const char* value;
        const char* up;
    };
    // 5400 seconds give 1h30m, and 59 seconds are cut to 0h00m, not rounded up. A sum past the int
    // range stops at 2147483647. Group 102 is second in the root with seqNo 2, hence chapter 2-2;
    // an id without a group gives 0-0. Type 5 has no text of its own and reads UNKNOWN in all
    // three.
    const Case cases[] = {
        {bonus(1, 5400), "Interval", "1h30m", "[Interval]\n<1h30m>"},
        {bonus(1, 59), "Interval", "0h00m", "[Interval]\n<0h00m>"},
        {bonus(2, 5), "Members", "25 people", "M:Members\n25 people"},
        // The app config and the master value add up without overflow.
        {bonus(2, 2147483640), "Members", "2147483647 people", "M:Members\n2147483647 people"},
        {bonus(3, 0, 102), "Stories", "chapter 2-2", "S:Stories\nchapter 2-2"},
        {bonus(3, 0, 999), "Stories", "chapter 0-0", "S:Stories\nchapter 0-0"},
        {bonus(4, 15), "Rate", "+15%", "R:Rate\n+15%"},
        {bonus(5, 15), "UNKNOWN", "UNKNOWN", "UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacilityBonusLogic::getBonusNameText(c.bonus), c.name);
        EXPECT_EQ(FacilityBonusLogic::getBonusValueText(c.bonus), c.value);
        EXPECT_EQ(FacilityBonusLogic::getBonusUpText(c.bonus, true), c.up);
    }
    // With false the line break between name and value is left out; it fills the middle %s of text
    // 01699.
    EXPECT_EQ(FacilityBonusLogic::getBonusUpText(bonus(1, 3600), false), "[Interval]<1h00m>");
    EXPECT_EQ(FacilityBonusLogic::getBonusUpText(bonus(5, 1), false), "UNKNOWN");
}

TEST_F(FacilityBonusLogicTest, AValueTextWithOtherConversionsIsNotFilled) {
    tmp.write(testsupport::kLanguageFile, "01696=%s then %s\n");
    // The manager still holds the texts read in SetUp; destroying it makes the next getInstance()
    // start anew and read the replaced file.
    CCINIParserManager::destroyInstance();
    CCINIParserManager::getInstance()->readLanguageFile();
    EXPECT_EQ(FacilityBonusLogic::getBonusValueText(bonus(1, 5400)), "%s then %s");
}

TEST_F(FacilityBonusLogicTest, ReadableSideStories) {
    // Each row counts for one facility at one level: facility 1 opens stories at level 2 and has
    // no row for level 1. Facility 4 has a bonus of another type, so it must be passed over.
    MFacilityBonusDao::updateEntity(bonus(3, 0, 102, 1, 2));
    MFacilityBonusDao::updateEntity(bonus(3, 0, 202, 2, 1));
    MFacilityBonusDao::updateEntity(bonus(3, 0, 301, 3, 1));
    MFacilityBonusDao::updateEntity(bonus(1, 600, 0, 4, 1));
    struct Case {
        const char* name;
        bool joined;
        std::vector<TGuildFacility> facilities;
        std::vector<std::int64_t> ids;
    };
    // A limit of 102 opens everything up to and including that group, so 103 stays out. In the
    // fourth case facility 4 is skipped and facility 2 sets the limit 202, the first group in
    // order; facility 1 would reach further but is not considered. Group 301 belongs to the main
    // route, and a limit that is never met in the list opens nothing rather than everything.
    const Case cases[] = {
        {"outside a guild", false, {facility(1, 2)}, {}},
        {"no side-story bonus at the current levels", true, {facility(1, 1), facility(4, 1)}, {}},
        {"up to a group of the second root", true, {facility(1, 2)}, {202, 201, 101, 102}},
        {"the first facility with the bonus counts",
         true,
         {facility(4, 1), facility(2, 1), facility(1, 2)},
         {202}},
        {"a limit naming no side story", true, {facility(3, 1)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guildWith(c.facilities);
        // Must follow guildWith(), which sets the flag to true.
        GuildBelongingDao::getInstance()->setJoinedGuild(c.joined);
        EXPECT_EQ(readableIds(), c.ids);
    }
}

} // namespace
