// The invitation, entry and facility stores as the guild refresh and the answers leave them:
// a refresh fills one side and empties the other, ids held twice go together, and visits are
// found by facility.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The sizes of the six boxes: entry inbox, invitation outbox, visits, history, entry outbox,
// invitation inbox.
std::vector<size_t> sizes() {
    // The expected vectors in the refresh test follow this order position by position, so a box
    // added or moved here must be added or moved there too.
    return {GuildEntryInboxDao::getInstance()->findAll().size(),
            GuildInvitationOutboxDao::getInstance()->findAll().size(),
            FacilityVisitStatusDao::getInstance()->findAll().size(),
            FacilityInvestHistoryDao::getInstance()->findAll().size(),
            GuildEntryOutboxDao::getInstance()->findAll().size(),
            GuildInvitationInboxDao::getInstance()->findAll().size()};
}

// Holds the lists of both sides at once, so only joinedGuild decides which are stored. The text
// has no outer braces because it is pasted into a result object. The invitation inbox gets two
// entries, which tells its count apart from the single entry of the others.
const char* kAllLists = R"("entryInbox":[{"guildEntryId":"1"}],"inviteOutbox":[{"guildInviteId":"2"}],
    "visitList":[{"facilityVisitId":"3"}],"investHistoryList":[{"facilityId":1}],
    "entryOutbox":[{"guildEntryId":"4"}],"inviteInbox":[{"guildInviteId":"5"},{"guildInviteId":"6"}],
    "facilityLevelupList":[{"facilityId":1,"beforeLevel":0,"afterLevel":1}])";

