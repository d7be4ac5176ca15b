// The event top's reply and body, the battle result's items and the naming of reward triples.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventBonusTime.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Lets a test set the result code that setup() looks at before it takes a reply.
struct Probe : ConfigEvent {
    void code(int c) { m_resultCode = c; }
};

engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// Gives each test an event of its own, apart from the shared ConfigEvent, so the fields start
// fresh and need no clean-up. The RefPtr is the only owner once release() has dropped the
// reference from new.
engine::RefPtr<Probe> probe() {
    engine::RefPtr<Probe> p = new Probe();
    p->release();
    return p;
}

// Mixes ids sent as text with ids sent as numbers, several of them beyond 32 bits: 4294967297, cut
// short, would read as 1. The information list is out of order on purpose, with seq 2 ahead of seq
// 1.
const char* kFullReply = R"({"result":{"planEventType":3,"myRanking":7,"eventStatus":1,
    "eventId":"3000000001","beforeStoryId":4294967297,"afterStoryId":"5","eventPeriod":"p",
    "nextPointRewardDto":{"currentPoint":"1200"},"pointRewardList":[{"rewardEventPoint":"1"}],
    "summaryfixPeriod":"fix","nextObjectId":"9000000000","nextObjectType":1,"informationId":4,
    "puzzleEventStillStatusDto":{"puzzleEventStillId":8,"status":2,"informationList":[
        {"seq":2,"message":"b"},{"seq":1,"message":"a","fontSize":20}]}}})";

TEST(ConfigEventTest, TheReplyFillsTheFieldsInSixtyFourBitsAndAnEmptyResultClearsOnlyTheClearGroup) {
    auto event = probe();
    event->setup(json(kFullReply));
    EXPECT_EQ(event->getEventId(), 3000000001LL);
    EXPECT_EQ(event->getBeforeStoryId(), 4294967297LL);
    EXPECT_EQ(event->getAfterStoryId(), 5);
    EXPECT_EQ(event->getNextObjectId(), 9000000000LL);
    EXPECT_EQ(event->getPlanEventType(), 3);
    EXPECT_EQ(event->getinformationId(), 4);
    EXPECT_EQ(event->getPointRewardList().size(), 1u);
    ASSERT_EQ(event->getHowToInfoList().size(), 2u);
    // The list is sorted by seq, so the message "a", second in the reply, comes first.
    EXPECT_EQ(event->getHowToInfoList()[0].message, "a");
    EXPECT_EQ(event->getHowToInfoList()[0].fontSize, 20);
    EXPECT_TRUE(event->getHasPuzzleStillCompleted());

    // The result code is still 0, so this counts as a successful reply without content. It resets
    // the event id, the stories, the period, the point rewards and the next object, and nothing
    // checked further down.
    event->setup(json(R"({"result":{}})"));
    EXPECT_EQ(event->getEventId(), 0);
    EXPECT_EQ(event->getBeforeStoryId(), 0);
    EXPECT_TRUE(event->getEventPeriod().empty());
    EXPECT_TRUE(event->getNextPointRewardDto().empty());
    EXPECT_TRUE(event->getPointRewardList().empty());
    EXPECT_EQ(event->getNextObjectId(), 0);
    EXPECT_EQ(event->getinformationId(), 0);
    // Outside the clear group the last values stay.
    EXPECT_EQ(event->getPlanEventType(), 3);
    EXPECT_EQ(event->getMyRanking(), 7);
    EXPECT_EQ(event->getEventStatus(), 1);
    EXPECT_EQ(event->getSummaryfixPeriod(), "fix");
    EXPECT_EQ(event->getPuzzleEventStillId(), 8);
    EXPECT_TRUE(event->getHasPuzzleStillCompleted());
}

TEST(ConfigEventTest, AFailedReplyChangesNothingNotEvenTheClearGroup) {
    auto event = probe();
    event->setup(json(kFullReply));
    // The code is set only now, after the full reply was taken, so that there are values a failed
    // reply could wrongly change.
    event->code(66);
    event->setup(json(R"({"result":{"eventId":"1","planEventType":5}})"));
    EXPECT_EQ(event->getEventId(), 3000000001LL);
    EXPECT_EQ(event->getPlanEventType(), 3);
    EXPECT_EQ(event->getEventPeriod(), "p");
}

