// The score mode's top screen against the fixture server: the list built from the info reply,
// the ranking week's time left, the orb gift's outcomes (the touched row found again after the
// list was rebuilt), the touch that began outside the list, and the orb recovery's coin check and
// its one request until the answer.
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace scoremodescreentest;
using namespace std::chrono_literals;

TEST(ScoreModeTopRules, TheTimeLeftInTheRankingWeek) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    auto days = [texts](long long n) { return PelmoraFormat::format(texts->getCNLang("01371"), n); };
    struct Case {
        const char* local; // device local time
        std::int64_t remaining;
        std::string text;
    } cases[] = {
        {"2024-05-06 00:00:00", 604800, days(8)}, // a Monday counts its whole week
        {"2024-05-11 00:00:01", 172799, days(2)}, // Saturday
        {"2024-05-12 00:00:00", 86400, "24:00"},  // Sunday: the last day in hours and minutes
        {"2024-05-12 23:00:00", 3600, "01:00"},
        {"2024-05-08 12:00:00", 5 * 86400 - 43200, days(5)}, // Wednesday noon
    };
    for (const auto& c : cases) {
        const std::int64_t remaining = ScoreModeTopLayer::rankingRemaining(DateUtil::timeValueOf(c.local));
        EXPECT_EQ(remaining, c.remaining) << c.local;
        EXPECT_EQ(ScoreModeTopLayer::remainTimeText(remaining), c.text) << c.local;
    }
    CCINIParserManager::destroyInstance();
}

