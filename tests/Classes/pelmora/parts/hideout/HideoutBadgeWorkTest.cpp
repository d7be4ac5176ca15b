// The hideout's badges from the last reply and the local flags, and the walk's play limit.
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Runs the badge updates on a single badge and reads back its visibility and label. Their input
// comes from the reply store, the saved local values and the DAO rows, which the tests set
// directly. These outlive a single test, so the gift flag is cleared on both sides of each test,
// and the story test removes its own list and rows at the end. The walk's play limit is asked of
// HideoutWork directly, without a badge.
class HideoutBadgeWorkTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The resource path has to be known before the badge is created from its layout file.
        // Without the environment variable the current directory is taken as the source root.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        badge = LabeledAttensionBadge::createFromFile();
        ASSERT_NE(badge, nullptr);
        scene->addChild(badge);
        HideoutWork::saveNewGiftReceivedFlag(false);
    }
    void TearDown() override {
        HideoutWork::saveNewGiftReceivedFlag(false);
        // Two of the tests set an account id through PlatformUtils, and this keeps it from
        // reaching the next test.
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
    std::string label() const { return testsupport::TestAccess::badgeTextOf(badge, "?"); }
    LabeledAttensionBadge* badge = nullptr; // owned by the scene
};

TEST_F(HideoutBadgeWorkTest, TheGiftBadgeCountsWholeBonusesOrSaysNew) {
    // The count is the whole part of numerator over denominator: 7/3 gives 2, and 2/3 gives 0,
    // which hides the badge but still writes "0". A new gift wins over the count. A denominator of
    // 0 must not be divided by, and shows "0". 300/1 is over the two-digit limit and becomes
    // "99+".
    const struct {
        bool newGift;
        int numerator, denominator;
        bool visible;
        const char* text;
    } cases[] = {
        {true, 0, 3, true, "N"},  {false, 7, 3, true, "2"},     {false, 2, 3, false, "0"},
        {false, 5, 0, true, "0"}, {false, 300, 1, true, "99+"},
    };
    auto* store = HideoutApiResponseManager::getInstance();
    for (const auto& c : cases) {
        // All three inputs are set for every row, so nothing carries over from the row before.
        HideoutWork::saveNewGiftReceivedFlag(c.newGift);
        store->presentBonusNumerator = c.numerator;
        store->presentBonusDenominator = c.denominator;
        HideoutBadgeWork::updateGiftBadgeView(badge);
        EXPECT_EQ(badge->isVisible(), c.visible) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(label(), c.text) << c.numerator << "/" << c.denominator;
    }
}

TEST_F(HideoutBadgeWorkTest, FlagBadgesFollowTheReply) {
    auto* store = HideoutApiResponseManager::getInstance();
    store->dateBonusFlg = true;
    store->dateTodayFlg = true;
    HideoutBadgeWork::updateDateBadgeView(badge);
    EXPECT_FALSE(badge->isVisible()); // a date already today
    EXPECT_EQ(label(), "N");
    // Only this flag changes, so it alone decides between hidden and shown while the bonus flag
    // stays set.
    store->dateTodayFlg = false;
    HideoutBadgeWork::updateDateBadgeView(badge);
    EXPECT_TRUE(badge->isVisible());

    store->hideoutQuestFlg = false;
    // The badge is still visible from the date check, so the update has to hide it actively. The
    // next one then has to show it again.
    HideoutBadgeWork::updateTakeWalkBadgeView(badge);
    EXPECT_FALSE(badge->isVisible());
    store->dearnessPointSendFlg = true;
    HideoutBadgeWork::updateGiveDreamBadgeView(badge);
    EXPECT_TRUE(badge->isVisible());

    // Every update must accept a null badge and return. There is no result to compare, so the
    // check is that the calls come back.
    for (auto update :
         {&HideoutBadgeWork::updateGiftBadgeView, &HideoutBadgeWork::updateDateBadgeView,
          &HideoutBadgeWork::updateTakeWalkBadgeView, &HideoutBadgeWork::updateGiveDreamBadgeView,
          &HideoutBadgeWork::updateMenuBadgeView, &HideoutBadgeWork::updateStoryBadgeView})
        update(nullptr);
}