// Prefills the six boxes, applies one reply and compares all the sizes, so a box that was left
// alone shows up as a stray 1.
TEST(GuildBoxesTest, ARefreshFillsOneSideAndEmptiesTheOther) {
    const struct {
        const char* what;
        std::string reply;
        std::vector<size_t> sizes;
        size_t levelups;
    } cases[] = {
        {"member",
         std::string(R"({"status":0,"result":{"joinedGuild":true,)") + kAllLists + "}}",
         {1, 1, 1, 1, 0, 0},
         1},
        {"outside a guild",
         std::string(R"({"status":0,"result":{"joinedGuild":false,)") + kAllLists + "}}",
         {0, 0, 0, 0, 1, 2},
         0},
        {"no result", R"({"status":0})", {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every box holds something before, so each emptying shows.
        GuildEntryInboxDao::getInstance()->resetEntities({Value(ValueMap{})});
        GuildInvitationOutboxDao::getInstance()->resetEntities({Value(ValueMap{})});
        FacilityVisitStatusDao::getInstance()->resetEntities({Value(ValueMap{})});
        FacilityInvestHistoryDao::getInstance()->resetEntities({Value(ValueMap{})});
        GuildEntryOutboxDao::getInstance()->resetEntities({Value(ValueMap{})});
        GuildInvitationInboxDao::getInstance()->resetEntities({Value(ValueMap{})});
        ConfigGuildInclusive config;
        config.fromJSON(c.reply);
        EXPECT_EQ(sizes(), c.sizes);
        // The level-up list is read from the config, not from a store. For an outsider it must be
        // empty although the reply carries one entry.
        EXPECT_EQ(config.getFacilityLevelupList().size(), c.levelups);
    }
}

TEST(GuildBoxesTest, AnIdHeldTwiceGoesWholeAndAnUpdateMovesToTheEnd) {
    auto entry = [](long long id, const char* comment) {
        return Value(
            ValueMap{{"guildEntryId", Value(std::to_string(id))},
                     {"entryComment", Value(comment)},
                     {"entryDate", Value("2026-05-01 12:30:00")},
                     {"guildInfo", Value(ValueMap{{"guildId", Value(301)}, {"guildName", Value("Rose")}})}});
    };
    GuildEntryOutboxDao* outbox = GuildEntryOutboxDao::getInstance();
    // Id 1 is held twice with different comments, which lets the removal below show that it takes
    // both copies and not just the first.
    outbox->resetEntities({entry(1, "a"), entry(2, "b"), entry(1, "c")});
    // This refers into the list held by the outbox, so it has to be read before update() and
    // remove() change that list.
    const GuildEntryOutbox& first = outbox->findAll().front();
    EXPECT_EQ(first.entryDate, DateUtil::timeValueOf("2026-05-01 12:30:00"));
    EXPECT_EQ(first.guildInfo.guildName, "Rose");

    GuildEntryOutbox changed;
    changed.setup(entry(2, "new").asValueMap());
    // The ids go from 1, 2, 1 to 1, 1, 2: the old entry is taken out and the new one appended, so
    // the size stays 3.
    outbox->update(changed);
    ASSERT_EQ(outbox->findAll().size(), 3u);
    EXPECT_EQ(outbox->findAll().back().entryComment, "new");
    // Removing an id that is not held changes nothing and is no error.
    outbox->remove(99);
    EXPECT_EQ(outbox->findAll().size(), 3u);
    outbox->remove(1);
    ASSERT_EQ(outbox->findAll().size(), 1u) << "both copies of id 1 go";
    EXPECT_EQ(outbox->findAll().front().guildEntryId, 2);

    // Answering an invitation takes it out of both boxes.
    GuildInvitationInboxDao::getInstance()->resetEntities(
        {Value(ValueMap{{"guildInviteId", Value("7001")}}), Value(ValueMap{{"guildInviteId", Value(7002)}})});
    // Invitation 7001 sits in both boxes, while 7002, sent as a number, is only in the inbox and
    // must stay.
    GuildInvitationOutboxDao::getInstance()->resetEntities(
        {Value(ValueMap{{"guildInviteId", Value("7001")}})});
    ConfigGuildInvitationReply accept;
    // The reply has an empty result, so the id set here is all that says which invitation was
    // answered. It must be set before fromJSON() runs.
    accept.setGuildInviteId(7001);
    accept.fromJSON(R"({"status":0,"result":{}})");
    ASSERT_EQ(GuildInvitationInboxDao::getInstance()->findAll().size(), 1u);
    EXPECT_EQ(GuildInvitationInboxDao::getInstance()->findAll().front().guildInviteId, 7002);
    EXPECT_TRUE(GuildInvitationOutboxDao::getInstance()->findAll().empty());
}

TEST(GuildBoxesTest, VisitsAreFoundByFacilityAndById) {
    auto visit = [](long long id, int facilityId) {
        return Value(ValueMap{{"facilityVisitId", Value(std::to_string(id))},
                              {"facilityId", Value(facilityId)},
                              {"storyId", Value("9000000001")}});
    };
    FacilityVisitStatusDao* visits = FacilityVisitStatusDao::getInstance();
    // Visit id 10 occurs at facilities 1 and 3, and facility 1 has visits 10 and 12. Neither key
    // is unique, so both lookups return lists.
    visits->resetEntities({visit(10, 1), visit(11, 2), visit(12, 1), visit(10, 3)});
    const std::vector<FacilityVisitStatus> first = visits->findFacilityVisit(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].facilityVisitId, 10);
    EXPECT_EQ(first[1].facilityVisitId, 12);
    // The story id is sent as text and is larger than 32 bits can hold.
    EXPECT_EQ(first[0].storyId, 9000000001LL);
    EXPECT_TRUE(visits->findFacilityVisit(4).empty());
    EXPECT_EQ(visits->findVisitStatus(10).size(), 2u);
    // Removal goes by visit id whatever the facility: both visits with id 10 go, and 11 and 12
    // remain.
    visits->remove(10);
    EXPECT_EQ(visits->findAll().size(), 2u);
    EXPECT_TRUE(visits->findVisitStatus(10).empty());
}

// Levels and points of the facility records are plain ints: a reply's negative value and
// a value given as text are kept as sent.
TEST(GuildBoxesTest, FacilityLevelsAndPointsKeepTheirSign) {
    FacilityInvestHistory history;
    history.setup(ValueMap{{"dearnessLevel", Value(-2)}, {"lv", Value("-7")}, {"investPoint", Value(-300)}});
    EXPECT_EQ(history.dearnessLevel, -2);
    EXPECT_EQ(history.lv, -7);
    EXPECT_EQ(history.investPoint, -300);
    // listOf() turns the values straight into a vector, with no store in between.
    const std::vector<FacilityLevelupStatus> levels = FacilityLevelupStatus::listOf(
        {Value(ValueMap{{"facilityId", Value(3)}, {"beforeLevel", Value(-1)}, {"afterLevel", Value("4")}})});
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].beforeLevel, -1);
    EXPECT_EQ(levels[0].afterLevel, 4);
}

} // namespace
