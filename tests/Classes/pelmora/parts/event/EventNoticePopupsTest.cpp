// The story, period and result popups of the event tops, and the ranking row and medal
// count, from their layouts.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/pelmora/parts/event/MedalNecessary.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Each part is loaded from its layout into the fixture's scene and checked by the text, visibility
// and position of its named nodes. The story and period popups get no display call: they take
// their data from ConfigEvent while loading, so eventReply() has to come before load(). The
// ranking row and the medal count are filled by a call after loading, but look up cards and items
// in the DAOs, whose rows must be in place by then. These stores and the clock are shared by the
// whole process, so TearDown() puts them back.
engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

class EventNoticePopupsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    // The singletons outlive a test, so rows and replies left here would show up in the next one.
    // The replaced clock is taken out before the time sync is reset, and the base class tears down
    // last.
    void TearDown() override {
        ConfigEvent::destroyInstance();
        MItemDao::destroyInstance();
        TUserItemDao::destroyInstance();
        MCardDao::destroyInstance();
        GuildMemberDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PartsTest::TearDown();
    }
    static void eventReply(const std::string& result) {
        ConfigEvent::getInstance()->setup(json(R"({"result":)" + result + "}"));
    }
    // The default event 32 is a touch-up inside the button; 64 is a touch-up outside and 1 a
    // touch-down. A failed ASSERT in a helper leaves only the helper, so after a missing button
    // the calling test still runs on.
    static void press(PartsBaseObj& part, const char* member, unsigned int event = 32) {
        auto* button = dynamic_cast<engine::ControlButton*>(part.getObject(member));
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(event);
    }
    // Frames until the part has left the scene, at most n.
    bool goneWithin(engine::Node* node, int n) {
        // Leaving the scene may drop the last other reference to the node. This one keeps it alive
        // so that getParent() can still be asked afterwards.
        engine::RefPtr<engine::Node> keep(node);
        for (int i = 0; i < n && node->getParent(); ++i)
            frames(1);
        return node->getParent() == nullptr;
    }
};

TEST_F(EventNoticePopupsTest, TheStoryPopupShowsProgressOrTheEndOfTheStories) {
    // The first case has 1 of 3 stories received and a next story to announce; the second has all
    // 3 and carries no next-story fields, so the nodes for the needed points and the release must
    // be hidden.
    struct Case {
        const char* story;
        bool allReleased;
    } cases[] = {{R"({"isStoryEvent":1,"receivedStoryRewardNum":1,"totalStoryRewardNum":3,
                    "nextStoryTitle":"%s%d","nextStoryNeededPoint":"12345"})",
                  false},
                 {R"({"isStoryEvent":1,"receivedStoryRewardNum":3,"totalStoryRewardNum":3})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allReleased);
        eventReply(std::string(R"({"eventStoryPointReward":)") + c.story + "}");
        auto* popup = load<EventStoryPopup>(EventStoryPopup::kLayout);
        ASSERT_NE(popup, nullptr);
        const int received = c.allReleased ? 3 : 1;
        EXPECT_EQ(text(*popup, "txt_release_story_progress"),
                  PelmoraFormat::format(lang("01891"), received, 3));
        EXPECT_EQ(shown(*popup, "node_needed_point"), !c.allReleased);
        EXPECT_EQ(shown(*popup, "node_release"), !c.allReleased);
        if (c.allReleased) {
            EXPECT_EQ(text(*popup, "txt_next_story_title"), lang("01892"));
        } else {
            // The title holds format specifiers on purpose. Passed on as a format string it would
            // be expanded or read arguments that do not exist; it has to appear letter by letter
            // between the brackets.
            EXPECT_EQ(text(*popup, "txt_next_story_title"), "『%s%d』") << "a server title is no format";
            EXPECT_EQ(text(*popup, "txt_next_needed_point"), "12,345");
            const float w = popup->getNodeContentSizeWidth("txt_next_needed_point");
            // The right-hand label is placed by centres: half the number's width, half its own
            // width and a gap of 3. With widths of 60 and 40 that gives 30 + 20 + 3 = 53.
            EXPECT_FLOAT_EQ(popup->getNodePositionX("txt_next_story_right"),
                            w * 0.5f + popup->getNodeContentSizeWidth("txt_next_story_right") * 0.5f + 3);
        }
        popup->removeFromParent();
    }
    // No story event: the layout as it is; reading the stories closes it once.
    eventReply(R"({"eventStoryPointReward":{"isStoryEvent":0}})");
    auto* popup = load<EventStoryPopup>(EventStoryPopup::kLayout);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_next_needed_point"), "0");
    int reads = 0;
    popup->setCallbackOnReadStory([&] { ++reads; });
    press(*popup, "btn_read_story");
    press(*popup, "btn_read_story"); // the pressed button is off now
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(popup->getObject("btn_read_story"))->isEnabled());
    EXPECT_TRUE(goneWithin(popup, 30));
    // Closed by its other button, the read button still acts while it closes.
    popup = load<EventStoryPopup>(EventStoryPopup::kLayout);
    ASSERT_NE(popup, nullptr);
    // The same counter goes on from 1, so the expected 2 below means exactly one more call from
    // this popup.
    popup->setCallbackOnReadStory([&] { ++reads; });
    press(*popup, "btn_dummy");
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(popup->getObject("btn_dummy"))->isEnabled());
    press(*popup, "btn_read_story");
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(goneWithin(popup, 30));
}

