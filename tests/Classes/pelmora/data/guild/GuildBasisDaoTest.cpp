// The player's guild, its members and the membership as the guild replies leave them:
// overlays keep what a reply leaves out, members stay in join order, and leaving a guild
// forgets the old guild's profile and facilities.
#include "Classes/pelmora/data/guild/GuildBasisDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds guild replies as value maps or JSON text, applies them to the guild stores and reads the
// stores back. The basis and member tests call the DAOs directly, while the leaving test goes
// through ConfigGuildInclusive, which writes to the basis and belonging stores. These stores are
// reached through getInstance() and keep their content between calls, so the steps inside a test
// build on one another and their order matters.
Value facility(int facilityId, int level = 0, int point = 0) {
    return Value(ValueMap{{"guildId", Value(301)},
                          {"facilityId", Value(facilityId)},
                          {"facilityLevel", Value(level)},
                          {"investPoint", Value(point)}});
}

// Supplies the sort order that the facility list is arranged by. The rows have to be in place
// before a guild with facilities is stored.
void masterFacility(int facilityId, int sortOrder) {
    MFacility row;
    row.facilityId = facilityId;
    row.sortOrder = sortOrder;
    MFacilityDao::updateEntity(row);
}

// Ids come out in the order the basis holds them, so a comparison checks the order as well as
// which facilities are there.
std::vector<int> facilityIds() {
    std::vector<int> out;
    for (const TGuildFacility& f : GuildBasisDao::getInstance()->find().facilityList)
        out.push_back(f.facilityId);
    return out;
}

// The account id goes in as text and the date as a date string, so setup has to convert both. Role
// 1 marks the guild master in these tests, and the default 0 does not.
Value member(long long accountId, const char* joined, int role = 0) {
    return Value(ValueMap{{"accountId", Value(std::to_string(accountId))},
                          {"joinedDate", Value(joined)},
                          {"guildRole", Value(role)}});
}

std::vector<long long> memberIds() {
    std::vector<long long> out;
    for (const GuildMemberDto& m : GuildMemberDao::getInstance()->findAll())
        out.push_back(m.accountId);
    return out;
}

// The config is thrown away on return; what a caller checks afterwards is what fromJSON() left in
// the stores.
void inclusive(const std::string& result) {
    ConfigGuildInclusive config;
    config.fromJSON(R"({"status":0,"result":)" + result + "}");
}

TEST(GuildBasisDaoTest, OverlaysKeepWhatAReplyLeavesOut) {
    masterFacility(1, 3);
    masterFacility(2, 1);
    masterFacility(3, 1);
    GuildBasisDao* dao = GuildBasisDao::getInstance();
    dao->resetEntity(
        ValueMap{{"guildId", Value(301)},
                 {"guildName", Value("Rose")},
                 {"masterAccountId", Value("100002")},
                 {"facilityList", Value(ValueVector{facility(1), facility(2), facility(3), facility(9)})}});
    // The sort orders are 0 for facility 9, which has no master row, 1 for both 2 and 3, and 3 for
    // facility 1. The tied pair stays as the reply listed it.
    EXPECT_EQ(facilityIds(), (std::vector<int>{9, 2, 3, 1})) << "by master sort order, no row counts as 0";
    EXPECT_EQ(dao->find().masterAccountId, 100002);

    dao->resetEntity(ValueMap{{"masterAccountId", Value(100003)}, {"memberCount", Value(4)}});
    EXPECT_EQ(dao->find().masterAccountId, 100003) << "a number id reads as the text one does";
    EXPECT_EQ(dao->find().guildName, "Rose");
    EXPECT_EQ(facilityIds(), (std::vector<int>{9, 2, 3, 1})) << "no facilityList keeps the list";
    // An empty map is the extreme overlay: it names no key, so the memberCount of 4 from the call
    // before must survive.
    dao->resetEntity({});
    EXPECT_EQ(dao->find().memberCount, 4);

    // Edits are made on a copy and reach the store only through update().
    GuildBasis copy = dao->find();
    TGuildFacility invested;
    // The ids 77 and 55 differ from the held ones on purpose. The checks below find 301 and 2
    // still in place, which shows that updateFacility() takes over the level and the points but
    // not the ids.
    invested.guildId = 77;
    invested.facilityId = 55;
    invested.facilityLevel = 2;
    invested.investPoint = 120;
    copy.updateFacility(2, invested);
    copy.updateFacility(8, invested);
    dao->update(copy);
    ASSERT_EQ(dao->find().facilityList.size(), 4u) << "an unknown id adds nothing";
    // Index 1 is facility 2, since the list is ordered 9, 2, 3, 1.
    const TGuildFacility& second = dao->find().facilityList[1];
    EXPECT_EQ(second.facilityId, 2);
    EXPECT_EQ(second.guildId, 301);
    EXPECT_EQ(second.facilityLevel, 2);
    EXPECT_EQ(second.investPoint, 120);

    // A list that is present but empty counts as an answer, unlike a missing key, which leaves the
    // held list alone.
    dao->resetEntity(ValueMap{{"facilityList", Value(ValueVector{})}});
    EXPECT_TRUE(facilityIds().empty()) << "an empty list empties it";
}

