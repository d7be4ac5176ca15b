// The mission results toast: its remaining-time texts (language texts checked as formats),
// the bar's share, and the chain of notices: each next one comes as the previous leaves,
// until the queue is empty or the notice layout cannot be read.
#include "Classes/pelmora/parts/mission/MissionToast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/FolderFirst.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// The tags the toast gives the strip on show and the one leaving.
constexpr int kShownTag = 202;
constexpr int kLeavingTag = 203;

class MissionToastTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // "10461" asks for a text where a number comes: shown as it is, never read as one.
        tmp.write(testsupport::kLanguageFile,
                  "10460=30 days or more\n10461=%s days\n10462=%d hours\n10463=%d minutes\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    testsupport::TempDir tmp{"pelmora-mission-toast"};
};

TEST_F(MissionToastTest, RemainingTimeTexts) {
    EXPECT_EQ(MissionToast::createRemainingTimeText(59), "1 minutes");
    EXPECT_EQ(MissionToast::createRemainingTimeText(600), "10 minutes");
    EXPECT_EQ(MissionToast::createRemainingTimeText(3600), "1 hours");
    EXPECT_EQ(MissionToast::createRemainingTimeText(86400), "%s days");
    EXPECT_EQ(MissionToast::createRemainingTimeText(2592000), "30 days or more");
}