TEST(ConfigEventTest, APuzzleStatusOfOneAfterTwoKeepsTheStillComplete) {
    auto event = probe();
    // Status 2 marks the still as complete. The later status 1 does not take that back, though its
    // owned pieces are read: the list [0,1] gives two.
    event->setup(json(R"({"result":{"puzzleEventStillStatusDto":{"status":2}}})"));
    event->setup(
        json(R"({"result":{"puzzleEventStillStatusDto":{"status":1,"ownedPiecesJson":{"l":[0,1]}}}})"));
    EXPECT_TRUE(event->getHasPuzzleStillCompleted());
    EXPECT_EQ(event->getOwnedPiecesVector().size(), 2u);
}

TEST(ConfigEventTest, TheEscortPartnerIsTheFirstPrinceInStatusFourOrOneWhileTheEscortRuns) {
    // In the first case the entry with status 3 is passed over and the card with status 1 is
    // taken, although one with status 4 follows: the order in the list decides, not the status. In
    // the third case an escort status of 1 gives no card even with a prince in status 4. In the
    // last case the only prince has status 3, which never counts.
    const struct {
        const char* escort;
        std::int64_t card;
    } cases[] = {
        {R"({"escortStatus":0,"escortPrinceStatusDtoList":[{"escortPrinceStatus":3,"eventCardId":"11"},
             {"escortPrinceStatus":1,"eventCardId":"3000000012"},{"escortPrinceStatus":4,"eventCardId":"13"}]})",
         3000000012LL},
        {R"({"escortStatus":2,"escortPrinceStatusDtoList":[{"escortPrinceStatus":4,"eventCardId":"21"}]})",
         21},
        {R"({"escortStatus":1,"escortPrinceStatusDtoList":[{"escortPrinceStatus":4,"eventCardId":"31"}]})",
         0},
        {R"({"escortPrinceStatusDtoList":[{"escortPrinceStatus":3,"eventCardId":"41"}]})", 0},
    };
    for (const auto& c : cases) {
        auto event = probe();
        // A card is set beforehand, so the 0 in the last two cases shows that it was cleared and
        // not merely never set.
        event->setEventCardId(99);
        event->setup(json(std::string(R"({"result":{"eventEscortStatusDto":)") + c.escort + "}}"));
        EXPECT_EQ(event->getEventCardId(), c.card) << c.escort;
        // The escort data is kept as received even where no partner comes out of it.
        EXPECT_FALSE(event->getEventEscortStatusDto().empty());
    }
}

TEST(ConfigEventTest, TheBodyCarriesTheEscortChangeOnceAndTheIdAsText) {
    // Without a pending change the body holds the event id alone. Setting a partner sends the flag
    // "0" and releasing one sends "1", both with the card id as text.
    const struct {
        ConfigEvent::ReleaseFlg flag;
        const char* release; // nullptr: no escort fields
    } cases[] = {{ConfigEvent::kReleaseNone, nullptr},
                 {ConfigEvent::kReleaseSet, "0"},
                 {ConfigEvent::kReleaseRelease, "1"}};
    for (const auto& c : cases) {
        auto event = probe();
        event->setEventId(3000000001LL);
        event->setEventCardId(4000000002LL);
        event->setReleaseFlg(c.flag);
        engine::ValueMap body = event->putBack();
        EXPECT_EQ(body["eventId"].asString(), "3000000001");
        if (c.release) {
            EXPECT_EQ(body["eventCardId"].asString(), "4000000002");
            EXPECT_EQ(body["escortReleaseFlg"].asString(), c.release);
        } else {
            EXPECT_EQ(body.size(), 1u);
        }
        // Building the body also uses up the change: the flag is back at none, so a second
        // putBack() before sending would lose the escort fields.
        EXPECT_EQ(event->getReleaseFlg(), ConfigEvent::kReleaseNone);
        EXPECT_EQ(event->putBack().size(), 1u) << "the change goes with one request only";
    }
}