TEST(GuildBasisDaoTest, LeavingTheGuildForgetsItsProfileAndFacilities) {
    // Sets the values that leaving has to clear. The points are sent as text and exceed 32 bits,
    // so the check on 9000000000 also covers the width of the field.
    inclusive(R"({"joinedGuild":true,"partyOpened":true,"readChatId":"5002",
                  "guildEventDto":{"guildEventOpened":true,"point":"9000000000"},
                  "basisDto":{"guildId":301,"guildName":"Rose","facilityList":[{"facilityId":1,"facilityLevel":3}]},
                  "memberList":[{"accountId":"100001","guildRole":0}]})");
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    ASSERT_TRUE(belonging->isJoinedGuild());
    EXPECT_TRUE(belonging->isPartyOpened());
    EXPECT_EQ(belonging->getReadChatId(), 5002);
    EXPECT_TRUE(belonging->getGuildEvent().guildEventOpened);
    EXPECT_EQ(belonging->getGuildEvent().point, 9000000000LL);
    EXPECT_EQ(belonging->getGuildEvent().eventStatus, 5) << "absent keys keep their defaults";

    // Two replies mean being outside a guild: one says so, the other has no result at all. Both
    // must clear the same state.
    for (const char* reply : {R"({"status":0,"result":{"joinedGuild":false}})", R"({"status":0})"}) {
        SCOPED_TRACE(reply);
        // Joins again on each pass, because the pass before has emptied the stores and the second
        // reply would otherwise have nothing to clear.
        inclusive(R"({"joinedGuild":true,"basisDto":{"guildId":301,"facilityList":[{"facilityId":1}]}})");
        ConfigGuildInclusive config;
        config.fromJSON(reply);
        EXPECT_FALSE(belonging->isJoinedGuild());
        EXPECT_FALSE(belonging->isPartyOpened());
        EXPECT_EQ(belonging->getReadChatId(), 0);
        EXPECT_FALSE(belonging->getGuildEvent().guildEventOpened);
        EXPECT_EQ(GuildBasisDao::getInstance()->find().guildId, 0);
        EXPECT_TRUE(facilityIds().empty());
    }
    // A new guild's reply without its facilities does not show the old guild's.
    inclusive(R"({"joinedGuild":true,"basisDto":{"guildId":302}})");
    EXPECT_EQ(GuildBasisDao::getInstance()->find().guildId, 302);
    EXPECT_TRUE(facilityIds().empty());
}

TEST(GuildMemberDaoTest, AnElementThatIsNoMapReadsAsAZeroedMember) {
    GuildMemberDao* dao = GuildMemberDao::getInstance();
    // The number 7 is not skipped: it becomes a member with id 0 and join time 0, and that time
    // sorts it ahead of member 2.
    dao->resetEntities({Value(7), member(2, "2026-03-01 10:00:00", 1)});
    EXPECT_EQ(memberIds(), (std::vector<long long>{0, 2}));
    EXPECT_EQ(dao->findAll().front().joinedDate, 0);
}

TEST(GuildMemberDaoTest, MembersStayInJoinOrder) {
    GuildMemberDao* dao = GuildMemberDao::getInstance();
    // Members 1, 3 and 4 share a join time, and id 3 comes a second time with a later one. The
    // store keeps both copies of 3.
    dao->resetEntities({member(1, "2026-03-02 10:00:00"), member(2, "2026-03-01 10:00:00", 1),
                        member(3, "2026-03-02 10:00:00"), member(4, "2026-03-02 10:00:00"),
                        member(3, "2026-03-05 10:00:00")});
    EXPECT_EQ(memberIds(), (std::vector<long long>{2, 1, 3, 4, 3})) << "equal times keep reply order";
    EXPECT_EQ(dao->findAll().front().joinedDate, DateUtil::timeValueOf("2026-03-01 10:00:00"));
    EXPECT_EQ(dao->findGuildMaster().accountId, 2);

    // The cases run in turn on one store, so each expected list starts from the one before. Moving
    // or removing a case changes what the later ones must expect.
    const struct {
        const char* what;
        Value change;
        std::vector<long long> after;
    } cases[] = {
        {"a held member is replaced once, after its equals", member(1, "2026-03-02 10:00:00", 2), {2, 4, 1}},
        {"a new member goes by its join time", member(5, "2026-02-01 00:00:00"), {5, 2, 4, 1}},
        {"the master changes", member(2, "2026-03-01 10:00:00", 0), {5, 2, 4, 1}},
    };
    dao->remove(3);
    EXPECT_EQ(memberIds(), (std::vector<long long>{2, 1, 4})) << "every copy goes, the rest keep order";
    // In the first case member 1 keeps its join time but is taken out and put back behind member
    // 4, which has the same time, so 2, 1, 4 becomes 2, 4, 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuildMemberDto m;
        m.setup(c.change.asValueMap());
        // The same call replaces a held member and adds an unknown one, as member 5 shows.
        dao->update(m);
        EXPECT_EQ(memberIds(), c.after);
    }
    EXPECT_EQ(dao->findMember(1).guildRole, 2);
    // The last case set member 2 to role 0, and member 1 has role 2, which does not count as
    // master. The search then gives back an empty member instead of failing.
    const GuildMemberDto none = dao->findGuildMaster();
    EXPECT_EQ(none.accountId, 0) << "no master left";
    EXPECT_EQ(none.guildRole, 0);
    EXPECT_TRUE(none.nickName.empty());
}

} // namespace
