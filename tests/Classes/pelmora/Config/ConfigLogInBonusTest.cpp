// The login bonus reply read into its three blocks, the front event that decides the
// screen's kind, and the reward's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// Puts a result object inside a reply of status 0 and hands it to the shared ConfigLogInBonus. The
// text is pasted in as it stands, so it must be complete JSON. The pointer is the object
// getInstance() returns and is valid until TearDown destroys it.
ConfigLogInBonus* readReply(const std::string& result) {
    ConfigLogInBonus* bonus = ConfigLogInBonus::getInstance();
    bonus->setup(json(R"({"status":0,"result":)" + result + "}"));
    return bonus;
}

// One reward in the reply's short keys. The tests read it back as objectType 2, count 5, objectId
// 7, boxImage "box.png" and dateText "1日目"; the numbers differ, so two swapped fields would show.
constexpr const char* kItem = R"({"t":2,"c":5,"i":7,"b":"box.png","d":"1日目"})";

class ConfigLogInBonusTest : public ::testing::Test {
protected:
    // The bonus, the item table and the server clock are shared by the whole process. Without
    // this, events or item 7 from one test would reach the next, and the test that removes from an
    // empty list would not start empty.
    void TearDown() override {
        ConfigLogInBonus::destroyInstance();
        MItemDao::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
    }
};

// A reward that is not an object keeps its place with the defaults: the rewards after it stay
// on their days.
TEST_F(ConfigLogInBonusTest, ARewardOfAnotherShapeKeepsItsPlace) {
    readReply(std::string(R"({"total":{"totalLoginCount":3,"itemList":[7,)") + kItem +
              R"(]},"series":{"loginBonusList":[["x",)" + kItem + R"(]]},"events":[]})");
    const LogInBonusInfo info = ConfigLogInBonus::getInstance()->getLogInBonusInfo();
    for (const BonusItemList* list : {&info.beginner.itemList, &info.normal.loginBonusList.at(0)}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((std::vector<int>{static_cast<int>((*list)[0].objectType), (*list)[0].count,
                                    (*list)[0].objectId}),
                  (std::vector<int>{0, 0, 0}));
        EXPECT_EQ((std::vector<int>{static_cast<int>((*list)[1].objectType), (*list)[1].count,
                                    (*list)[1].objectId}),
                  (std::vector<int>{2, 5, 7}));
    }
}