TEST(ConfigEventTest, AdditionalItemsAddToTheOwnedCountAndStopAtTheLimit) {
    PlatformUtils::resetForTests();
    // The item rows are keyed by account. The id is given here as text and has to match the number
    // 42 in the rows below.
    PlatformUtils::set64AccoutId("42");
    // The second item starts two below the limit, so adding 5 must stop at INT_MAX instead of
    // wrapping round. The first goes from 3 to 8.
    for (const auto& [item, owned] : {std::pair{94002LL, 3}, std::pair{94003LL, INT_MAX - 2}}) {
        TUserItem row;
        row.accountId = 42;
        row.itemId = item;
        row.num = owned;
        TUserItemDao::updateEntity(row);
    }
    ConfigEvent::getInstance()->setupRankingBattleResult(json(
        R"({"result":{"additionalItemList":[{"itemId":"94002","amount":5},{"itemId":"94003","amount":5},
            {"itemId":"94004","amount":2},{"itemId":"94005","amount":"9223372036854775807"}]}})"));
    EXPECT_EQ(TUserItemDao::selectById(42, 94002).num, 8);
    EXPECT_EQ(TUserItemDao::selectById(42, 94003).num, INT_MAX);
    // This item had no row before the reply, so its amount of 2 becomes the whole count.
    EXPECT_EQ(TUserItemDao::selectById(42, 94004).num, 2);
    // The largest amount a reply can carry, onto an item already held, stops at the limit too.
    ConfigEvent::getInstance()->setupRankingBattleResult(
        json(R"({"result":{"additionalItemList":[{"itemId":"94002","amount":"9223372036854775807"}]}})"));
    // The item held 8 by then, and 8 plus this amount does not even fit in 64 bits; a plain sum
    // would overflow before it could be compared with the limit.
    EXPECT_EQ(TUserItemDao::selectById(42, 94002).num, INT_MAX);
    // A refused battle reply adds nothing.
    ConfigEvent::getInstance()->setupRankingBattleResult(
        json(R"({"status":30,"result":{"additionalItemList":[{"itemId":"94004","amount":5}]}})"));
    // The refusal is the status in the reply text itself, since the shared event has no probe to
    // set a code on. The count stays at 2 instead of rising to 7.
    EXPECT_EQ(TUserItemDao::selectById(42, 94004).num, 2);
    // The test went through the shared event and the item table, so both are dropped along with
    // the account id.
    ConfigEvent::destroyInstance();
    TUserItemDao::destroyInstance();
    PlatformUtils::resetForTests();
}

// Only a positive still the player does not hold yet becomes a new row; an owned one keeps its row.
TEST(ConfigEventTest, AReleasedStillIsStoredOnceAndOnlyWhenPositive) {
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId("42");
    // Still 5 is held from the start, so the table begins with one row.
    TGetStill owned;
    owned.accountId = 42;
    owned.stillId = 5;
    TGetStillDao::updateEntity(owned);
    struct Case {
        const char* released;
        std::size_t rowsAfter;
    };
    // The cases run in order on one table. The values 0, -3 and 5 leave it at one row, the first 6
    // adds a second, and the repeated 6 finds that row and adds none.
    for (const Case& c : {Case{"0", 1}, Case{"-3", 1}, Case{"5", 1}, Case{"6", 2}, Case{"6", 2}}) {
        SCOPED_TRACE(c.released);
        // Each pass uses a new event object, so a still is kept from being stored twice by the
        // table and not by anything the object remembers.
        probe()->setup(json(std::string(R"({"result":{"puzzleEventStillStatusDto":{"releasedStillId":)") +
                            c.released + "}}}"));
        auto [it, end] = TGetStillDao::selectAll();
        EXPECT_EQ(static_cast<std::size_t>(std::distance(it, end)), c.rowsAfter);
    }
    EXPECT_TRUE(TGetStillDao::isById(42, 6));
    TGetStillDao::destroyInstance();
    PlatformUtils::resetForTests();
}

// Fills the tables the names are looked up in: language lines, an event with a half name, one
// without, and a story.
class ConfigEventNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write(testsupport::kLanguageFile, "00231=event item\n00232=%s: %s items\n");
        engine::FileUtils::getInstance()->setSearchPaths({tmp.path() + "/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        MPlanEvent split;
        split.planEventId = 3000000005LL;
        split.halfName = "First half";
        MPlanEventDao::updateEntity(split);
        MPlanEvent whole;
        whole.planEventId = 7;
        MPlanEventDao::updateEntity(whole);
        MStory story;
        story.storyId = 3901;
        story.storyTitle = "Title";
        // The subtitle brings its own leading space, as title and subtitle are joined directly
        // into "Title 1".
        story.storySubtitle = " 1";
        MStoryDao::updateEntity(story);
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        MPlanEventDao::destroyInstance();
        MStoryDao::destroyInstance();
    }
    testsupport::TempDir tmp{"pelmora-event-names"};
};

