/*
 * Checks how guild options are listed and looked up by id, and who may send guild invitations. The
 * small helpers write rows straight into the shared DAO tables, and the logic under test then
 * reads those tables along with the clock and account id that the fixture fixes before each test.
 * Favourite-card options join two sources, the option table and the card table, so card rows
 * matter there and nowhere else.
 */
#include "Classes/pelmora/logic/GuildOptionLogic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/logic/GuildRoleLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

const char* const kNow = "2026-05-06 12:00:00";
const char* const kOneSecondLater = "2026-05-06 12:00:01";

void option(int group, int id, const char* name, int sortOrder, int wildCard = 0) {
    MGuildOption o;
    o.guildOptionGroupId = static_cast<GuildOptionGroupType>(group);
    o.guildOptionId = id;
    o.guildOptionName = name;
    o.sortOrder = sortOrder;
    o.wildCard = wildCard;
    MGuildOptionDao::updateEntity(o);
}

void card(std::int64_t id, const char* name, const char* kana, const char* release = kNow,
          int archiveView = 0, int deckAssign = 1) {
    MCard c;
    c.cardId = id;
    c.name = name;
    c.kanaName = kana;
    c.releaseDate = release;
    c.archiveViewType = archiveView;
    c.deckAssignType = deckAssign;
    MCardDao::updateEntity(c);
}

std::vector<std::string> names(const std::vector<GuildOption>& list) {
    std::vector<std::string> out;
    for (const GuildOption& o : list)
        out.push_back(o.name);
    return out;
}

class GuildOptionLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device clock is fed in milliseconds, so the parsed seconds are multiplied by 1000. A
        // card released exactly at kNow is already out, while one released a second later is not.
        const std::int64_t now = DateUtil::timeValueOf(kNow) * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("77");
    }
};

TEST_F(GuildOptionLogicTest, PolicyListsBySortOrderThenId) {
    option(1, 3, "casual", 1);
    option(1, 1, "any", 0, 1);
    option(1, 2, "daily", 1);
    option(2, 1, "open", 0);
    const std::vector<GuildOption> list =
        GuildOptionLogic::findGuildOptionList(GUILD_OPTION_GROUP_PLAYING_POLICY);
    // "daily" and "casual" share sort order 1, so the smaller id goes first although "casual" was
    // stored before it.
    EXPECT_EQ(names(list), (std::vector<std::string>{"any", "daily", "casual"}));
    EXPECT_EQ(list[0].wildCard, 1);
    EXPECT_EQ(list[0].groupType, GUILD_OPTION_GROUP_PLAYING_POLICY);
    EXPECT_TRUE(GuildOptionLogic::findGuildOptionList(static_cast<GuildOptionGroupType>(4)).empty());
    card(1001, "A", "a"); // cards belong to group 3 only
    EXPECT_EQ(GuildOptionLogic::findGuildOptionList(GUILD_OPTION_GROUP_AGREEMENT_POLICY).size(), 1u);
}

TEST_F(GuildOptionLogicTest, FavouriteCardsAfterTheTableAndOnlyTheSelectableOnes) {
    option(3, 1, "anyone", 99);
    card(1001, "Kana-long", "abc");
    card(1002, "Kana-short", "ab");
    card(1003, "Later", "a", kOneSecondLater);
    card(1004, "Archive-3", "a", kNow, 3);
    card(1005, "No deck", "a", kNow, 0, 0);
    // Archive view type 1 admits a card only once the account has a card book row for it: 1006 has
    // none and drops out, 1007 gets one below.
    card(1006, "Unmet", "a", kNow, 1);
    card(1007, "Met", "b", kNow, 1);
    card(1008, "Evolved", "a");
    card(1009, "Same kana first", "abc");
    MCardEvolution evo;
    // Being the evolved form of 1001 is all that keeps 1008 out; its date and flags match those of
    // listed cards.
    evo.cardId = 1001;
    evo.evoAfterCardId = 1008;
    MCardEvolutionDao::updateEntity(evo);
    TUserCardBook met;
    met.accountId = 77;
    met.cardId = 1007;
    TUserCardBookDao::updateEntity(met);

    const std::vector<GuildOption> list =
        GuildOptionLogic::findGuildOptionList(GUILD_OPTION_GROUP_FAVORITE_CARD);
    // The table row leads even with sort order 99. Cards follow by kana, "ab" before "abc" before
    // "b", and 1001 and 1009 with equal kana go by id.
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"anyone", "Kana-short", "Kana-long", "Same kana first", "Met"}));
    EXPECT_EQ(list[1].optionId, 1002);
    EXPECT_EQ(list[1].wildCard, 0);
}

TEST_F(GuildOptionLogicTest, FindOptionOfAStoredId) {
    option(1, 2, "daily", 0, 1);
    card(1008, "Evolved", "a", kOneSecondLater);
    struct Case {
        int group, id;
        int wantGroup, wantId;
        const char* name;
    };
    // An unknown card keeps group 3 and only loses its id and name, whereas an id missing from
    // group 2 gives a fully default option with group 0.
    const Case cases[] = {
        {1, 2, 1, 2, "daily"},
        {3, 1008, 3, 1008, "Evolved"}, // left out of the list, still named
        {3, 4242, 3, 0, ""},           // no such card
        {2, 2, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const GuildOption o =
            GuildOptionLogic::findGuildOption(static_cast<GuildOptionGroupType>(c.group), c.id);
        EXPECT_EQ(o.groupType, c.wantGroup);
        EXPECT_EQ(o.optionId, c.wantId);
        EXPECT_EQ(o.name, c.name);
    }
}

TEST_F(GuildOptionLogicTest, InvitingByRole) {
    struct Case {
        bool joined;
        int role;
        bool may;
    };
    // Roles 1 and 2 may invite, but role 1 gives no right without a joined guild.
    const Case cases[] = {
        {true, 1, true}, {true, 2, true}, {true, 0, false}, {true, 3, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        GuildBelongingDao::getInstance()->setJoinedGuild(c.joined);
        GuildMemberDto me;
        // Must equal the account id from SetUp, or the entry would not count as the player's own.
        me.accountId = 77;
        me.guildRole = c.role;
        GuildMemberDao::getInstance()->update(me);
        EXPECT_EQ(GuildRoleLogic::canOperateInvite(), c.may);
    }
    // Joined again, so that the missing member entry alone decides the result.
    GuildBelongingDao::getInstance()->setJoinedGuild(true);
    GuildMemberDao::destroyInstance();
    EXPECT_FALSE(GuildRoleLogic::canOperateInvite()); // no own entry: an ordinary member
}

} // namespace
