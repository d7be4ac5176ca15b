// The training result read from the game's layout: the figures with their increases, the
// grade part of each success type, the story and extra-skill notices with their four
// arrangements, the "wait" timelines of a result shown again, and its buttons.
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/data/story/MStoryDao.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

// Training results are built by hand, opened as popups and checked through a dump of the scene.
// The fixture stores one piece, one skill and one story; a helper then rewrites the piece's master
// and user rows to suit a case and returns a result that points at them. Rows have to be written
// before the popup opens, and an old popup has to leave the scene before the next dump, or its
// nodes could be read in place of the new ones.
class MemopiTrainingResultPopupTest : public MemopiPartsFixture {
protected:
    void SetUp() override {
        MemopiPartsFixture::SetUp();
        iconstest::piece(5, 4);
        MMemoryPiece m = MMemoryPieceDao::selectById(5);
        // The notice cases rest on these two thresholds: level 12 is below both, level 20 reaches
        // the skill's and level 30 the story's.
        m.storyReleaseLevel = 30;
        m.releaseExtraSkillLevel = 20;
        MMemoryPieceDao::updateEntity(m);
        iconstest::skill(11, "Storm", "Strikes all.");
        MStory story;
        story.storyId = 300;
        MStoryDao::updateEntity(story);
    }
    void TearDown() override {
        // The story rows are added by this fixture on top of the base one, so they are reset here,
        // before the base teardown.
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        MemopiPartsFixture::TearDown();
    }
    // The trained piece's row at `level`, with or without a story and an extra skill.
    static ConfigMemopiEnhance::Result trained(int level, bool story, bool extra) {
        MMemoryPiece m = MMemoryPieceDao::selectById(5);
        // Zero is written as well as 300, so a case without a story undoes what an earlier case
        // left in the row. The extra skill below works the same way.
        m.storyId = story ? 300 : 0;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece p = owned(9001, 5, level, 40, 1);
        p.extraSkillId = extra ? 11 : 0;
        TUserMemoryPieceDao::updateEntity(p);
        ConfigMemopiEnhance::Result r;
        r.enhanceMemoryPiece.userMemoryPieceId = 9001;
        r.enhanceMemoryPiece.memoryPieceId = 5;
        // Both levels start equal, meaning no level gained; a test that wants a rise lowers
        // beforeLevel afterwards.
        r.enhanceMemoryPiece.beforeLevel = level;
        r.enhanceMemoryPiece.afterLevel = level;
        return r;
    }
    MemopiTrainingResultPopup* open(const ConfigMemopiEnhance::Result& r, bool isWait = false) {
        return add(MemopiTrainingResultPopup::createPopup(r, isWait));
    }
    static std::string running(PartsBase* part) {
        auto* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        // A missing part, manager or running timeline all give an empty string, so a comparison
        // fails cleanly instead of building a string from null.
        return name ? name : "";
    }
};

TEST_F(MemopiTrainingResultPopupTest, FiguresAndIncreasesSitSideBySide) {
    ConfigMemopiEnhance::Result r = trained(12, false, false);
    r.enhanceMemoryPiece.beforeLevel = 10;
    r.enhanceMemoryPiece.afterLimitBreakCount = 2;
    r.enhanceMemoryPiece.afterHp = 12500;
    r.enhanceMemoryPiece.upperHp = 1250;
    r.enhanceMemoryPiece.afterAttack = 800;
    MemopiTrainingResultPopup* popup = open(r);
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_EQ(d.text("txt_name"), "Piece 5");
    EXPECT_EQ(d.text("txt_lvBefore"), "10");
    EXPECT_EQ(d.text("txt_lvAfter"), "12");
    EXPECT_EQ(d.text("txt_limit_breakValue"), "2/4");
    EXPECT_EQ(d.text("txt_hpValue"), "12,500");
    EXPECT_EQ(d.text("txt_hpUpValue"), "(+1,250)");
    // No attack increase was set in the result, and a zero is shown without the plus sign that
    // 1,250 gets.
    EXPECT_EQ(d.text("txt_attackUpValue"), "(0)");
    // The piece was stored with rarity 4, so stars 1 to 4 show and 5 and 6 stay hidden.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(d.visible("img_rare" + std::to_string(n)), n <= 4) << n;
    // The value is placed from the width of its increase, with a gap of 1: an increase at x 200
    // that is 50 wide puts the value at 149.
    EXPECT_FLOAT_EQ(popup->getNodePositionX("txt_hpValue"),
                    popup->getNodePositionX("txt_hpUpValue") -
                        popup->getNodeContentSizeWidth("txt_hpUpValue") - 1);
    EXPECT_NE(d.color("txt_lvAfter"), "");
    // The colour is kept for the comparison below, and the popup is removed so that the second
    // dump reads the labels of the new one.
    const std::string raised = d.color("txt_lvAfter");
    popup->removeFromParent();

    // Equal levels keep the layout's colour.
    r.enhanceMemoryPiece.beforeLevel = 12;
    ASSERT_NE(open(r), nullptr);
    EXPECT_NE(dump().color("txt_lvAfter"), raised);
}

