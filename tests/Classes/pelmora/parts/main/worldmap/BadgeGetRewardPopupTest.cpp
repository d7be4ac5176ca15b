// A country's badge popup from its layout: the gauge and complete mark from the counts, the
// three reward places filled from the world's list in order with other countries' badges
// left out, and a reward shown openly once obtained or revealed.
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace {

// Loads the popup from its layout into a live scene, feeds it a country's counts and rewards
// through setDispData, and reads the outcome back from the layout's named nodes. Badge, quest
// group and status rows go straight into the static DAOs, so a test stores its rows before it
// calls setDispData. Status rows carry the account that SetUp makes current, and TearDown drops
// the DAOs so that no row reaches the next test.
constexpr std::int64_t kAccount = 100001;

class BadgeGetRewardPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // Without the variable the resources are looked for under the working directory.
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({src + "/resources/"});
        // Has to come before createPopup: the layout reader can build a custom node class only
        // once it has a loader for it.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        popup = BadgeGetRewardPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        MAreaGroupBadgeDao::destroyInstance();
        TAreaGroupBadgeStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        PlatformUtils::set64AccoutId("");
    }
    // clearNeedCount just repeats the id. A revealGroupId left at 0 gives the badge no quest group
    // that could reveal it.
    static void badge(int id, std::int64_t areaGroupId, std::int64_t revealGroupId = 0) {
        MAreaGroupBadge b;
        b.areaGroupBadgeId = id;
        b.areaGroupId = areaGroupId;
        b.clearNeedCount = id;
        b.showRewardQuestGroupId = revealGroupId;
        MAreaGroupBadgeDao::updateEntity(b);
    }
    // No country is set here, so the popup has to find it through the badge row that badgeId
    // names.
    static ConfigWorld::BadgeRewardInfo reward(int badgeId) {
        ConfigWorld::BadgeRewardInfo info;
        info.badgeId = badgeId;
        info.objectType = 3;
        info.count = 10;
        return info;
    }
    // Places count from 0 but the layout's names from 1, so place 2 reads node_reward3. Gives null
    // when the holder is missing or empty, or when its first child is of another class.
    BadgeGetRewardCell* cellAt(int place) const {
        engine::Node* holder = members().node("node_reward" + std::to_string(place + 1));
        if (!holder || holder->getChildren().empty()) return nullptr;
        return dynamic_cast<BadgeGetRewardCell*>(holder->getChildren().front());
    }
    testsupport::LayoutMemberNodes members() const {
        return testsupport::LayoutMemberNodes(popup, BadgeGetRewardPopup::kLayout);
    }
    std::vector<std::string> oldSearchPaths;
    BadgeGetRewardPopup* popup = nullptr;
};

// Each press sounds, but only the first tells the owner: a second would close it twice.
TEST_F(BadgeGetRewardPopupTest, CancelPressedTwiceTellsTheOwnerOnce) {
    SoundCues sound;
    int cancelled = 0;
    popup->setCallbackOnCancel([&cancelled](BadgeGetRewardPopup*) { ++cancelled; });
    popup->onClickedCancelButton(nullptr, 0);
    popup->onClickedCancelButton(nullptr, 0);
    EXPECT_EQ(sound.started(), (std::vector<std::string>{"11002", "11002"}));
    EXPECT_EQ(cancelled, 1);
}

TEST_F(BadgeGetRewardPopupTest, TheGaugeFollowsTheCounts) {
    // Only equal counts are complete: 3/3 swaps the text for the complete mark, while 5/3 keeps
    // its text and has its bar held at 1.0 instead of 1.67. 1/4 gives a bar of 0.25.
    struct Case {
        int own, total;
        bool textShown, complete;
        float bar;
    } cases[] = {{3, 3, false, true, 1.0f}, {5, 3, true, false, 1.0f}, {1, 4, true, false, 0.25f}};
    // One popup takes all the cases in turn, so setDispData must also undo the last one: the
    // complete mark of 3/3 has to be gone again at 5/3.
    for (const Case& c : cases) {
        AreaGroupStatusData status;
        status.areaGroupId = 9;
        status.ownBadgeCount = c.own;
        status.totalBadgeCount = c.total;
        popup->setDispData(status, {});
        const testsupport::LayoutMemberNodes m = members();
        ASSERT_NE(m.label("txt_gage"), nullptr);
        // The text is filled in even when it is hidden, so 3/3 still reads "3/3".
        EXPECT_EQ(m.text("txt_gage"), std::to_string(c.own) + "/" + std::to_string(c.total));
        EXPECT_EQ(m.shown("txt_gage"), c.textShown) << c.own << "/" << c.total;
        EXPECT_EQ(m.shown("node_complete"), c.complete) << c.own << "/" << c.total;
        ASSERT_NE(dynamic_cast<engine::Scale9Sprite*>(m.node("img_bar_gage")), nullptr);
        EXPECT_FLOAT_EQ(m.node("img_bar_gage")->getScaleX(), c.bar);
    }
}

TEST_F(BadgeGetRewardPopupTest, RewardsOfTheCountryFillThePlacesOpenlyOnceObtainedOrRevealed) {
    badge(1, 9);      // obtained
    badge(2, 8);      // another country
    badge(3, 9, 700); // revealed by its cleared quest group
    badge(4, 8);
    badge(5, 9, 701); // neither: kept secret
    TAreaGroupBadgeStatus obtained;
    obtained.accountId = kAccount;
    obtained.areaGroupBadgeId = 1;
    obtained.status = 2;
    TAreaGroupBadgeStatusDao::updateEntity(obtained);
    // Both groups get a master row but only 700 gets a status row below, so badges 3 and 5 differ
    // by the player's progress and not by whether the group exists.
    for (std::int64_t g : {700, 701}) {
        MQuestGroup group;
        group.questGroupId = g;
        MQuestGroupDao::updateEntity(group);
    }
    TQuestGroupStatus cleared;
    cleared.accountId = kAccount;
    cleared.questGroupId = 700;
    cleared.playStatus = 2;
    TQuestGroupStatusDao::updateEntity(cleared);

    AreaGroupStatusData status;
    status.areaGroupId = 9;
    // Badges 2 and 4 belong to country 8 and leave no gap: badges 1, 3 and 5 land in places 0, 1
    // and 2.
    popup->setDispData(status, {reward(1), reward(2), reward(3), reward(4), reward(5)});
    // Badge 1 is open with the obtained mark, badge 3 is open without it, and badge 5 shows the
    // secret picture in place of its item.
    struct Expect {
        bool got, hidden;
    } expected[] = {{true, false}, {false, false}, {false, true}};
    for (int place = 0; place < 3; ++place) {
        BadgeGetRewardCell* cell = cellAt(place);
        ASSERT_NE(cell, nullptr) << place;
        EXPECT_EQ(cell->getObject("get_img")->isVisible(), expected[place].got) << place;
        EXPECT_EQ(cell->getObject("hidden_img")->isVisible(), expected[place].hidden) << place;
        EXPECT_EQ(cell->getObject("item")->isVisible(), !expected[place].hidden) << place;
    }
    // The name text is set even on the place whose item stays hidden.
    EXPECT_EQ(cellAt(2)->getText("item_name"), "Badge reward");
}

} // namespace