TEST_F(ConfigEventNamesTest, EventTypesHaveTheirOwnNamesAndPictures) {
    // Type 8 shows the count with separators, 12345 as "12,345pt", and needs no id. Type 10 uses
    // the longer text only for an event with a half name; event 7 has none and event 8 has no row,
    // and both give the plain "event item" without the count. Type 14 takes its name from the
    // story with that id.
    const struct {
        int type;
        long count;
        long id;
        const char* name;
        const char* image;
    } cases[] = {
        {8, 12345, 0, "12,345pt", "images/ui/ite_90000005.png"}, // the general picture
        {8, 0, 0, "0pt", "images/ui/ite_90000005.png"},
        {10, 1500, 3000000005LL, "First half: 1,500 items", "images/ui/ite_94000024.png"},
        {10, 3, 7, "event item", "images/ui/ite_94000024.png"},
        {10, 3, 8, "event item", "images/ui/ite_94000024.png"},
        {14, 5, 3901, "Title 1", "images/ui/ite_140000001.png"},
    };
    for (const auto& c : cases) {
        const auto type = static_cast<GameObjectType>(c.type);
        EXPECT_EQ(ConfigEvent::getItemName(type, c.count, c.id), c.name) << c.type << "/" << c.id;
        EXPECT_EQ(ConfigEvent::getImageName(type, c.id), c.image) << c.type << "/" << c.id;
    }
}

TEST_F(ConfigEventNamesTest, ATextWithMoreConversionsThanArgumentsIsShownUnformatted) {
    tmp.write(testsupport::kLanguageFile, "00231=event item\n00232=%s %s %s %d\n");
    // The file is read a second time, as the lines were already loaded during set-up.
    CCINIParserManager::getInstance()->readLanguageFile();
    // The text asks for four values where only the half name and the count are at hand. It is
    // returned as it stands, since formatting it would read arguments that were never passed.
    EXPECT_EQ(ConfigEvent::getItemName(static_cast<GameObjectType>(10), 2, 3000000005LL), "%s %s %s %d");
}

} // namespace

namespace {

// Opens the result code of the bonus-time request, so a test can play a failed reply and then a
// successful one.
struct BonusProbe : ConfigEventBonusTime {
    void code(int c) { m_resultCode = c; }
};

TEST(ConfigEventBonusTimeTest, TheRegisteredHoursBecomeThePlayersRowOnlyOnSuccess) {
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId("42");
    engine::RefPtr<BonusProbe> request = new BonusProbe();
    request->release();
    request->planEventId = 3000000001LL;
    request->firstTime = 12;
    request->secondTime = 20;
    engine::ValueMap body = request->putBack();
    EXPECT_EQ(body["planEventId"].asString(), "3000000001");
    EXPECT_EQ(body["firstTime"].asInt(), 12);
    // The failure comes first, while the table is still empty, so a count of 0 proves that nothing
    // was stored. The same reply is then taken with code 0, which leaves the code as the only
    // difference.
    request->code(63);
    request->setup(json(R"({"result":{"planEventId":"3000000001","firstTime":12,"secondTime":20}})"));
    EXPECT_EQ(TEventBonusEffectTimeDao::countAll(), 0);
    request->code(0);
    request->setup(json(R"({"result":{"planEventId":"3000000001","firstTime":12,"secondTime":20}})"));
    // The reply names no account, so the row is found under the player's own id, 42. The result is
    // held by reference and read before the table is destroyed below.
    const TEventBonusEffectTime& row = TEventBonusEffectTimeDao::selectById(42, 3000000001LL);
    EXPECT_EQ(row.firstTime, 12);
    EXPECT_EQ(row.secondTime, 20);
    TEventBonusEffectTimeDao::destroyInstance();
    PlatformUtils::resetForTests();
}

} // namespace