TEST_F(EventNoticePopupsTest, ThePeriodSplitsAtTheTildeAndTheNoticeTakesOneTap) {
    // The line break goes in front of the tilde, which stays as the first character of the second
    // line. A period without a tilde is shown unchanged on one line.
    struct Case {
        const char* period;
        const char* shown;
    } cases[] = {{"2026/06/01 12:00~2026/06/08 12:00", "2026/06/01 12:00\n~2026/06/08 12:00"},
                 {"until the end", "until the end"}};
    for (const Case& c : cases) {
        eventReply(std::string(R"({"guildEventPeriod":")") + c.period + "\"}");
        auto* popup = load<EventCommunityPeriodPopup>(EventCommunityPeriodPopup::kLayout);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(*popup, "txt_community_period"), c.shown);
        popup->removeFromParent();
    }
    auto* notice = load<EventResultNotifyPopup>(EventResultNotifyPopup::kLayout);
    ASSERT_NE(notice, nullptr);
    notice->setTitle(lang("00437"));
    EXPECT_EQ(text(*notice, "txt_title2_1"), lang("00437"));
    // The touch-down is handed straight to the handler and must leave the popup ready, since the
    // real tap that follows is the one that has to set the move flag and close it.
    notice->btnEvent(notice->getObject("btn_ok"), 1);
    EXPECT_FALSE(notice->getIsMovePage()) << "a touch-down is no tap";
    press(*notice, "btn_ok");
    EXPECT_TRUE(notice->getIsMovePage());
    EXPECT_TRUE(goneWithin(notice, 30));
}

TEST_F(EventNoticePopupsTest, TheRankingRowShowsMedalPlateOrDashesAndMarksItsOwn) {
    // The rows below name leader card 42, so the card must exist before setDispData() looks it up.
    MCard leader;
    leader.cardId = 42;
    MCardDao::updateEntity(leader);
    // Ranks 1 to 3 have a picture each and an empty text. From rank 4 the number stands on a
    // common plate, and rank 0, meaning no rank, uses the same plate with dashes.
    struct Case {
        int rank;
        const char* image;
        const char* text;
    } cases[] = {{1, "images/ui/ico_00112.png", ""},
                 {2, "images/ui/ico_00113.png", ""},
                 {3, "images/ui/ico_00114.png", ""},
                 {4, "images/ui/ico_00115.png", "4"},
                 {0, "images/ui/ico_00115.png", "--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        auto* row = load<EventRankingItem>(EventRankingItem::kLayout);
        ASSERT_NE(row, nullptr);
        row->setDispData(json(R"({"eventPoint":"1234567","nickname":"Me","lv":85,"leaderCardId":"42",
            "accountId":"100001","ranking":)" +
                              std::to_string(c.rank) + "}"));
        EXPECT_EQ(text(*row, "txt_point"), "1,234,567pt");
        EXPECT_EQ(text(*row, "txt_myRank"), "RANK85");
        EXPECT_EQ(text(*row, "txt_rank"), c.text);
        engine::Node* medal = row->getObject("img_rank");
        ASSERT_NE(medal, nullptr);
        // The pictures are not among the test's files: the name of the art asked for stands in.
        auto* sprite = dynamic_cast<engine::Sprite*>(medal);
        const std::string shownArt =
            sprite && sprite->getTexture() && !sprite->getTexture()->getPath().empty()
                ? sprite->getTexture()->getPath()
                : medal->getMissingArt();
        EXPECT_NE(shownArt.find(c.image), std::string::npos) << shownArt;
        EXPECT_TRUE(shown(*row, "ccb_bg"));
        // The label's position is checked only where it has something to show, which is on the
        // common plate for rank 4 and rank 0.
        if (*c.text) {
            EXPECT_FLOAT_EQ(row->getNodePositionX("txt_rank"), 0);
            EXPECT_FLOAT_EQ(row->getNodePositionY("txt_rank"), -6);
        }
        row->removeFromParent();
    }
    // A guild row: no leader card, no highlight unless the guild is the player's own.
    auto* row = load<EventRankingItem>(EventRankingItem::kLayout);
    ASSERT_NE(row, nullptr);
    // The leader's name is "%s" so that it proves to be an argument of the format and not part of
    // it: it must come out unchanged. Zero points still get their unit, as "0pt".
    row->setDispGuildData(json(R"({"eventPoint":"0","guildName":"G","guildLeaderName":"%s","leaderCardId":"7",
        "guildId":"9","ranking":2})"));
    EXPECT_EQ(text(*row, "txt_point"), "0pt");
    EXPECT_EQ(text(*row, "txt_myRank"), PelmoraFormat::format(lang("01876"), std::string("%s")));
    EXPECT_FALSE(shown(*row, "ccb_prince"));
    EXPECT_FALSE(shown(*row, "ccb_bg"));
    int hearts = 0;
    row->setCallbackOnHeart([&](EventRankingItem*) { ++hearts; });
    // Three events go out and one counts: the touch-up outside the heart button. The score button
    // has no part in this callback, and the touch-down on the heart is ignored.
    press(*row, "btn_heart", 64);
    press(*row, "btn_score");
    row->btnEvent(row->getObject("btn_heart"), 1);
    EXPECT_EQ(hearts, 1);
}

