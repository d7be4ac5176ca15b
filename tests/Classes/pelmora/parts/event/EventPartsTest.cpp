// The event parts from their layouts: the point frame by split, guild side and next reward;
// the reward popup, reward row and community button; the prince node's fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/MPlanGuildEventDao.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// The tests fill the shared stores with plan rows, items, cards and a server reply, create a part
// from its layout and read its named nodes. The point frame, the next-reward popup and the
// next-reward row take their data from ConfigEvent, so reply() must run before they are created.
// Reward popups and reward rows are handed their data instead, as a map made by json() or as a
// record. Button tests send control events directly and count the callbacks. Several checks first
// read a text or height from the untouched layout and compare it after the display call.
engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

class EventPartsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    // The stores are process-wide singletons, so each one the tests write to through the fixture
    // is dropped here. ConfigMypage is not among them; the one test that fills it drops it itself.
    void TearDown() override {
        ConfigEvent::destroyInstance();
        MPlanEventDao::destroyInstance();
        MPlanGuildEventDao::destroyInstance();
        MItemDao::destroyInstance();
        MCardDao::destroyInstance();
        MCvDao::destroyInstance();
        MCvInsideDao::destroyInstance();
        PartsTest::TearDown();
    }
    // A base of 0 stands for an event that is not split. The two halves of a split event share one
    // base id, which is the id of the first half: 4001 has base 4001, and so has 4002.
    static void planEvent(long long id, long long base, long long guild, const char* half = "") {
        MPlanEvent row;
        row.planEventId = id;
        row.basePlanEventId = base;
        row.planGuildEventId = guild;
        row.halfName = half;
        MPlanEventDao::updateEntity(row);
    }
    // The current event and the event top's reply.
    static void reply(long long eventId, const std::string& result) {
        // The reply carries the points and rewards, while the event id selects the plan row. The
        // same reply under 4001 or 4002 therefore shows the first or the second half.
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setup(json(R"({"result":)" + result + "}"));
        event->setEventId(eventId);
    }
    // The node is put in the scene but not filled. Calling dispData() is left to the test, which
    // can read the layout's own values first.
    PointEventFrameNode* frame() {
        PointEventFrameNode* node = PointEventFrameNode::createNode();
        if (node) scene->addChild(node);
        return node;
    }
    // Event 32 is a touch-up inside, 64 a touch-up outside and 1 a touch-down. The event goes
    // straight to the control, so neither a touch position nor the button's visibility matters. A
    // missing button ends only this helper, not the test that called it.
    static void press(PartsBaseObj& part, const char* member, unsigned int event = 32) {
        auto* button = dynamic_cast<engine::ControlButton*>(part.getObject(member));
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(event);
    }
};

TEST_F(EventPartsTest, AnEventWithoutGuildSideOrNextRewardShowsCompleteAndShortensTheFrame) {
    planEvent(3001, 0, 0);
    reply(3001, R"({"nextPointRewardDto":{"currentPoint":"1200","isExistNextPointReward":0}})");
    PointEventFrameNode* node = frame();
    ASSERT_NE(node, nullptr);
    // The height has to be read before dispData(), which changes it. The later check is relative,
    // 14 less than the layout's own height, so it holds if the layout is resized.
    const float height = node->getNodeContentSizeHeight("img_frame");
    node->dispData();
    EXPECT_EQ(text(*node, "txt_total_point"), "1,200");
    EXPECT_TRUE(shown(*node, "txt_reward_comp"));
    EXPECT_FALSE(shown(*node, "node_reward_info"));
    EXPECT_FLOAT_EQ(node->getNodePositionY("img_complete"), -49);
    EXPECT_TRUE(node->needToAddjustFrameHeight());
    EXPECT_FLOAT_EQ(node->getNodeContentSizeHeight("img_frame"), height - 14);
    EXPECT_FALSE(shown(*node, "node_community_point"));
}