TEST_F(MemopiTrainingResultPopupTest, EachSuccessTypeShowsOneGrade) {
    const struct {
        // Type 5 has no grade of its own and falls back to the plain success.
        int successType;
        const char* grade;
    } cases[] = {{2, "super_success"}, {1, "big_success"}, {0, "success"}, {5, "success"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.successType);
        ConfigMemopiEnhance::Result r = trained(12, false, false);
        r.successType = c.successType;
        ASSERT_NE(open(r), nullptr);
        auto d = dump();
        // All three parts are checked, so a grade left visible beside the right one fails too.
        for (const char* grade : {"success", "big_success", "super_success"})
            EXPECT_EQ(d.visible(grade), std::string(grade) == c.grade) << grade;
        scene->removeAllChildren();
    }
}

TEST_F(MemopiTrainingResultPopupTest, TheNoticesAndTheirArrangement) {
    // Having a story or skill and having it opened by this training are separate flags: the first
    // brings the "info" notice, the second replaces it with the "open" one.
    const struct {
        const char* what;
        int level;
        bool story, extra, openedStory, openedSkill;
        std::vector<const char*> shown;
        bool info;
    } cases[] = {
        {"both still to come", 12, true, true, false, false, {"node_story_info", "node_skill_info"}, true},
        {"the story opened now", 30, true, false, true, false, {"node_story_open"}, true},
        {"the skill released now", 20, false, true, false, true, {"node_skill_open"}, true},
        {"neither", 12, false, false, false, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigMemopiEnhance::Result r = trained(c.level, c.story, c.extra);
        r.enhanceMemoryPiece.isOpenStory = c.openedStory;
        r.enhanceMemoryPiece.isExtraSkill = c.openedSkill;
        MemopiTrainingResultPopup* popup = open(r);
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        for (const char* node :
             {"node_story_info", "node_story_open", "node_skill_info", "node_skill_open"}) {
            // Wrapping the name in a std::string makes the search compare text; two plain char
            // pointers would be compared by address.
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), std::string(node)) != c.shown.end();
            EXPECT_EQ(d.visible(node), expected) << node;
        }
        EXPECT_EQ(d.visible("node_info"), c.info);
        // The frame is 30 higher when there is a notice to hold: 420 against 390.
        EXPECT_EQ(d.number("popupFrame", "h"), c.info ? 420 : 390);
        // A notice that stands alone moves to y 0, whichever of the two it is.
        if (c.story && !c.extra) {
            EXPECT_EQ(d.number("node_story", "y"), 0);
        }
        if (!c.story && c.extra) {
            EXPECT_EQ(d.number("node_skill", "y"), 0);
        }
        if (c.story && c.extra) {
            EXPECT_EQ(d.text("txt_story_info"), "The story opens at Lv 30");
            EXPECT_EQ(d.text("txt_skill_info"), "The extra skill opens at Lv 20");
        }
        scene->removeAllChildren();
    }
}

TEST_F(MemopiTrainingResultPopupTest, AResultShownAgainWaitsAndTheButtonsAnswerOnce) {
    ConfigMemopiEnhance::Result r = trained(12, false, false);
    r.successType = 1;
    MemopiTrainingResultPopup* popup = open(r, true);
    ASSERT_NE(popup, nullptr);
    // The wait flag has to reach the nested grade part as well as the popup, since each runs its
    // own timeline.
    EXPECT_EQ(running(popup), "wait");
    EXPECT_EQ(running(dynamic_cast<PartsBase*>(popup->getObject("big_success"))), "wait");

    std::vector<std::string> log;
    popup->callbackOnDetail = [&](MemopiTrainingResultPopup*) { log.push_back("detail"); };
    popup->callbackOnClosed = [&](MemopiTrainingResultPopup* shown) {
        log.push_back("closed");
        // Removal drops the parent's reference while the popup's own code is still on the call
        // stack. The extra retain with autorelease keeps it alive until that code has returned.
        shown->retain();
        shown->autorelease();
        shown->removeFromParent();
    };
    popup->invokeButtonEvent("btn_detail");
    popup->invokeButtonEvent("btn_close"); // locked after the detail button
    seconds(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"detail"});
    scene->removeAllChildren();

    // Both popups write to the same log, so the "detail" entry must go before the second one is
    // tried.
    log.clear();
    popup = open(r);
    ASSERT_NE(popup, nullptr);
    popup->callbackOnClosed = [&](MemopiTrainingResultPopup* shown) {
        log.push_back("closed");
        shown->retain();
        shown->autorelease();
        shown->removeFromParent();
    };
    // The back key stands in for the close button and is ignored while that is hidden. The ignored
    // press must not use up the single answer either: of the three presses, just the second gives
    // "closed".
    popup->setNodeVisible("btn_close", false);
    popup->keyBackClicked(); // nothing while the close button is hidden
    popup->setNodeVisible("btn_close", true);
    popup->keyBackClicked();
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
}

} // namespace