TEST_F(HideoutBadgeWorkTest, TheWalkIsPlayableWithinItsLimitOnly) {
    // The same account as in the status row below, where it is a number instead of a text.
    PlatformUtils::set64AccoutId("100001");
    EXPECT_FALSE(HideoutWork::isPlayableTakeWalkQuest()); // no limit row
    MQuestPlayLimitCount limit;
    // The limit row and the status row are tied together by this id, 0 in both.
    limit.questPlayLimitCountId = 0;
    limit.playLimitCount = 2;
    MQuestPlayLimitCountDao::updateEntity(limit);
    EXPECT_TRUE(HideoutWork::isPlayableTakeWalkQuest()); // never walked
    TQuestLimitStatus status;
    status.accountId = 100001;
    status.questPlayLimitCountId = 0;
    status.questPlayCount = 1;
    TQuestLimitStatusDao::updateEntity(status);
    EXPECT_TRUE(HideoutWork::isPlayableTakeWalkQuest());
    // Two plays against a limit of 2: the walk is playable only while the count is below the
    // limit, not when it is equal.
    status.questPlayCount = 2;
    TQuestLimitStatusDao::updateEntity(status);
    EXPECT_FALSE(HideoutWork::isPlayableTakeWalkQuest());
}

// The story badge: the count of unread released stories, 99 at most; with none, "N" when the
// opened stories differ from those stored; with neither it hides and keeps its label. The menu
// badge shows for either.
TEST_F(HideoutBadgeWorkTest, TheStoryBadgeCountsUnreadStoriesOrSaysNewList) {
    PlatformUtils::set64AccoutId("100001");
    const char* const listKey = "pelmora:hideout:story_list";
    struct Case {
        const char* name;
        int unread;       // opened, released, unread stories
        const char* list; // the stored story list; null: none stored
        bool shown;
        const char* label;
    };
    // With no story rows nothing is opened, so a stored "7" differs and gives "N". A list that was
    // never stored does not count as a difference, and the badge stays hidden.
    const Case cases[] = {
        {"120 unread", 120, nullptr, true, "99+"},
        {"none unread, another list stored", 0, "7", true, "N"},
        {"none unread, nothing stored", 0, nullptr, false, "keep"},
        {"none unread, the same list stored", 0, "", false, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rows of the case before. Otherwise the 120 stories of the first case would
        // still count as unread in the later ones.
        MDearnessStoryRewardDao::getInstance()->resetEntities(nullptr, false, false);
        for (int i = 1; i <= c.unread; ++i) {
            MDearnessStoryReward row;
            row.dearnessStoryRewardId = i;
            row.storyId = 5000 + i;
            // A date long past makes the story released, and no read record is written for it, so
            // each row adds one to the unread count.
            row.openDate = "2000-01-01 00:00:00";
            MDearnessStoryRewardDao::updateEntity(row);
        }
        auto* store = engine::UserDefault::getInstance();
        if (c.list)
            store->setStringForKey(listKey, c.list);
        else
            store->deleteValueForKey(listKey);
        // Starts from the opposite of the expected visibility, so an update that does nothing
        // fails in every case.
        badge->setVisible(!c.shown);
        // A marker text that no update writes: finding it afterwards shows that the label was left
        // alone.
        badge->setLabelText("keep");
        HideoutBadgeWork::updateStoryBadgeView(badge);
        EXPECT_EQ(badge->isVisible(), c.shown);
        EXPECT_EQ(label(), c.label);
        // Turned round again, because the story update has just set the visibility that the menu
        // badge is expected to reach by itself.
        badge->setVisible(!c.shown);
        HideoutBadgeWork::updateMenuBadgeView(badge);
        EXPECT_EQ(badge->isVisible(), c.shown);
    }
    // The stored list and the story rows are shared with other tests, so both are removed once the
    // last case is done.
    engine::UserDefault::getInstance()->deleteValueForKey(listKey);
    MDearnessStoryRewardDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