// With a next reward the completion text gives way to the reward info, and img_complete sits at
// -64 where the test above expects -49. The event is again neither split nor a guild event, so the
// frame still asks for the shorter height.
TEST_F(EventPartsTest, TheNextRewardFramesItsPointsAndNamesItsPicture) {
    planEvent(3001, 0, 0);
    reply(3001, R"({"nextPointRewardDto":{"currentPoint":"1200","isExistNextPointReward":1,
        "needItemCountForNextReward":"12345","objectType":10,"objectId":"3001","nextItemText":"a reward"}})");
    PointEventFrameNode* node = frame();
    ASSERT_NE(node, nullptr);
    node->dispData();
    EXPECT_TRUE(shown(*node, "node_reward_info"));
    EXPECT_FALSE(shown(*node, "txt_reward_comp"));
    EXPECT_FLOAT_EQ(node->getNodePositionY("img_complete"), -64);
    EXPECT_EQ(text(*node, "txt_needed_point"), "12,345");
    // The text's width depends on the font, so the expected places are worked out from the
    // measured width. The sides stand 19 beyond each end of the centred number: a width of 60 puts
    // them at -49 and 49.
    const float w = node->getNodeContentSizeWidth("txt_needed_point");
    EXPECT_FLOAT_EQ(node->getNodePositionX("node_point_left_side"), -(w * 0.5f + 19));
    EXPECT_FLOAT_EQ(node->getNodePositionX("node_point_right_side"), w * 0.5f + 19);
    EXPECT_TRUE(shown(*node, "img_item"));
    EXPECT_FALSE(shown(*node, "img_prince"));
    EXPECT_TRUE(node->needToAddjustFrameHeight());
}