TEST_F(EventNoticePopupsTest, TheMedalCountWarnsWhileShortAndAnExpiredMedalCountsNone) {
    // The clock is fixed at noon on 1 June, after the end date of medal 2 on 31 May, so that medal
    // is expired whatever the date of the machine running the test.
    const std::int64_t now = DateUtil::timeValueOf("2026-06-01 12:00:00") * 1000;
    TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
    TimeSyncLogic::getInstance()->resetForTesting();
    // Without an end date both dates stay empty and the item has no time limit. The player owns 5
    // of every medal made here, so a shown count of 0 can come only from the expiry.
    auto medal = [](long long id, const char* end) {
        MItem item;
        item.itemId = id;
        item.validStartDate = end ? "2026-01-01 00:00:00" : "";
        item.validEndDate = end ? end : "";
        MItemDao::updateEntity(item);
        TUserItem owned;
        owned.accountId = scoremodetest::kMe;
        owned.itemId = id;
        owned.num = 5;
        TUserItemDao::updateEntity(owned);
    };
    medal(1, nullptr);
    medal(2, "2026-05-31 00:00:00");
    const engine::Color3B warn(204, 85, 68), plain(64, 38, 0);
    // Owning 5 of 6 warns, 5 of 5 is enough, and a need of 0 is met as well. The expired medal
    // counts as 0 of 3 and warns although 5 are owned.
    struct Case {
        long long item;
        int need;
        const char* owned;
        engine::Color3B colour;
    } cases[] = {{1, 6, "5", warn}, {1, 5, "5", plain}, {1, 0, "5", plain}, {2, 3, "0", warn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item * 100 + c.need);
        auto* part = load<MedalNecessary>("ccbi/parts/event/MedalNecessary");
        ASSERT_NE(part, nullptr);
        part->setupItem(c.item, c.need);
        EXPECT_EQ(text(*part, "user_count"), c.owned);
        EXPECT_EQ(text(*part, "need_count"), "/" + std::to_string(c.need));
        auto* owned = dynamic_cast<engine::Label*>(part->getObject("user_count"));
        ASSERT_NE(owned, nullptr);
        const engine::Color4B shown = owned->getTextColor();
        EXPECT_EQ(engine::Color3B(shown.r, shown.g, shown.b), c.colour);
        EXPECT_EQ(shown.a, 255);
        const float wu = part->getNodeContentSizeWidth("user_count");
        const float wn = part->getNodeContentSizeWidth("need_count");
        // The two labels are centred as a pair around 0, and the needed count starts where the
        // owned count ends. Widths of 30 and 50 make a pair from -40 to 40, with the second label
        // at -40 + 30 = -10.
        EXPECT_FLOAT_EQ(part->getNodePositionX("need_count"), -(wu + wn) * 0.5f + wu);
        part->removeFromParent();
    }
}

} // namespace