TEST_F(ConfigLogInBonusTest, BlocksAreReadAndASecondReplyReplacesTheFirst) {
    // The raw string doubles the backslash before the n, so the JSON parser yields a backslash and
    // an n as two characters, and setup() has to turn that pair into the real line break expected
    // below. The card ids come once as a number, 43, and once as a text, "3", since both forms
    // have to be read.
    readReply(std::string(R"({"total":{"totalLoginCount":11,"cardId":43,"itemList":[)") + kItem + "," +
              kItem +
              R"(]},"series":{"seriesLoginCount":10,"cardId":"3","nextMessage":"明日も\\nまってる",)" +
              R"("loginBonusList":[[)" + kItem + R"(],[]],"nextLoginBonusList":[]},"events":[]})");
    LogInBonusInfo info = ConfigLogInBonus::getInstance()->getLogInBonusInfo();
    ASSERT_TRUE(info.beginner.isExist);
    EXPECT_EQ(info.beginner.totalLoginCount, 11);
    EXPECT_EQ(info.beginner.cardId, 43);
    ASSERT_EQ(info.beginner.itemList.size(), 2u);
    // Refers into info, so it must not be used after info is assigned again for the second reply.
    const BonusItemData& item = info.beginner.itemList[0];
    EXPECT_EQ((std::vector<int>{static_cast<int>(item.objectType), item.count, item.objectId}),
              (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(item.boxImage, "box.png");
    EXPECT_EQ(item.dateText, "1日目");
    ASSERT_TRUE(info.normal.isExist);
    EXPECT_EQ(info.normal.cardId, 3);
    EXPECT_EQ(info.normal.nextMessage, "明日も\nまってる");
    // An empty next series is the current one again; an empty day stays an empty day.
    ASSERT_EQ(info.normal.loginBonusList.size(), 2u);
    EXPECT_TRUE(info.normal.loginBonusList[1].empty());
    EXPECT_EQ(info.normal.nextLoginBonusList.size(), 2u);
    EXPECT_EQ(info.normal.nextLoginBonusList[0].size(), 1u);

    // An empty total counts as absent, while a series with only its login count exists with empty
    // lists. The lists of the first reply have to be gone: setup() replaces and does not add.
    readReply(R"({"total":{},"series":{"seriesLoginCount":1},"events":[]})");
    info = ConfigLogInBonus::getInstance()->getLogInBonusInfo();
    EXPECT_FALSE(info.beginner.isExist);
    EXPECT_TRUE(info.beginner.itemList.empty());
    EXPECT_TRUE(info.normal.isExist);
    EXPECT_TRUE(info.normal.loginBonusList.empty());
    EXPECT_TRUE(info.normal.nextLoginBonusList.empty());
}

TEST_F(ConfigLogInBonusTest, TheFrontEventWithTodaysRewardDecidesTheKind) {
    // A member without braces, so that a case can put it last in an event. An event with an empty
    // nowBonus is dropped before the kind is chosen: in the fourth case the first of three events
    // goes, the advent event behind it becomes the front, and kept is 2.
    const std::string now = std::string(R"("nowBonus":[)") + kItem + "]";
    struct Case {
        std::string events;
        int kind; // -1: no event bonus
        std::size_t kept;
    } cases[] = {
        {"[]", -1, 0},
        {R"([{"isAdvent":true,"nowBonus":[]}])", -1, 0},
        {"[{" + now + "}]", LogInBonusParameter::EVENT, 1},
        {R"([{"isAdvent":true,"nowBonus":[]},{"isAdvent":true,)" + now + "},{" + now + "}]",
         LogInBonusParameter::ADVENT, 2},
        {R"([{"isAdvent":true,"isGratefulAdvent":true,)" + now + "}]", LogInBonusParameter::COUNT_ADVENT, 1},
        // "isGratefulAdvent" alone is no advent calendar.
        {R"([{"isGratefulAdvent":true,)" + now + "}]", LogInBonusParameter::EVENT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        // The cases share one instance with no teardown between them, so each count also relies on
        // setup() dropping the events of the case before.
        ConfigLogInBonus* bonus = readReply(R"({"total":{},"series":{},"events":)" + c.events + "}");
        EXPECT_EQ(bonus->currentEventKind(), c.kind);
        EXPECT_EQ(bonus->isExistEventLoginBonus(), c.kind >= 0);
        EXPECT_EQ(bonus->getLogInBonusInfo().events.size(), c.kept);
    }
}

TEST_F(ConfigLogInBonusTest, EventFieldsKeepTheirWidthsAndLineBreaks) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: read through one
    // it would end in 992. It is sent as text, while 5000000000 is sent as a number and only needs
    // more than 32 bits. In message the escaped backslash and n become a line break; in
    // nowBonusMessage the JSON escape already is one and stays.
    readReply(std::string(R"({"events":[{"cardId":"9007199254740993","adventCardId":5000000000,)") +
              R"("eventLoginBonusId":12,"voiceId":77,"message":"a\\nb","nowBonusMessage":"x\ny",)" +
              R"("loginBonusList":[[)" + kItem + R"(]],"theme":"event/xmas",)" +
              std::string(R"("nowBonus":[)") + kItem + "]}]}");
    const EventLoginBonusData e = ConfigLogInBonus::getInstance()->getLogInBonusInfo().events.at(0);
    EXPECT_EQ(e.cardId, 9007199254740993LL);
    EXPECT_EQ(e.adventCardId, 5000000000LL);
    EXPECT_EQ(e.eventLoginBonusId, 12);
    EXPECT_EQ(e.voiceId, 0); // only an advent calendar reads today's voice
    EXPECT_EQ(e.message, "a\nb");
    EXPECT_EQ(e.nowBonusMessage, "x\ny");
    EXPECT_EQ(e.theme, "event/xmas");
    EXPECT_EQ(e.loginBonusList.size(), 1u);
}

// The beginner and series princes are card ids too: whole, never cut to 32 bits.
TEST_F(ConfigLogInBonusTest, BeginnerAndSeriesCardIdsKeepTheirWidth) {
    // Cut to 32 bits, 5000000000 would become 705032704, and 2147483648, one past the largest
    // signed value, would become -2147483648.
    readReply(R"({"total":{"totalLoginCount":1,"cardId":5000000000,"itemList":[]},)"
              R"("series":{"seriesLoginCount":1,"cardId":"2147483648","loginBonusList":[]}})");
    const LogInBonusInfo info = ConfigLogInBonus::getInstance()->getLogInBonusInfo();
    EXPECT_EQ(info.beginner.cardId, 5000000000LL);
    EXPECT_EQ(info.normal.cardId, 2147483648LL);
}

TEST_F(ConfigLogInBonusTest, RemovingTheCurrentEventTakesTheFrontOnly) {
    ConfigLogInBonus* bonus = ConfigLogInBonus::getInstance();
    bonus->removeCurrentEventLoginBonus(); // nothing to remove
    EXPECT_FALSE(bonus->isExistEventLoginBonus());
    std::string events = "[";
    // Each event needs a reward for today, or it would be dropped on reading and there would be no
    // front to remove.
    for (int id = 1; id <= 3; ++id)
        events += (id > 1 ? "," : "") + std::string(R"({"eventLoginBonusId":)") + std::to_string(id) +
                  R"(,"nowBonus":[)" + kItem + "]}";
    readReply(R"({"events":)" + events + "]}");
    bonus->removeCurrentEventLoginBonus();
    const auto left = bonus->getLogInBonusInfo().events;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].eventLoginBonusId, 2);
    EXPECT_EQ(left[1].eventLoginBonusId, 3);
}