TEST_F(EventPartsTest, SplitAndGuildEventsShowTheirPointsAndKeepTheFrame) {
    planEvent(4001, 4001, 0, "First");
    planEvent(4002, 4001, 0, "Second");
    // The second half has its own set of nodes, whose names end in 2. Both sets show both names;
    // what differs is which part is visible and where the first half's points are written.
    const struct {
        long long current;
        const char* part;
        const char* first;
        const char* second;
        const char* firstPoints;
    } cases[] = {{4001, "node_first_part", "firstHalfName", "secondHalfName", "txt_first_total_point"},
                 {4002, "node_second_part", "firstHalfName2", "secondHalfName2", "txt_first_total_point2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        reply(c.current, R"({"nextPointRewardDto":{"firstHalfPoint":"1234567","secondHalfPoint":"0"}})");
        PointEventFrameNode* node = frame();
        ASSERT_NE(node, nullptr);
        // The split layout is chosen when the node is created, before dispData(), so the current
        // event must already be set by then. This check stops the test early if the plain layout
        // was loaded.
        ASSERT_NE(node->getObject("node_first_part"), nullptr) << "the split layout";
        // This event has no guild side, so dispData() must leave the guild total alone. The
        // layout's own text is kept to compare with, whatever it is.
        const std::string guildBefore = text(*node, "txt_community_total_point");
        node->dispData();
        EXPECT_TRUE(shown(*node, c.part));
        EXPECT_EQ(text(*node, c.first), "First");
        EXPECT_EQ(text(*node, c.second), "Second");
        EXPECT_EQ(text(*node, c.firstPoints), "1,234,567");
        EXPECT_FALSE(node->needToAddjustFrameHeight());
        EXPECT_EQ(text(*node, "txt_community_total_point"), guildBefore);
        node->removeFromParent();
    }
    // A guild event: a player in no guild sees 0 guild points; the frame keeps its height.
    planEvent(5001, 0, 0);
    // The guild row has the same id as the plan event, whose own guild field is 0.
    MPlanGuildEvent guild;
    guild.planGuildEventId = 5001;
    MPlanGuildEventDao::updateEntity(guild);
    // The reply does carry 900 guild points, but the player is in no guild, so the expected text
    // is "0". Reading the points without looking at the flag would show 900.
    reply(5001, R"({"joinGuildFlg":false,"nextGuildPointRewardDto":{"currentPoint":"900"}})");
    PointEventFrameNode* node = frame();
    ASSERT_NE(node, nullptr);
    node->dispData();
    EXPECT_EQ(text(*node, "txt_community_total_point"), "0");
    EXPECT_FALSE(node->needToAddjustFrameHeight());
}

TEST_F(EventPartsTest, StoryProgressLoopTextAndTheThreeButtons) {
    planEvent(3001, 0, 0);
    // Progress is received over total, as in "2/5". Once the two numbers are equal the completion
    // node takes over, and the null progress leaves the text unchecked.
    const struct {
        const char* story;
        bool complete;
        const char* progress;
    } cases[] = {{R"({"isStoryEvent":1,"receivedStoryRewardNum":2,"totalStoryRewardNum":5})", false, "2/5"},
                 {R"({"isStoryEvent":1,"receivedStoryRewardNum":5,"totalStoryRewardNum":5})", true, nullptr}};
    for (const auto& c : cases) {
        reply(
            3001,
            std::string(R"({"eventStoryPointReward":)") + c.story +
                R"(,"nextPointRewardDto":{"isExistNextPointReward":1,"baseRewardCompFlg":1,"loopCount":4}})");
        PointEventFrameNode* node = frame();
        ASSERT_NE(node, nullptr);
        node->dispData();
        EXPECT_TRUE(shown(*node, "node_story"));
        EXPECT_FALSE(shown(*node, "node_event_story"));
        EXPECT_EQ(shown(*node, "story_comp_node"), c.complete);
        if (c.progress) {
            EXPECT_EQ(text(*node, "txt_event_story_progress"), c.progress);
        }
        EXPECT_TRUE(shown(*node, "nodeComp"));
        // The reply says loop 4, but the text gets 3: the count shown is one less than the loop
        // the player is in.
        EXPECT_EQ(text(*node, "_txtComplete"), PelmoraFormat::format(lang("01899"), 3));
        int rewards = 0, stories = 0, eventStories = 0;
        node->setRewardListCallback([&] { ++rewards; });
        node->setStoryListCallback([&] { ++stories; });
        node->setEventStoryCallback([&] { ++eventStories; });
        // Each button its own callback.
        press(*node, "btn_reward_list");
        // All three counters are compared after each press, so a button that calls a wrong or a
        // second callback fails here, not just one that calls nothing.
        EXPECT_EQ(std::vector<int>({rewards, stories, eventStories}), std::vector<int>({1, 0, 0}));
        press(*node, "btn_story_list");
        EXPECT_EQ(std::vector<int>({rewards, stories, eventStories}), std::vector<int>({1, 1, 0}));
        press(*node, "btn_event_story");
        EXPECT_EQ(std::vector<int>({rewards, stories, eventStories}), std::vector<int>({1, 1, 1}));
        node->removeFromParent();
    }
}

TEST_F(EventPartsTest, TheRewardPopupShowsTheFirstRewardAndTheNextOnceAndFramesItsSubtitle) {
    // The flag picks the layout. With true the popup has the part for the next reward; the short
    // one made with false has no txt_point node at all.
    EventRewardPopup* popup = EventRewardPopup::createFromFile(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "pelmora-popup-EventRewardPopup");
    scene->addChild(popup);
    // Three rewards are sent with the counts 5, 6 and 7, and the first one must be in txt_num1 as
    // "5pt". The points in the title arrive as the string "1000" and are shown with a comma.
    popup->setDispData(json(R"({"rewardEventPoint":"1000","pointRewardResultDtoList":[
        {"objectType":8,"objectId":"0","count":5},{"objectType":8,"objectId":"0","count":6},
        {"objectType":8,"objectId":"0","count":7}]})"));
    EXPECT_EQ(text(*popup, "txt_title"), PelmoraFormat::format(lang("01889"), std::string("1,000")));
    EXPECT_EQ(text(*popup, "txt_num1"), "5pt");
    // The first next-reward call must not touch this text, while the second one, with object type
    // 14, must replace it. The layout's text is kept to tell the two apart.
    const std::string endBefore = text(*popup, "txt_end");
    popup->setDispDataNextReward(json(R"({"needItemCountForNextReward":"800","objectType":8,"count":2})"));
    EXPECT_EQ(text(*popup, "txt_point"), "800pt");
    EXPECT_EQ(text(*popup, "txt_end"), endBefore);
    popup->setDispDataNextReward(
        json(R"({"needItemCountForNextReward":"1","objectType":14,"objectId":"1"})"));
    EXPECT_EQ(text(*popup, "txt_end"), lang("01890"));
    popup->setSubTitle(lang("00399"));
    const float w = popup->getNodeContentSizeWidth("txt_sub_title");
    auto* left = dynamic_cast<engine::Sprite*>(popup->getObject("img_left"));
    ASSERT_NE(left, nullptr);
    // The ornament moves out with the subtitle: half the text, a gap of 10 and half the ornament's
    // own width. A text of 100 and an ornament of 20 give -(50 + 10 + 10) = -70.
    EXPECT_FLOAT_EQ(left->getPositionX(), -(w * 0.5f + 10 + left->getContentSize().width * 0.5f));
    // One press closes it once.
    int closed = 0;
    popup->setCallbackOnCenter([&](ScoreModePopup*) { ++closed; });
    // Closing takes the popup out of the scene, which could free it. The extra reference keeps it
    // valid for the second press and for the getParent() check after the frames.
    engine::RefPtr<EventRewardPopup> keep(popup);
    press(*popup, "btn_center");
    press(*popup, "btn_center");
    frames(10);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(EventPartsTest, TheShortPopupWithNoRewardShowsOnlyItsTitle) {
    EventRewardPopup* popup = EventRewardPopup::createFromFile(false);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    // An empty reward list has no first entry to show, so the number must stay as the layout has
    // it. The test also guards against reading the first element of an empty list.
    const std::string before = text(*popup, "txt_num1");
    popup->setDispData(json(R"({"rewardEventPoint":"2000","pointRewardResultDtoList":[]})"));
    EXPECT_EQ(text(*popup, "txt_num1"), before);
    EXPECT_EQ(popup->getObject("txt_point"), nullptr);
}

TEST_F(EventPartsTest, RewardRowsByTypeAndTheirButtons) {
    EventRewardItem* item = EventRewardItem::createFromFile();
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    // The second argument becomes the condition text and the third shows or hides node_get. The
    // amount comes as a string and is grouped for this type, "1234567" as "1,234,567".
    item->setDispData(json(R"({"objectType":3,"objectId":"0","maxAmount":"1234567"})"), "1st place", true);
    EXPECT_EQ(text(*item, "txt_content"), "1st place");
    EXPECT_EQ(text(*item, "txt_content2"), PelmoraFormat::format(lang("01881"), std::string("1,234,567")));
    EXPECT_TRUE(shown(*item, "node_get"));
    EXPECT_FALSE(shown(*item, "ccb_prince"));
    // An item outside its window reads as the empty item.
    MItem old;
    old.itemId = 94001;
    old.itemName = "Old medal";
    old.itemType = 3;
    old.validStartDate = "2000-01-01 00:00:00";
    old.validEndDate = "2000-01-02 00:00:00";
    MItemDao::updateEntity(old);
    // The same row is filled a second time, so whatever the first call showed has to be undone:
    // node_get, visible a moment ago, must be hidden again. The amount of 3 is still shown for the
    // empty item.
    item->setDispData(json(R"({"objectType":2,"objectId":"94001","maxAmount":"3"})"), "", false);
    EXPECT_EQ(text(*item, "txt_content1"), "");
    EXPECT_EQ(text(*item, "txt_content2"), PelmoraFormat::format(lang("01878"), 3LL));
    EXPECT_FALSE(shown(*item, "node_get"));
    int hearts = 0;
    item->setCallbackOnHeart([&](EventRewardItem*) { ++hearts; });
    // Three presses are expected to count once. The first is blocked by the move flag, the second
    // is only a touch-down, and the third, a touch-up outside, goes through.
    item->setIsMovePage(true);
    press(*item, "btn_heart");
    EXPECT_EQ(hearts, 0);
    item->setIsMovePage(false);
    press(*item, "btn_heart", 1); // touch down
    EXPECT_EQ(hearts, 0);
    press(*item, "btn_heart", 64);
    EXPECT_EQ(hearts, 1);
}

// A prince row names the card's voice actor only without a condition text: bare from a
// reward map (looked up by its "cardId"), after "CV:" from a reward record.
TEST_F(EventPartsTest, PrinceRowsShowTheShortDetailAndVoiceActorOnlyWithoutAConditionText) {
    // The voice actor is found in two steps, from the card to its casting row and from there to
    // the actor's name. Card 7100001 has both, 7100002 has no casting row, and 7100003 has a
    // casting row that leads to no actor.
    MCard card;
    card.cardId = 7100001;
    card.name = "Prince K";
    card.shortDetail = "The knight";
    MCardDao::updateEntity(card);
    MCv cv;
    cv.cvId = 5;
    cv.cvName = "Voice";
    MCvDao::updateEntity(cv);
    MCvInside link;
    link.cvId = 5;
    link.cardId = card.cardId;
    MCvInsideDao::updateEntity(link);
    MCvInside unnamed; // a casting row whose voice actor has no row
    unnamed.cvId = 9;
    unnamed.cardId = 7100003;
    MCvInsideDao::updateEntity(unnamed);
    // In the map form the row's card is the same throughout, and only the "cardId" used for the
    // voice actor changes, so the title stays "The knight" without a casting row. In the record
    // form the card itself changes. No card row exists for 7100002 and 7100003, which is why their
    // titles are empty too.
    const struct {
        const char* what;
        bool record;
        const char* rewardText;
        long long cvCardId; // the map's "cardId"; the record's card when not 0
        const char* title;
        const char* cvText;
    } cases[] = {
        {"map form, no condition", false, "", 7100001, "The knight", "Voice"},
        {"map form, a condition", false, "Top 10", 7100001, "", ""},
        {"map form, no casting row", false, "", 7100002, "The knight", ""},
        {"record form, no condition", true, "", 0, "The knight", "CV:Voice"},
        {"record form, a condition", true, "Top 10", 0, "", ""},
        {"record form, no casting row", true, "", 7100002, "", ""},
        {"record form, a casting row without its actor", true, "", 7100003, "", "CV:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventRewardItem* item = EventRewardItem::createFromFile();
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        if (c.record) {
            EventRewardItemDto dto;
            dto.rewardText = c.rewardText;
            dto.objectType = GameObjectType::Card;
            // A 0 in the table means the known card 7100001; any other number replaces the
            // record's card.
            dto.objectId = c.cvCardId ? c.cvCardId : card.cardId;
            dto.count = 1;
            item->setDispData(dto);
        } else {
            engine::ValueMap map;
            map["objectType"] = 1;
            map["objectId"] = std::to_string(card.cardId);
            map["maxAmount"] = "1234567";
            map["cardId"] = std::to_string(c.cvCardId);
            item->setDispData(map, c.rewardText, false);
            EXPECT_EQ(text(*item, "txt_content1"), "Prince K");
            EXPECT_EQ(text(*item, "txt_content2"), PelmoraFormat::format(lang("01877"), 1234567LL));
        }
        // The condition text is shown as given in both forms, and an empty one leaves the label
        // empty. It is this text that decides whether title and voice actor appear below.
        EXPECT_EQ(text(*item, "txt_content"), c.rewardText);
        EXPECT_EQ(text(*item, "txt_title"), c.title);
        EXPECT_EQ(text(*item, "txt_cv"), c.cvText);
        EXPECT_TRUE(shown(*item, "ccb_prince"));
        EXPECT_FALSE(shown(*item, "img_item"));
        item->removeFromParent();
    }
}

TEST_F(EventPartsTest, TheCommunityButtonGoesOffAtItsFirstTouchUp) {
    auto* button = load<EventCommunityBtn>("ccbi/parts/event/EventCommunityBtn");
    ASSERT_NE(button, nullptr);
    // The flag swaps two nodes: without a valid membership the note is visible and the button's
    // node is hidden.
    button->setJoinValidFlg(false);
    EXPECT_TRUE(shown(*button, "node_not_join"));
    EXPECT_FALSE(shown(*button, "node_community_btn"));
    button->setJoinValidFlg(true);
    // A touch-up inside or outside takes it; a touch-down or a page on the move does not.
    const struct {
        const char* what;
        unsigned int event;
        bool moving;
        int calls;
    } cases[] = {
        {"touch-down", 1, false, 0},
        {"page moving", 32, true, 0},
        {"touch-up outside", 64, false, 1},
        {"touch-up inside", 32, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A taken touch-up switches the button off for good, so every case needs a newly loaded
        // part. Otherwise the touch-up inside would meet a button already disabled by the case
        // before it.
        auto* part = load<EventCommunityBtn>("ccbi/parts/event/EventCommunityBtn");
        ASSERT_NE(part, nullptr);
        int calls = 0;
        part->communityCallback = [&] { ++calls; };
        part->setIsMovePage(c.moving);
        press(*part, "btn_commu", c.event);
        auto* control = dynamic_cast<engine::ControlButton*>(part->getObject("btn_commu"));
        ASSERT_NE(control, nullptr);
        // The button must be off exactly when the callback ran. A touch-down or a press on a
        // moving page leaves it usable for the next try.
        EXPECT_EQ(control->isEnabled(), c.calls == 0);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(EventPartsTest, ThePrinceFadesInOnlyWithAPictureAndTakesTapsAfterwards) {
    EventTopPrinceNode* node = EventTopPrinceNode::createNode();
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    // With no picture there is nothing to fade, so the call must report itself finished at once.
    // Code that waits for the flag would otherwise never go on.
    node->fadeInPrince(1, 1);
    EXPECT_TRUE(node->getFadeInFinishedFlg()) << "no picture yet";
    node->createEmotionalPrince(7000001);
    ASSERT_NE(node->getPrince(), nullptr);
    node->fadeInPrince(1, 1);
    EXPECT_FALSE(node->getFadeInFinishedFlg());
    // The flag is false right after the start and true after these frames, so the fade really runs
    // over time and ends within 70 frames.
    frames(70);
    EXPECT_TRUE(node->getFadeInFinishedFlg());
    // The counter-value -1 cannot be mistaken for the empty voice: reading 0 after the click
    // proves that the callback was called and was given 0.
    long long voice = -1;
    node->setCallbackOnUpdateVoice([&](std::int64_t id) { voice = id; });
    node->onPrinceClicked(34);
    EXPECT_EQ(voice, 0) << "a card without voices gives the empty voice";
}

TEST_F(EventPartsTest, TheNextRewardPopupByStatusAndGuildAndItsCommunityButtonOnce) {
    // The first case has event status 2 and gets text 01852. The second has status 0 but no next
    // reward, and gets 01851. Neither may show the community button: one player is already in a
    // guild, and for the other the guild event has status 3, which means over.
    const struct {
        const char* result;
        const char* personal;
        bool button;
    } cases[] = {
        {R"({"eventStatus":2,"joinGuildFlg":true,"guildEventStatus":0,
            "nextGuildPointRewardDto":{"isExistNextPointReward":1,"needItemCountForNextReward":"1500","isNonNeedPointReward":true}})",
         "01852", false},
        {R"({"eventStatus":0,"joinGuildFlg":false,"guildEventStatus":3,
            "nextPointRewardDto":{"isExistNextPointReward":0}})",
         "01851", false},
    };
    for (const auto& c : cases) {
        reply(1, c.result);
        auto* popup = load<EventNextRewardPopup>("ccbi/parts/event/EventNextRewardPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(*popup, "txt_personal_reward"), lang(c.personal));
        EXPECT_EQ(shown(*popup, "node_community_btn"), c.button);
        popup->removeFromParent();
    }
    // A guild member whose next guild reward needs no points of his own gets text 01853, with the
    // 1500 points as a plain number.
    reply(1,
          R"({"joinGuildFlg":true,"guildEventStatus":0,"nextGuildPointRewardDto":{"isExistNextPointReward":1,
        "needItemCountForNextReward":"1500","isNonNeedPointReward":true}})");
    auto* popup = load<EventNextRewardPopup>("ccbi/parts/event/EventNextRewardPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_community_reward"), PelmoraFormat::format(lang("01853"), 1500LL));
    int calls = 0;
    popup->callbackOnCommunityButton = [&] { ++calls; };
    // The press closes the popup and removes it from the scene, so a reference is held for the
    // second press and the last check. That second press comes before any frame has run and must
    // not call back again.
    engine::RefPtr<EventNextRewardPopup> keep(popup);
    press(*popup, "btn_commu");
    press(*popup, "btn_commu");
    frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(EventPartsTest, TheNextRewardPopupsCommunityLineByGuildFunctionAndGuildEvent) {
    // The string stops right after the guild reward's "isNonNeedPointReward" key. Each case
    // appends true or false and the two closing braces, one for the guild reward and one for the
    // whole result, so this piece is not valid JSON alone.
    const std::string next =
        R"("nextPointRewardDto":{"isExistNextPointReward":1,"needItemCountForNextReward":"1500",
        "nextItemText":"Cake","isNonNeedPointReward":true},"nextGuildPointRewardDto":{"isExistNextPointReward":1,
        "needItemCountForNextReward":"2500","nextItemText":"Tea","isNonNeedPointReward":)";
    const std::string needed = PelmoraFormat::format(lang("01850"), 2500LL, std::string("Tea"));
    // The guild event's end comes first: status 3 gives text 01856 to members and others alike.
    // After that a member gets one of two reward texts by the flag, and a player without a guild
    // gets the button, or text 01858 while guilds are closed.
    const struct {
        const char* what;
        bool member, open;
        int guildStatus;
        bool nonNeed;
        std::string text; // empty: the button instead of a text
    } cases[] = {
        {"member, no points of its own", true, true, 0, true, PelmoraFormat::format(lang("01853"), 2500LL)},
        {"member", true, true, 0, false, needed},
        {"member, guild event over", true, true, 3, false, lang("01856")},
        {"no guild, guilds closed", false, false, 0, false, lang("01858")},
        {"no guild, guilds open", false, true, 0, false, ""},
        {"no guild, guild event over", false, true, 3, false, lang("01856")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply(1, std::string(R"({"eventStatus":0,"joinGuildFlg":)") + (c.member ? "true" : "false") +
                     R"(,"guildEventStatus":)" + std::to_string(c.guildStatus) + "," + next +
                     (c.nonNeed ? "true" : "false") + "}}");
        // The getter returns the list itself, so the assignment replaces the stored one. For
        // function type 1, play status 2 means open and 1 closed. It has to be set before the
        // load, because the popup decides between text and button while it is being created.
        ConfigMypage::getInstance()->getRestrictFunctionList() = {engine::Value(engine::ValueMap{
            {"functionType", engine::Value(1)}, {"playStatus", engine::Value(c.open ? 2 : 1)}})};
        auto* popup = load<EventNextRewardPopup>("ccbi/parts/event/EventNextRewardPopup");
        ASSERT_NE(popup, nullptr);
        // The personal line never reads the guild-only flag, and counts stay plain integers.
        EXPECT_EQ(text(*popup, "txt_personal_reward"),
                  PelmoraFormat::format(lang("01850"), 1500LL, std::string("Cake")));
        EXPECT_TRUE(shown(*popup, "node_community_title"));
        // The button and the text exclude each other, and an empty expected text stands for the
        // button. Only a player without a guild, with guilds open and the guild event running,
        // gets it.
        EXPECT_EQ(shown(*popup, "node_community_btn"), c.text.empty());
        EXPECT_EQ(shown(*popup, "node_community_txt"), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(text(*popup, "txt_community_reward"), c.text);
        }
        popup->removeFromParent();
    }
    // TearDown() does not drop this singleton, so the restriction list set above would otherwise
    // stay for later tests.
    ConfigMypage::destroyInstance();
}

