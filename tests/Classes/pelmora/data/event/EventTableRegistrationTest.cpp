// Which event tables the start-up registration enters, with which manager, and that a
// payload naming a table registered nowhere leaves it alone.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/PlayerTableReaders.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/event/TPuzzleEventDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"

namespace {

// Checks where start-up registration puts a table by asking about one name at a time. Each
// parameter pairs a table name with the manager expected to hold it, or with none; the
// parameterized test runs the registration, then looks the name up in both managers and in the
// player table readers. A separate test sends a payload through the user manager and counts the
// rows that reach two DAOs, one for a registered table and one for an unregistered table. Both
// tests call registAll() first, so neither relies on the other having run.
enum class Home { Master, User, None };

struct Registration {
    const char* table;
    Home home;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Registration. Without it a failing parameter would be printed as raw bytes instead of its table
// name.
void PrintTo(const Registration& r, std::ostream* os) {
    *os << r.table;
}

class EventTableRegistration : public ::testing::TestWithParam<Registration> {};

TEST_P(EventTableRegistration, EntersTheTableWithItsManagerOnly) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const Registration& r = GetParam();
    // Comparing two bools tests both directions: a Master table must be found here, and a User or
    // None table must give null. For Home::None all three left sides are false, so the three
    // lookups must all miss.
    EXPECT_EQ(r.home == Home::Master, MasterDataManager::getInstance()->findRepository(r.table) != nullptr);
    EXPECT_EQ(r.home == Home::User, UserDataManager::getInstance()->findRepository(r.table) != nullptr);
    // A reader is tied to the user manager's tables, so a master table with a reader fails here as
    // well.
    EXPECT_EQ(r.home == Home::User, PlayerTableReaders::find(r.table) != nullptr);
}

// The first letter does not settle the home: TTweetVoteStatus and MVotingReward are both expected
// nowhere. Registering one of the None tables makes its case fail until its row here changes.
INSTANTIATE_TEST_SUITE_P(
    Tables, EventTableRegistration,
    ::testing::Values(
        Registration{"MPlanEvent", Home::Master}, Registration{"MPlanGuildEvent", Home::Master},
        Registration{"MEventPointReward", Home::Master}, Registration{"MEventGuildPointReward", Home::Master},
        Registration{"MExchangeItem", Home::Master}, Registration{"MEventCard", Home::Master},
        Registration{"MEventCardSceneConfig", Home::Master}, Registration{"MEventCardVoice", Home::Master},
        Registration{"MAwardEvent", Home::Master}, Registration{"MAwardEventStory", Home::Master},
        Registration{"MNominatedCard", Home::Master}, Registration{"MDefaultTweetMessage", Home::Master},
        Registration{"MVotingItem", Home::Master}, Registration{"MRaffleBox", Home::Master},
        Registration{"MPuzzleEvent", Home::Master}, Registration{"MPuzzleEventStill", Home::Master},
        Registration{"MPuzzleMission", Home::Master}, Registration{"MPuzzleMissionHint", Home::Master},
        Registration{"MPuzzleBonusEffect", Home::Master}, Registration{"TReadAwardStory", Home::User},
        Registration{"TVotingStatus", Home::User}, Registration{"TReceivedVotingReward", Home::User},
        Registration{"TUserRaffleBoxPartStatus", Home::User},
        Registration{"TUserRafflePrizeStatus", Home::User}, Registration{"MCampaignTopInfo", Home::None},
        Registration{"MCampaignTopCard", Home::None}, Registration{"MCampaignTopCardVoice", Home::None},
        Registration{"MAwardEventQuest", Home::None}, Registration{"TTweetVoteStatus", Home::None},
        Registration{"MVotingReward", Home::None}, Registration{"MVotingTime", Home::None},
        Registration{"TPuzzleEvent", Home::None}, Registration{"TPuzzleEventStillStatus", Home::None},
        Registration{"TPuzzleMissionStatus", Home::None}));

TEST(EventTableRegistrationPayload, SkipsATableRegisteredNowhere) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const char* text = R"({"user":{
        "TPuzzleEvent":{"meta":["accountId","planEventId","selectedStillId"],"records":[["7","30",12]]},
        "TVotingStatus":{"meta":["accountId","awardEventId","votingType","votingSubType","cardId","voteCount"],
                         "records":[["7",5,"1","0","100",3]]}}})";
    // The unknown table must not make the whole call fail: it returns true, and the registered
    // table in the same payload still gets its row.
    ASSERT_TRUE(UserDataManager::getInstance()->setTableData(text, "user", false));
    EXPECT_EQ(0, TPuzzleEventDao::countAll());
    EXPECT_EQ(1, TVotingStatusDao::countAll());
}

} // namespace