TEST_F(ConfigLogInBonusTest, AnItemOutsideItsWindowOrWithoutAPictureShowsTheDefaultIcon) {
    // The windows below are measured against this time: it lies inside the second row's, after the
    // end of the third's and before the start of the fourth's. Empty bounds, as in the first row,
    // set no limit.
    TimeSyncLogic::getInstance()->setServerTime("2026-12-01 12:00:00");
    struct Case {
        const char* image;
        const char* start;
        const char* end;
        bool own; // the item's own picture, else the default
    } cases[] = {
        {"ite_01001.png", "", "", true},
        {"ite_01001.png", "2026-11-01 00:00:00", "2026-12-31 00:00:00", true},
        {"ite_01001.png", "2026-11-01 00:00:00", "2026-11-30 00:00:00", false},
        {"ite_01001.png", "2026-12-02 00:00:00", "2026-12-31 00:00:00", false},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " " + c.start + " " + c.end);
        MItem item;
        item.itemId = 7;
        item.itemImageId = c.image;
        item.validStartDate = c.start;
        item.validEndDate = c.end;
        // getIconFilePath() finds the picture through the item row with id 7, so the row has to be
        // stored before the reward is asked.
        MItemDao::updateEntity(item);
        const std::string icon = BonusItemData(GameObjectType::Item, 1, 7, "", "").getIconFilePath();
        if (c.own)
            EXPECT_NE(icon, BonusItemData::kDefaultIcon);
        else
            EXPECT_EQ(icon, BonusItemData::kDefaultIcon);
    }
    // A prince with no voice actor row has no CV name; other rewards never have one.
    EXPECT_EQ(BonusItemData(GameObjectType::Card, 1, 43, "", "").getCvName(), "");
    EXPECT_EQ(BonusItemData(GameObjectType::Item, 1, 7, "", "").getCvName(), "");
}

} // namespace