TEST_F(EventPartsTest, TheNextRewardRowNamesTheRewardWithCommasOrSaysNone) {
    reply(1, R"({"nextPointRewardDto":{"isExistNextPointReward":1,"needItemCountForNextReward":"12345",
        "objectType":8,"count":50},"nextGuildPointRewardDto":{"isExistNextPointReward":0}})");
    auto* row = load<EventRewardNextItem>("ccbi/parts/event/EventRewardNextItem");
    ASSERT_NE(row, nullptr);
    // False shows the player's own next reward and true the guild's. The title joins the needed
    // points with a comma, "12,345", and the reward's name, which for type 8 is the count as
    // "50pt".
    row->dispData(false);
    EXPECT_EQ(text(*row, "txt_title"),
              PelmoraFormat::format(lang("01887"), std::string("12,345"), std::string("50pt")));
    EXPECT_TRUE(shown(*row, "img_item"));
    // The same row is filled again from the guild reward, which has no next one. The parameters
    // must disappear and the second title take their place.
    row->dispData(true);
    EXPECT_FALSE(shown(*row, "node_param"));
    EXPECT_TRUE(shown(*row, "txt_title2"));

    // A prince: its face without the info button, no picture.
    reply(1, R"({"nextPointRewardDto":{"isExistNextPointReward":1,"needItemCountForNextReward":"5",
        "objectType":1,"objectId":20003,"count":1}})");
    auto* prince = load<EventRewardNextItem>("ccbi/parts/event/EventRewardNextItem");
    ASSERT_NE(prince, nullptr);
    prince->dispData(false);
    EXPECT_FALSE(shown(*prince, "img_item"));
    ASSERT_TRUE(shown(*prince, "ccb_prince"));
    // The face is a part with members of its own, so its button is looked up in the face and not
    // in the row.
    auto* face = dynamic_cast<PartsBaseObj*>(prince->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    // Existence is checked first; otherwise the check for a hidden button could pass on a layout
    // that has no such button.
    ASSERT_NE(face->getObject("btn_info"), nullptr);
    EXPECT_FALSE(face->getNodeVisible("btn_info"));
}

} // namespace
