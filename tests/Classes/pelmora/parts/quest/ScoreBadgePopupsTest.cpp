// The score badge popups and reward cell from their layouts: rows by status, the reveals
// one after another, the gauge, the crowns of a cell's rank, and OK or the back key
// ending in the owner's callback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/parts/quest/AreaScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRewardCell.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Fills the quest and area score badge popups and the reward cell with hand-made rewards and
// stored records, then reads their named members. The fixture supplies the language lines and the
// player's account, and drops the singletons after each test so that no record reaches the next
// one. A popup is given its data first and added to the scene afterwards; reveals and closing then
// need frames or seconds to pass. Closing ends in closeCallback, which the tests count.
class ScoreBadgePopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        texts.write(testsupport::kLanguageFile, "02435=Needs %d\n02439=All won\n02440=Badges\n");
        files->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        PlatformUtils::set64AccoutId("42");
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        MAreaGroupDao::destroyInstance();
        MAreaGroupBadgeDao::destroyInstance();
        TQuestGroupBadgeStatusDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    template <class T> T* load(const char* layout) {
        auto* part = dynamic_cast<T*>(PartsBase::loadUI(layout));
        return part;
    }
    // Status 0 is a badge not earned, 1 one newly earned and still to be revealed, 2 one already
    // held.
    static QuestBadgeRewardDto reward(int badgeId, int status) {
        QuestBadgeRewardDto r;
        r.badgeId = badgeId;
        r.status = status;
        r.objectType = 2;
        r.objectId = 1;
        r.count = 1500;
        return r;
    }
    static bool shown(PartsBase* p, const std::string& member) {
        engine::Node* n = p->getObject(member.c_str());
        return n && n->isVisible();
    }
    testsupport::TempDir texts{"badge-texts"};
};

TEST_F(ScoreBadgePopupsTest, RowsFollowTheStatusesAndEarnedBadgesAreRevealedInTurn) {
    // Stands before the popup so that the cues of the reveals can be recorded.
    SoundCues cues({{1, "13013", 500, false, 1, 0}, {2, "13015", 500, false, 1, 0}});
    auto* popup = load<QuestScoreBadgePopup>(QuestScoreBadgePopup::kLayout);
    ASSERT_NE(popup, nullptr);
    // One badge of each status: the first is shown as won at once, the second waits for its
    // reveal, the third stays dark.
    popup->setDispData({reward(1, 2), reward(2, 1), reward(3, 0)}, 9);
    scene->addChild(popup, 0, QuestScoreBadgePopup::kChildTag);
    EXPECT_TRUE(shown(popup, "ico_bdg_crown_on1_1"));
    EXPECT_FALSE(shown(popup, "ico_bdg_crown_off1_1"));
    EXPECT_TRUE(shown(popup, "ico_clear1"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(shown(popup, "ico_bdg_crown_off3_" + std::to_string(k)));
        EXPECT_FALSE(shown(popup, "badge3_" + std::to_string(k)));
    }
    EXPECT_FALSE(shown(popup, "ico_clear3"));
    EXPECT_FALSE(shown(popup, "clear3"));
    // The count is grouped by thousands, and the unit comes from the same helper the game uses, so
    // the test does not fix its wording.
    EXPECT_EQ(popup->getText("item_num2"),
              "1,500" + PelmoraResourceUtil::getObjectUnit(GameObjectType::Item, 1, true));
    EXPECT_EQ(popup->getText("title"), "Badges");

    // Only badge 2 is queued: its two crowns one by one, then its clear mark.
    ASSERT_EQ(popup->animList.size(), 3u);
    EXPECT_EQ(popup->animList[0].node, popup->getObject("badge2_1"));
    EXPECT_EQ(popup->animList[1].node, popup->getObject("badge2_2"));
    EXPECT_EQ(popup->animList[2].node, popup->getObject("clear2"));
    EXPECT_EQ(popup->animList[2].kind, QuestScoreBadgePopup::kClearMark);
    EXPECT_FLOAT_EQ(popup->animList[0].delay, 0.f);
    EXPECT_FLOAT_EQ(popup->animList[1].delay, 0.2f);
    // Revealed at once, then 0.2 s apart.
    const char* order[] = {"badge2_1", "badge2_2", "clear2"};
    // Holds the first frame at which each part is seen, with -1 for not yet.
    std::vector<int> revealedAtFrame(3, -1);
    for (int f = 0; f < 30; ++f) {
        frames(1);
        for (int i = 0; i < 3; ++i)
            if (revealedAtFrame[i] < 0 && shown(popup, order[i])) revealedAtFrame[i] = f;
    }
    ASSERT_GE(revealedAtFrame[0], 0);
    EXPECT_LE(revealedAtFrame[0], 1);
    // Six frames make 0.2 s at the fixture's step, so the parts appear near frames 0, 6 and 12,
    // well inside the 30 frames run. One frame either way is allowed for rounding.
    EXPECT_NEAR(revealedAtFrame[1] - revealedAtFrame[0], 6, 1);
    EXPECT_NEAR(revealedAtFrame[2] - revealedAtFrame[1], 6, 1);
    EXPECT_EQ(popup->animIndex, 3);
    // One cue for each crown, then a different one for the clear mark.
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"13015", "13015", "13013"}));
}