// In a zone with summer time the week still ends at the next Monday 00:00 on the wall clock,
// in the weeks the clocks go forward or back too.
TEST(ScoreModeTopRules, TheRankingWeekEndsAtLocalMondayMidnightAcrossAClockChange) {
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    struct Case {
        const char* local;
        std::int64_t remaining;
    } cases[] = {
        {"2024-03-30 10:00:00", 37 * 3600}, // the night to Sunday is an hour short
        {"2024-03-31 10:00:00", 14 * 3600},
        {"2024-10-26 10:00:00", 39 * 3600}, // the night to Sunday is an hour long
        {"2024-10-27 10:00:00", 14 * 3600},
        {"2024-05-08 12:00:00", 5 * 86400 - 43200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreModeTopLayer::rankingRemaining(DateUtil::timeValueOf(c.local)), c.remaining)
            << c.local;
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

class ScoreModeTopLayerTest : public ScreenTest {
protected:
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        ScreenTest::TearDown();
    }
    // The list up, today's mission (which covers the screen) closed unless kept.
    ScoreModeTopLayer* open(bool keepMission = false) {
        layer = dynamic_cast<ScoreModeTopLayer*>(PartsBase::loadUI(ScoreModeTopLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        if (!pumpUntil([this] { return layer->getTable(ScoreModeTopLayer::kTabFriend) != nullptr; }, 5s))
            return nullptr;
        frames(30);
        if (!keepMission)
            if (engine::Node* mission = layer->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"))
                mission->removeFromParent();
        return layer;
    }
    // A touch beginning at a point, as the screen's touch check hears it.
    void touchList(float x, float y) {
        auto* check = dynamic_cast<TouchCheckParts*>(layer->getObject("_ccbTouchCheck"));
        ASSERT_NE(check, nullptr);
        engine::Touch touch;
        touch.setTouchInfo(1, engine::Vec2(x, y));
        check->ccTouchBegan(&touch, nullptr);
    }
    bool popupOpen() {
        return pumpUntil(
            [this] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
    }
    PelmoraTableView* table() { return layer->getTable(layer->getCurrentTab()); }
    // Touches the friend's heart from inside the list and confirms the gift.
    void giveOrb() {
        ScoreModeItem* row = layer->findRowPart(kFriend);
        ASSERT_NE(row, nullptr);
        touchList(160, 250);
        layer->onHeartTouched(row);
        auto* popup = dynamic_cast<ScoreModeOrbPresentPopup*>(
            layer->getParent()->getChildByName("pelmora-popup-ScoreModeOrbPresentPopup"));
        ASSERT_NE(popup, nullptr);
        popup->btnEvent(popup->getObject("btn_right"), PartsBase::kTouchUpInside);
    }
    static void setSendable(bool sendable) {
        for (engine::Value& v : ConfigScoreMode::getInstance()->friendRankingList)
            v.asValueMap()["sendableOrb"] = sendable;
    }
    ScoreModeTopLayer* layer = nullptr;
};

TEST_F(ScoreModeTopLayerTest, TheInfoReplyBuildsTheFriendListWithItsSendAllRow) {
    ASSERT_NE(open(true), nullptr);
    EXPECT_EQ(count("scoremode/disp/info"), 1);
    // No guild yet: the friend tab, two rows and the send-all row.
    EXPECT_EQ(layer->getCurrentTab(), ScoreModeTopLayer::kTabFriend);
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isVisible());
    EXPECT_EQ(table()->getDataSource()->numberOfCellsInTableView(table()), 3);
    EXPECT_FALSE(layer->getBtnEnable("btn_friend"));
    // Today's mission opened by itself under the layer, once in the run.
    EXPECT_NE(layer->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"), nullptr);
    EXPECT_TRUE(ScoreModeTopLayer::_isDispTodaysMission);
    // A level-10 player sees the lock of the ultimate challenge.
    EXPECT_FALSE(layer->isUltimateAllowed());
    EXPECT_EQ(layer->getText("txt_ultimateChallengeLimit"),
              "20" + CCINIParserManager::getInstance()->getCNLang("10267"));
}

// The tab a player starts on follows the guild membership; the ultimate challenge opens at the
// minimum level itself.
TEST_F(ScoreModeTopLayerTest, TheFirstTabAndTheUltimateEntryByPlayer) {
    struct Case {
        bool member;
        int level;
        int tab;
        bool ultimate;
    } cases[] = {{false, 19, ScoreModeTopLayer::kTabFriend, false},
                 {true, 20, ScoreModeTopLayer::kTabGuild, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GuildBelongingDao::getInstance()->setJoinedGuild(c.member);
        account(5, c.level);
        layer = dynamic_cast<ScoreModeTopLayer*>(PartsBase::loadUI(ScoreModeTopLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        EXPECT_EQ(layer->getCurrentTab(), c.tab);
        EXPECT_EQ(layer->isUltimateAllowed(), c.ultimate);
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_ultimateChallenge"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.ultimate);
        EXPECT_EQ(layer->getNodeVisible("txt_ultimateChallengeLimit"), !c.ultimate);
        waitIdle();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    GuildBelongingDao::getInstance()->setJoinedGuild(false);
}

// The back key: the play history before today's mission, then the mission, then the screen.
TEST_F(ScoreModeTopLayerTest, TheBackKeyClosesThePlayHistoryBeforeTheMissionThenLeaves) {
    ASSERT_NE(open(true), nullptr);
    engine::Node* parent = layer->getParent();
    const char* kHistory = "pelmora-popup-ScoreModePlayHistoryPopup";
    const char* kMission = "pelmora-popup-ScoreModeDairyMissonPopup";
    ASSERT_NE(layer->getChildByName(kMission), nullptr);
    ASSERT_NE(scoremodescreen::openPopup<ScoreModePlayHistoryPopup>(layer), nullptr);
    frames(30);
    ASSERT_NE(parent->getChildByName(kHistory), nullptr);
    layer->keyBackClicked(nullptr);
    pumpUntil([&] { return parent->getChildByName(kHistory) == nullptr; }, 3s);
    EXPECT_EQ(parent->getChildByName(kHistory), nullptr);
    EXPECT_NE(layer->getChildByName(kMission), nullptr);
    frames(10);
    layer->keyBackClicked(nullptr);
    pumpUntil([&] { return layer->getChildByName(kMission) == nullptr; }, 3s);
    EXPECT_EQ(layer->getChildByName(kMission), nullptr);
    EXPECT_FALSE(layer->getIsMovePage());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->getIsMovePage()); // leaving for the key-quest areas
}

TEST_F(ScoreModeTopLayerTest, TheOrbGiftsOutcomes) {
    struct Case {
        const char* what;
        std::string reply;
        bool reload;       // the list rebuilt between the touch and the reply
        const char* popup; // the open message popup's name; null for the common error's
        OrbSendableStatusType heart;
    } cases[] = {
        {"given",
         R"({"status":0,"result":{"targetAccountId":"100002","orbSendDayLimitFlg":false,"ScoremodeAccountDto":{"orb":5}}})",
         false, "orb-present", ORB_ALREADY_SENT},
        {"given after the list was rebuilt",
         R"({"status":0,"result":{"targetAccountId":"100002","ScoremodeAccountDto":{"orb":5}}})", true,
         "orb-present", ORB_ALREADY_SENT},
        {"the day's limit reached: every row rebuilt",
         R"({"status":0,"result":{"targetAccountId":"100002","orbSendDayLimitFlg":true,"ScoremodeAccountDto":{"orb":5}}})",
         false, "orb-present", ORB_ALREADY_SENT},
        {"refused by the receiver",
         R"({"status":87,"result":{"targetAccountId":"100002","ScoremodeAccountDto":{"orb":5}}})", false, "",
         ORB_ALREADY_SENT},
        {"another error: the rows stay", R"({"status":3,"errorCode":500,"result":{"loginAble":false}})",
         false, nullptr, ORB_SENDABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens on the day's first list: the scenario's later info replies are the
        // state after a gift.
        server->reset();
        ASSERT_NE(open(), nullptr);
        server->setReply("scoremode/orb/send", c.reply);
        const int before = count("scoremode/orb/send");
        giveOrb();
        if (c.reload) table()->reloadData();
        // The server's rows say the gift is no longer possible.
        setSendable(false);
        waitIdle();
        frames(10);
        EXPECT_EQ(count("scoremode/orb/send"), before + 1);
        EXPECT_NE(server->requests().back().paramText.find("\"targetAccountId\":\"100002\""),
                  std::string::npos);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
        if (c.popup) {
            EXPECT_EQ(layer->getCurrentPopup()->getName(), c.popup);
        }
        ScoreModeItem* row = layer->findRowPart(kFriend);
        ASSERT_NE(row, nullptr);
        if (c.heart == ORB_SENDABLE) {
            EXPECT_EQ(row->getOrbSendableStatus(), ORB_SENDABLE);
        } else {
            EXPECT_NE(row->getOrbSendableStatus(), ORB_SENDABLE);
        }
        layer->removeFromParent();
        layer = nullptr;
        server->clearReply("scoremode/orb/send");
        ScoreModeTopLayer::_isDispTodaysMission = true;
    }
}

TEST_F(ScoreModeTopLayerTest, TheSendAllIsSentOnceAndItsOutcome) {
    struct Case {
        const char* what;
        std::string reply;
        bool given;
    } cases[] = {
        {"given to everyone",
         R"({"status":0,"result":{"targetAccountIds":["100002"],"ScoremodeAccountDto":{"orb":5}}})", true},
        {"refused", R"({"status":3,"errorCode":500,"result":{"loginAble":false}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(), nullptr);
        server->setReply("scoremode/orb/sendAllFriends", c.reply);
        const int before = count("scoremode/orb/sendAllFriends");
        layer->confirmSendAll();
        ASSERT_TRUE(popupOpen());
        layer->getCurrentPopup()->pressButton(1); // send
        ASSERT_TRUE(pumpUntil([this] { return layer->isSendAllPending(); }, 3s));
        // A second press while it is under way opens nothing.
        layer->confirmSendAll();
        waitIdle();
        ASSERT_TRUE(pumpUntil([this] { return !layer->isSendAllPending(); }, 3s));
        frames(10);
        EXPECT_EQ(count("scoremode/orb/sendAllFriends"), before + 1);
        EXPECT_FALSE(layer->isSendAllPending()) << "the button works again either way";
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
        EXPECT_EQ(layer->getCurrentPopup()->getName(), c.given ? "orb-present" : "");
        if (c.given) {
            // Everybody was given an orb: the rows say so.
            for (const engine::Value& v : ConfigScoreMode::getInstance()->getFriendRankingList())
                if (v.asValueMap().at("accountId").asString() == "100002") {
                    EXPECT_EQ(v.asValueMap().at("orbSendableStatus").asInt(), 1);
                }
        }
        layer->removeFromParent();
        layer = nullptr;
        server->clearReply("scoremode/orb/sendAllFriends");
    }
}

// A sending to all without a usable reply (4) goes again silently on the next line while lines
// are left, the button held meanwhile; then its error offers the retry, which sends once more.
TEST_F(ScoreModeTopLayerTest, ASendAllWithoutAReplyGoesAgainOnTheNextLinesThenOffersARetry) {
    ASSERT_NE(open(), nullptr);
    // Three lines, all this server: each switch reaches it too.
    const std::string line =
        R"({"ser":")" + server->baseUrl() + R"(","cdn":")" + server->baseUrl() + R"(cdn/","app":"pelmora"})";
    testsupport::TestAccess::readNetworkConfigOf(*ConfigAllFileData::getInstance(),
                                                 R"({"list":[)" + line + "," + line + "," + line + "]}");
    ConfigAllFileData::getInstance()->resetChangeLineTimes();
    server->setReply("scoremode/orb/sendAllFriends", R"({"status":4,"result":{}})");
    const int before = count("scoremode/orb/sendAllFriends");
    layer->confirmSendAll();
    ASSERT_TRUE(popupOpen());
    layer->getCurrentPopup()->pressButton(1); // send
    ASSERT_TRUE(pumpUntil(
        [&] { return count("scoremode/orb/sendAllFriends") == before + 4 && !layer->isSendAllPending(); },
        10s))
        << count("scoremode/orb/sendAllFriends") - before << " sent, pending " << layer->isSendAllPending();
    ASSERT_TRUE(popupOpen());
    const std::vector<std::string> buttons = layer->getCurrentPopup()->getButtonLabels();
    EXPECT_NE(
        std::find(buttons.begin(), buttons.end(), CCINIParserManager::getInstance()->getCNLang("10266")),
        buttons.end());
    layer->getCurrentPopup()->pressButton(buttons.size() - 1); // retry
    ASSERT_TRUE(pumpUntil([&] { return count("scoremode/orb/sendAllFriends") == before + 5; }, 5s));
    server->clearReply("scoremode/orb/sendAllFriends");
}

// The notice after a sending to all: confirmed without cleared missions it leaves for the score
// mode's top at once; closed by the back key it only closes.
TEST_F(ScoreModeTopLayerTest, TheSendAllNoticeLeavesOnlyByItsButton) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        manager->types.clear();
        ASSERT_NE(open(), nullptr);
        server->setReply(
            "scoremode/orb/sendAllFriends",
            R"({"status":0,"result":{"targetAccountIds":["100002"],"ScoremodeAccountDto":{"orb":5}}})");
        ConfigScoreMode::getInstance()->setMissionClearRewardList({});
        layer->confirmSendAll();
        ASSERT_TRUE(popupOpen());
        layer->getCurrentPopup()->pressButton(1); // send
        ASSERT_TRUE(pumpUntil(
            [this] {
                return !layer->isSendAllPending() && layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getName() == "orb-present" &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            layer->getCurrentPopup()->pressButton(0);
        frames(30);
        EXPECT_EQ(manager->types, byBackKey ? std::vector<int>{} : std::vector<int>{SCENE_SCORE_MODE_TOP});
        layer->removeFromParent();
        layer = nullptr;
        server->clearReply("scoremode/orb/sendAllFriends");
    }
}

// After a gift's notice, by its button or the back key: the cleared missions when the reply
// brought rewards, whose right button leads to the missions; nothing more without them.
TEST_F(ScoreModeTopLayerTest, AGiftsNoticeLeadsToTheClearedMissionsWhenThereAreRewards) {
    const char* kMission = "pelmora-popup-ScoreModeDairyMissonPopup";
    for (bool byBackKey : {false, true})
        for (bool rewards : {true, false}) {
            SCOPED_TRACE(std::string(byBackKey ? "back key" : "button") + (rewards ? ", rewards" : ""));
            server->reset();
            manager->types.clear();
            ASSERT_NE(open(), nullptr);
            server->setReply(
                "scoremode/orb/send",
                R"({"status":0,"result":{"targetAccountId":"100002","ScoremodeAccountDto":{"orb":5}}})");
            giveOrb();
            waitIdle();
            ASSERT_TRUE(popupOpen());
            ASSERT_EQ(layer->getCurrentPopup()->getName(), "orb-present");
            ConfigScoreMode::getInstance()->setMissionClearRewardList(
                rewards
                    ? engine::ValueVector{engine::Value(engine::ValueMap{{"missionId", engine::Value(1)}})}
                    : engine::ValueVector{});
            if (byBackKey)
                layer->keyBackClicked(nullptr);
            else
                layer->getCurrentPopup()->pressButton(0);
            frames(30);
            engine::RefPtr<ScoreModeDairyMissonPopup> cleared(
                dynamic_cast<ScoreModeDairyMissonPopup*>(layer->getParent()->getChildByName(kMission)));
            EXPECT_EQ(cleared.get() != nullptr, rewards);
            if (cleared) {
                cleared->btnEvent(cleared->getObject("btn_right"), PartsBase::kTouchUpInside);
                pumpUntil([&] { return !manager->types.empty(); }, 3s);
                EXPECT_EQ(manager->types, std::vector<int>{SCENE_MISSION_TOP});
                if (cleared->getParent()) cleared->removeFromParent();
            } else {
                EXPECT_TRUE(manager->types.empty());
            }
            ConfigScoreMode::getInstance()->setMissionClearRewardList({});
            layer->removeFromParent();
            layer = nullptr;
            server->clearReply("scoremode/orb/send");
            ScoreModeTopLayer::_isDispTodaysMission = true;
        }
}

TEST_F(ScoreModeTopLayerTest, AHeartTouchThatBeganOutsideTheListDoesNothing) {
    ASSERT_NE(open(), nullptr);
    ScoreModeItem* row = layer->findRowPart(kFriend);
    ASSERT_NE(row, nullptr);
    touchList(160, 540); // on the screen's frame above the list
    layer->onHeartTouched(row);
    EXPECT_EQ(layer->getParent()->getChildByName("pelmora-popup-ScoreModeOrbPresentPopup"), nullptr);
    // The own row has no heart to touch.
    ScoreModeItem* own = layer->findRowPart(kMe);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->getNodeVisible("node_heart"));
}

TEST_F(ScoreModeTopLayerTest, NoOrbLeftOffersTheRecoveryAndTheCoinsDecide) {
    ASSERT_NE(open(), nullptr);
    account(0);
    layer->btnEvent(layer->getObject("btn_challenge"), PartsBase::kTouchUpInside);
    EXPECT_FALSE(layer->getIsMovePage());
    auto* cure =
        dynamic_cast<ScoreModeOrbCurePopup*>(root()->getChildByName("pelmora-popup-ScoreModeOrbCurePopup"));
    ASSERT_NE(cure, nullptr);
    struct Case {
        long long paid, free;
        bool confirmation;
    } cases[] = {{5, 5, true}, {5, 4, false}}; // the cost is 10
    MAppConfig cost;
    cost.name = "recovery_orb_cost_amount";
    cost.val = "10";
    MAppConfigDao::updateEntity(cost);
    static const scoremode::OrbRecoveryTexts kTexts{"01364", "01365", "01366", "01367", "01368"};
    for (const auto& c : cases) {
        coins(c.paid, c.free);
        int sent = 0;
        scoremode::checkCoinsForOrbRecovery(layer, kTexts, [&sent] { ++sent; });
        auto* remind =
            dynamic_cast<CommonRemindPopup*>(root()->getChildByName("pelmora-popup-CommonRemindPopup"));
        EXPECT_EQ(remind != nullptr, c.confirmation) << c.paid << "+" << c.free;
        bool shortage = false;
        for (engine::Node* child : root()->getChildren())
            shortage = shortage || dynamic_cast<GachaPopupBase*>(child) != nullptr;
        EXPECT_EQ(shortage, !c.confirmation);
        if (remind) {
            remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            EXPECT_EQ(sent, 1);
        }
        const std::vector<engine::Node*> children = root()->getChildren();
        for (engine::Node* child : children)
            if (dynamic_cast<GachaPopupBase*>(child) || dynamic_cast<CommonRemindPopup*>(child))
                child->removeFromParent();
    }
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(ScoreModeTopLayerTest, ARecoveryIsSentOnceUntilItsAnswerAndAFailureMayBeTriedAgain) {
    struct Case {
        const char* what;
        const char* reply;
        std::vector<std::string> buttons; // the failure popup's
        const char* press;                // the one pressed
        bool toTitle;                     // its way out leads to the title
    } cases[] = {
        {"refused in its answer", R"({"status":10,"result":{"errorCode":2}})", {"Close"}, "Close", false},
        {"an error status",
         R"({"status":3,"errorCode":500,"result":{"closeAble":true}})",
         {"To title", "Close"},
         "Close",
         false},
        // Neither closing nor a retry allowed: the title is the one way out.
        {"an error status with only the title",
         R"({"status":3,"errorCode":500,"result":{"loginAble":false}})",
         {"To title"},
         "To title",
         true},
    };
    MAppConfig cost;
    cost.name = "recovery_orb_cost_amount";
    cost.val = "10";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(), nullptr);
        MAppConfigDao::updateEntity(cost);
        account(0);
        coins(10, 0);
        server->setReply("scoremode/orb/recovery", c.reply);
        const int before = count("scoremode/orb/recovery");
        // The challenge button without an orb, the offer's right button, then the reminder's OK.
        const auto confirm = [this] {
            layer->btnEvent(layer->getObject("btn_challenge"), PartsBase::kTouchUpInside);
            auto* cure = dynamic_cast<ScoreModeOrbCurePopup*>(
                root()->getChildByName("pelmora-popup-ScoreModeOrbCurePopup"));
            ASSERT_NE(cure, nullptr);
            cure->btnEvent(cure->getObject("btn_right"), PartsBase::kTouchUpInside);
            cure->removeFromParent();
            auto* remind =
                dynamic_cast<CommonRemindPopup*>(root()->getChildByName("pelmora-popup-CommonRemindPopup"));
            ASSERT_NE(remind, nullptr);
            remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            remind->removeFromParent();
        };
        confirm();
        EXPECT_TRUE(layer->isRecoveryPending());
        confirm(); // a second confirmation while the first is on its way spends nothing
        waitIdle();
        ASSERT_TRUE(pumpUntil([this] { return !layer->isRecoveryPending(); }, 3s));
        frames(10);
        EXPECT_EQ(count("scoremode/orb/recovery"), before + 1);
        ASSERT_TRUE(popupOpen());
        const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
        ASSERT_EQ(labels, c.buttons);
        manager->types.clear();
        const auto pressed = std::find(labels.begin(), labels.end(), c.press);
        layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(pressed - labels.begin()));
        frames(30);
        EXPECT_EQ(count("scoremode/orb/recovery"), before + 1) << "closed without a retry";
        EXPECT_EQ(manager->types, c.toTitle ? std::vector<int>{SCENE_APP_TOP} : std::vector<int>{});
        if (c.toTitle) { // the change of scene takes the popup with the screen
            layer->removeFromParent();
            layer = nullptr;
            server->clearReply("scoremode/orb/recovery");
            continue;
        }
        EXPECT_FALSE(popupOpen());
        // The offer works again after the failure's popup has gone.
        confirm();
        waitIdle();
        ASSERT_TRUE(pumpUntil([this] { return !layer->isRecoveryPending(); }, 3s));
        EXPECT_EQ(count("scoremode/orb/recovery"), before + 2);
        frames(10);
        layer->removeFromParent();
        layer = nullptr;
        server->clearReply("scoremode/orb/recovery");
    }
}

// The leaving lock: once a button has chosen where to go, the other buttons, the back key and
// the caption back change nothing; a press of a button the screen did not bind is ignored.
TEST_F(ScoreModeTopLayerTest, OnceLeavingNoOtherButtonChangesTheWay) {
    struct Case {
        const char* first;
        int scene;
    } cases[] = {{"btn_title", SCENE_SCORE_MODE_TITLE},
                 {"btn_item", SCENE_PRESENT_TOP},
                 {"btn_challenge", SCENE_SCORE_MODE_SELECT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_NE(open(), nullptr);
        account(3);
        layer->btnEvent(layer->getObject(c.first), PartsBase::kTouchUpInside);
        EXPECT_TRUE(layer->getIsMovePage());
        EXPECT_EQ(layer->getNextScene(), c.scene);
        for (const char* other : {"btn_title", "btn_item", "btn_challenge"})
            layer->btnEvent(layer->getObject(other), PartsBase::kTouchUpInside);
        layer->keyBackClicked(nullptr);
        EXPECT_EQ(layer->getNextScene(), c.scene) << "the first choice stands";
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    ASSERT_NE(open(), nullptr);
    engine::RefPtr<engine::ControlButton> stranger(engine::ControlButton::create());
    layer->ultimateChallenge(stranger.get(), PartsBase::kTouchUpInside);
    EXPECT_FALSE(layer->getIsMovePage()) << "not the screen's button";
}

// A refused info reply shows the common error and builds no list.
TEST_F(ScoreModeTopLayerTest, ARefusedInfoShowsTheErrorAndBuildsNoList) {
    server->setReply("scoremode/disp/info", R"({"status":12,"result":{}})");
    layer = dynamic_cast<ScoreModeTopLayer*>(PartsBase::loadUI(ScoreModeTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    EXPECT_TRUE(popupOpen()) << "the common error popup";
    frames(30);
    EXPECT_EQ(layer->getTable(ScoreModeTopLayer::kTabFriend), nullptr);
    EXPECT_EQ(layer->getTable(ScoreModeTopLayer::kTabGuild), nullptr);
}

} // namespace