// The bar from the display start to the need count: it starts at the count before the battle
// and grows to the count after; without a range it is full for a finished mission, else
// empty; below the start it stays empty, past the need it goes on past full, and counts at
// the ends of 64 bits do not wrap.
TEST_F(MissionToastTest, TheBarFromTheDisplayStartToTheNeedCount) {
    const struct {
        const char* what;
        std::int64_t start, need, before, after;
        bool complete;
        float from, to;
    } cases[] = {
        {"no range", 3, 3, 2, 3, true, 0.0f, 1.0f},
        {"below the start", 5, 10, 1, 7, false, 0.0f, 0.4f},
        {"past the need", 5, 10, 7, 15, true, 0.4f, 2.0f},
        {"64-bit ends", INT64_MIN, INT64_MAX, INT64_MAX, INT64_MAX, false, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionToast* toast = MissionToast::create();
        ASSERT_NE(toast, nullptr);
        scene->addChild(toast);
        MissionResult r;
        r.title = "A";
        r.dispStartCount = c.start;
        r.needCount = c.need;
        r.beforeCount = c.before;
        r.afterCount = c.after;
        r.isComplete = c.complete;
        toast->startShow({r});
        auto* notice = dynamic_cast<PartsBase*>(toast->getChildByTag(kShownTag));
        ASSERT_NE(notice, nullptr);
        auto* mask = dynamic_cast<engine::ClippingNode*>(notice->getObject("maskNode"));
        ASSERT_TRUE(mask && mask->getStencil());
        EXPECT_FLOAT_EQ(mask->getStencil()->getScaleX(), c.from);
        seconds(1.8f); // the bar grows from the timeline's callback, for a second
        EXPECT_FLOAT_EQ(mask->getStencil()->getScaleX(), c.to);
        toast->removeFromParent();
    }
}

TEST_F(MissionToastTest, NoticesFollowOneAnotherUntilTheQueueIsEmpty) {
    MissionToast* toast = MissionToast::create();
    ASSERT_NE(toast, nullptr);
    scene->addChild(toast);
    toast->startShow({});
    EXPECT_TRUE(toast->getChildren().empty());

    MissionResult a;
    a.title = "A";
    a.needCount = 5;
    a.afterCount = 2;
    MissionResult b = a;
    b.title = "B";
    b.isComplete = true;
    toast->startShow({a, b});
    auto titleOf = [&](int tag) {
        auto* notice = dynamic_cast<PartsBase*>(toast->getChildByTag(tag));
        auto* label = notice ? dynamic_cast<engine::Label*>(notice->getObject("missionLabel")) : nullptr;
        return label ? label->getString() : std::string("<none>");
    };
    EXPECT_EQ(titleOf(kShownTag), "A");
    EXPECT_EQ(toast->getChildrenCount(), 1u);
    seconds(2.2f); // the first notice's timeline ends: the second comes in as it leaves
    EXPECT_EQ(titleOf(kLeavingTag), "A");
    EXPECT_EQ(titleOf(kShownTag), "B");
    seconds(3.0f); // the second leaves and nothing follows it
    EXPECT_TRUE(toast->getChildren().empty());
}

// A notice layout that cannot be read ends the chain with nothing on display and nothing
// broken; results shown once it can be read come in as ever.
TEST_F(MissionToastTest, AnUnreadableNoticeEndsTheChainAndLaterResultsStillShow) {
    testsupport::TempDir bad{"pelmora-mission-toast-bad"};
    bad.write("ccbi/parts/mission/NoticeMissionProgress.ccbi", "not a layout");
    MissionResult a;
    a.title = "A";
    a.needCount = 5;
    a.afterCount = 2;
    MissionToast* toast = nullptr;
    {
        const testsupport::FolderFirst first{bad.path()};
        toast = MissionToast::create();
        ASSERT_NE(toast, nullptr);
        scene->addChild(toast);
        toast->startShow({a, a});
        EXPECT_TRUE(toast->getChildren().empty());
        seconds(2.5f);
        EXPECT_TRUE(toast->getChildren().empty());
    }
    toast->startShow({a});
    EXPECT_NE(toast->getChildByTag(kShownTag), nullptr);
}

// A notice from the app's layout: the title on one line, the bar's share from the display
// start, the count, which remaining-time label shows, and the stamp of a completed mission
// once the bar has grown.
TEST_F(MissionToastTest, ANoticeShowsItsTitleBarCountTimeAndStamp) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const struct {
        const char* what;
        std::string title;
        bool complete;
        std::int64_t end;
        const char* line;
        bool timeGroup, longTime, attention, stamp;
    } cases[] = {
        {"two days left", "Win", false, now + 2 * 86400 + 30, "Win", true, true, false, false},
        {"an hour left", "Win", false, now + 3600 + 30, "Win", true, false, true, false},
        {"no end date", "Win", false, 0, "Win", false, false, false, false},
        {"complete", "Win\nagain", true, now + 3600, "Wi\u2026", false, false, false,
         true}, // the mark takes the line's last place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionToast* toast = MissionToast::create();
        ASSERT_NE(toast, nullptr);
        scene->addChild(toast);
        MissionResult r;
        r.title = c.title;
        r.dispStartCount = 2;
        r.beforeCount = 4;
        r.afterCount = c.complete ? 6 : 5;
        r.needCount = 6;
        r.isComplete = c.complete;
        r.missionEndDate = c.end;
        toast->startShow({r});
        auto* notice = dynamic_cast<PartsBase*>(toast->getChildByTag(kShownTag));
        ASSERT_NE(notice, nullptr);
        auto* title = dynamic_cast<engine::Label*>(notice->getObject("missionLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.line);
        auto* mask = dynamic_cast<engine::ClippingNode*>(notice->getObject("maskNode"));
        ASSERT_NE(mask, nullptr) << "the bar is a clipping node";
        ASSERT_NE(mask->getStencil(), nullptr);
        EXPECT_FLOAT_EQ(mask->getStencil()->getScaleX(), 0.5f);
        auto* count = dynamic_cast<engine::Label*>(notice->getObject("progressLabel"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), c.complete ? "6/6" : "5/6");
        EXPECT_EQ(notice->getObject("nodeRemainTime")->isVisible(), c.timeGroup);
        if (c.timeGroup) {
            EXPECT_EQ(notice->getObject("remainTime")->isVisible(), c.longTime);
            EXPECT_EQ(notice->getObject("remainTimeAttention")->isVisible(), c.attention);
        }
        seconds(1.8f); // the bar grows from the timeline's callback, for a second
        EXPECT_FLOAT_EQ(mask->getStencil()->getScaleX(), c.complete ? 1.0f : 0.75f);
        EXPECT_EQ(!notice->getObject("nodeClear")->getChildren().empty(), c.stamp);
        toast->removeFromParent();
    }
}

// A screen left while a notice is on display takes the toast with it: the notice's callbacks
// do not hold the toast.
TEST_F(MissionToastTest, AToastLeftWithANoticeOnDisplayIsHeldByNothingElse) {
    engine::RefPtr<MissionToast> toast(MissionToast::create());
    ASSERT_TRUE(toast);
    scene->addChild(toast.get());
    MissionResult a;
    a.title = "A";
    a.needCount = 5;
    a.afterCount = 2;
    toast->startShow({a});
    ASSERT_NE(toast->getChildByTag(kShownTag), nullptr);
    seconds(0.2f);
    toast->removeFromParent();
    seconds(0.2f);
    EXPECT_EQ(toast->getReferenceCount(), 1u);
}

} // namespace