TEST_F(ScoreBadgePopupsTest, NothingToRevealWhenAllWereHeldAndExtraRewardsAreIgnored) {
    auto* popup = load<QuestScoreBadgePopup>(QuestScoreBadgePopup::kLayout);
    ASSERT_NE(popup, nullptr);
    // The fourth reward has status 1 and would queue a reveal if it were not ignored, so the empty
    // list proves both points.
    popup->setDispData({reward(1, 2), reward(2, 2), reward(3, 2), reward(4, 1)}, 9);
    EXPECT_TRUE(popup->animList.empty());
    auto* empty = load<QuestScoreBadgePopup>(QuestScoreBadgePopup::kLayout);
    // No rewards is valid input and hides all three rows.
    empty->setDispData({}, 9);
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(shown(empty, "node_badge_title" + std::to_string(n)));
}

TEST_F(ScoreBadgePopupsTest, OkAndTheBackKeyRunTheEndAndCallTheOwner) {
    for (bool backKey : {false, true}) {
        auto* popup = load<QuestScoreBadgePopup>(QuestScoreBadgePopup::kLayout);
        ASSERT_NE(popup, nullptr);
        popup->setDispData({reward(1, 0)}, 9);
        int closes = 0;
        popup->closeCallback = [&](QuestScoreBadgePopup* p) {
            EXPECT_EQ(p, popup);
            ++closes;
        };
        scene->addChild(popup);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        EXPECT_FLOAT_EQ(popup->getPositionX(), win.width / 2);
        // The popup stands at the middle of the window, so half a width back puts the background
        // at the left edge: for a width of 640, 320 - 320 = 0.
        EXPECT_FLOAT_EQ(popup->getNodePositionX("background"), -win.width / 2);
        popup->btnEvent(popup->getObject("title"), 32); // not a button of its own
        seconds(0.5f);
        EXPECT_EQ(closes, 0);
        if (backKey)
            popup->keyBackClicked();
        else
            popup->btnEvent(popup->getObject("btn_ok"), 64);
        // The button goes off as soon as closing starts, before the owner is called.
        EXPECT_FALSE(popup->getBtnEnable("btn_ok"));
        seconds(0.1f);
        popup->keyBackClicked(); // a second press while it closes does nothing more
        // Long enough for a second end to finish too, had the extra press started one.
        seconds(1.0f);
        EXPECT_EQ(closes, 1) << (backKey ? "back key" : "OK");
        // The callback refers to locals of this pass, so the popup leaves the scene before they
        // go.
        popup->removeFromParent();
    }
}

TEST_F(ScoreBadgePopupsTest, AreaBadgeGaugeAndTexts) {
    MAreaGroup group;
    group.areaGroupId = 5;
    group.areaGroupName = "Lakeside";
    // The popup gets only ids, so the area name and the needed count must be stored before
    // setDispData() looks them up.
    MAreaGroupDao::updateEntity(group);
    MAreaGroupBadge badge;
    badge.areaGroupBadgeId = 11;
    badge.clearNeedCount = 6;
    MAreaGroupBadgeDao::updateEntity(badge);
    struct Case {
        int count, total;
        float scale;
        const char* gauge;
    };
    // 3 of 12 scales the bar to 3 / 12 = 0.25. A total of 0 cannot be divided by, so the bar is
    // empty while the text still shows "2/0".
    for (const Case& c : {Case{3, 12, 0.25f, "3/12"}, Case{2, 0, 0.f, "2/0"}}) {
        auto* popup = load<AreaScoreBadgePopup>(AreaScoreBadgePopup::kLayout);
        ASSERT_NE(popup, nullptr);
        AreaBagdeReward r;
        r.badgeId = 11;
        r.objectType = 2;
        r.objectId = 1;
        r.count = 1;
        popup->setDispData(r, 5, c.count, c.total);
        EXPECT_FLOAT_EQ(popup->getNodeScaleX("img_bar_gage"), c.scale);
        EXPECT_EQ(popup->getText("txt_gage"), c.gauge);
        EXPECT_EQ(popup->getText("title"), "Lakeside");
        EXPECT_EQ(popup->getText("needed_badge_info"), "Needs 6");
        int closes = 0;
        popup->closeCallback = [&](AreaScoreBadgePopup*) { ++closes; };
        scene->addChild(popup);
        popup->keyBackClicked();
        seconds(0.5f);
        EXPECT_EQ(closes, 1);
        popup->removeFromParent();
    }
}

TEST_F(ScoreBadgePopupsTest, RewardCellShowsTheCrownsOfItsRank) {
    TQuestGroupBadgeStatus held;
    // Must match the account set in SetUp(), or the stored status would not count as the player's.
    held.accountId = 42;
    held.questGroupBadgeId = 21;
    held.status = 2;
    TQuestGroupBadgeStatusDao::updateEntity(held);
    struct Case {
        int badgeId, index;
        bool held;
    };
    for (const Case& c : {Case{21, 2, true}, Case{22, 0, false}}) {
        auto* cell = load<ScoreAttackRewardCell>("ccbi/parts/quest/scoreAttack/ScoreAttackRewardCell");
        ASSERT_NE(cell, nullptr);
        // The reward's own status is 0 in both cases, so the clear mark can only come from the
        // stored record; badge 22 has none and stays unmarked.
        QuestBadgeRewardDto r = reward(c.badgeId, 0);
        r.objectType = 3; // no name for this kind
        cell->setDispData(r, c.index);
        // The index counts from zero and the crown members from one: index 2 shows crown_3 alone,
        // index 0 shows crown_1 alone.
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(shown(cell, "crown_" + std::to_string(g)), g == c.index + 1) << g;
        EXPECT_EQ(shown(cell, "ico_clear"), c.held);
        EXPECT_EQ(cell->getText("item_name"), "");
    }
}

} // namespace
