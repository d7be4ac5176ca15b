// A friend list row read from its layout: what it shows of the friend and his leader prince,
// and the info button that leaves for the friend's favourites once however quickly it is
// tapped twice.
#include "Classes/pelmora/parts/friend/FriendListCell.h"

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

// Keeps one friend row at a time in the running scene. The row is held by a plain pointer, so the
// tests use it only while it is a child of the scene.
class FriendListCellTest : public screenfixture::ScreenRequestTest {
protected:
    // The card data and the settings key are set through static calls and would outlive this
    // fixture, so both are put back for the next test. The row leaves the scene and a frame runs
    // before the card data is reset, so no displayed row is left relying on it.
    void TearDown() override {
        if (cell) cell->removeFromParent();
        frames(1);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        CNUserDefault::setIntegerForKey(PelmoraGlobalMenu::kSettingsKey, 0);
        ScreenRequestTest::TearDown();
    }
    // Stores a card as the leader prince under the given id. The attribute is fixed at 2, so only
    // the id and the rarity tell one test's leader from another's.
    static void leader(std::int64_t cardId, int rare) {
        MCard m;
        m.cardId = cardId;
        m.attr = 2;
        m.rare = rare;
        MCardDao::updateEntity(m);
    }
    // Replaces the previous row with a fresh one filled from data, so nothing set for one case
    // carries over to the next. Returns nullptr when the layout does not yield a FriendListCell,
    // and callers must assert on that before they touch the member. One frame runs before the row
    // is handed back.
    FriendListCell* show(const FriendData& data) {
        if (cell) cell->removeFromParent();
        cell = dynamic_cast<FriendListCell*>(PartsBase::loadUI(FriendListCell::kLayout));
        if (!cell) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(cell);
        cell->setDispData(data);
        frames(1);
        return cell;
    }
    // Filters the given names down to the visible ones and keeps their order. Expected lists
    // therefore have to follow the order of the call: "node_Relieve" comes before
    // "node_support_detail", or the comparison fails even though the right groups are shown.
    std::vector<std::string> shown(std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* name : names)
            if (cell->getNodeVisible(name)) out.push_back(name);
        return out;
    }
    FriendListCell* cell = nullptr;
};

TEST_F(FriendListCellTest, TheRowShowsTheLeadersMarksAndTheGroupsOfTheFriendsStatus) {
    leader(10001, 5);
    struct Case {
        const char* what;
        // 10001 is the card stored above. 99 is stored nowhere in this test, so it stands for a
        // leader that the master data does not know.
        std::int64_t cardId;
        bool limitBreak;
        int dearness;
        int status;
        // Written under PelmoraGlobalMenu::kSettingsKey. Of the statuses tried with 1, the friend
        // gains "node_Relieve" while the settings entry does not.
        int settingsKey;
        std::vector<std::string> marks; // shown, of the pattern in use
        std::vector<std::string> groups;
    };
    // The two friend cases differ in the key alone, so the extra group can only come from it. The
    // received request is the case that loses "node_motion" but keeps "node_check".
    const Case cases[] = {
        {"no leader in the master data",
         99,
         false,
         0,
         FriendData::FRIEND_TYPE_NONE,
         0,
         {},
         {"node_check", "node_motion"}},
        {"rarity 5",
         10001,
         false,
         1,
         FriendData::FRIEND_TYPE_NONE,
         0,
         {"img_rare1", "img_rare2", "img_rare3", "img_rare4", "img_rare5"},
         {"node_check", "node_motion"}},
        {"rarity 5 past its limit",
         10001,
         true,
         0,
         FriendData::FRIEND_TYPE_RECEIVED,
         0,
         {"img_limit_break_rare1", "img_limit_break_rare2", "img_limit_break_rare3", "img_limit_break_rare4",
          "img_limit_break_rare5"},
         {"node_check"}},
        {"a friend, the key off",
         10001,
         false,
         0,
         FriendData::FRIEND_TYPE_FRIEND,
         0,
         {"img_rare1", "img_rare2", "img_rare3", "img_rare4", "img_rare5"},
         {"node_support_detail"}},
        {"a friend, the key on",
         10001,
         false,
         0,
         FriendData::FRIEND_TYPE_FRIEND,
         1,
         {"img_rare1", "img_rare2", "img_rare3", "img_rare4", "img_rare5"},
         {"node_Relieve", "node_support_detail"}},
        {"the settings entry",
         10001,
         false,
         0,
         FriendData::FRIEND_TYPE_SETTING,
         1,
         {"img_rare1", "img_rare2", "img_rare3", "img_rare4", "img_rare5"},
         {"node_motion", "node_support_detail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is written before the row is loaded and filled, so the row sees this case's
        // value whichever of the two steps reads it.
        CNUserDefault::setIntegerForKey(PelmoraGlobalMenu::kSettingsKey, c.settingsKey);
        FriendData data;
        data.accountId = 100002;
        data.card.cardId = c.cardId;
        data.isLeaderLimitBreakMax = c.limitBreak;
        data.dearnessLevel = c.dearness;
        data.friendType = c.status;
        ASSERT_NE(show(data), nullptr);
        // An unknown leader leaves nothing to describe: both the attribute image and the info
        // button must be hidden.
        const bool known = c.cardId == 10001;
        EXPECT_EQ(cell->getNodeVisible("img_attr"), known);
        EXPECT_EQ(cell->getNodeVisible("btn_info"), known);
        // Exactly one of the two rarity groups is visible, and the flag alone decides which. The
        // unknown leader still shows "node_rare", only with no mark lit inside it.
        EXPECT_EQ(cell->getNodeVisible("node_limit_break_rare"), c.limitBreak);
        EXPECT_EQ(cell->getNodeVisible("node_rare"), !c.limitBreak);
        // The other pattern's marks lie in its hidden group as the layout has them.
        const char* pattern = c.limitBreak ? "img_limit_break_rare" : "img_rare";
        std::vector<std::string> marks;
        // Counts past the rarity on purpose. With rarity 5 the marks 1 to 5 are collected, and 6
        // and 7 must stay out, so a mark left on by the layout would make the list too long.
        for (int k = 1; k <= 7; ++k)
            if (cell->getNodeVisible(pattern + std::to_string(k)))
                marks.push_back(pattern + std::to_string(k));
        EXPECT_EQ(marks, c.marks);
        // Level 0 hides the label altogether instead of printing "0"; level 1 shows it with the
        // text "1".
        EXPECT_EQ(cell->getNodeVisible("_dearnessLevelLabel"), c.dearness > 0);
        if (c.dearness > 0) {
            EXPECT_EQ(cell->getText("_dearnessLevelLabel"), std::to_string(c.dearness));
        }
        EXPECT_EQ(shown({"node_check", "node_motion", "node_Relieve", "node_support_detail"}), c.groups);
    }
}

// Two quick taps on the info button: one change to the friend's favourites, told he is a
// friend exactly when the row says so.
TEST_F(FriendListCellTest, TwoQuickTapsOnTheInfoButtonLeaveOnce) {
    leader(10001, 3);
    for (int status : {FriendData::FRIEND_TYPE_FRIEND, FriendData::FRIEND_TYPE_RECEIVED}) {
        SCOPED_TRACE(status);
        // Both statuses run against the same manager. Without clearing, the second pass would
        // compare two recorded changes with one, and parameters[0] would still be the first
        // pass's.
        manager->types.clear();
        manager->parameters.clear();
        FriendData data;
        data.accountId = 100002;
        data.card.cardId = 10001;
        data.friendType = status;
        ASSERT_NE(show(data), nullptr);
        int told = 0;
        // Counts how often the owner is told. The callback goes on the new row made by show(),
        // since one set on the previous row would not carry over.
        cell->setCallbackInfo([&told](FriendListCell*) { ++told; });
        auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_info"));
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        // The middle of the button in its own coordinates, turned into a world point because the
        // tap is given as a position and not as a node. The touch thus goes through the real input
        // path instead of calling the handler directly.
        const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(at.x, at.y);
        // A single frame separates the taps, so the row has to refuse the second one almost at
        // once. The five frames afterwards give a second scene change time to be recorded if one
        // was wrongly requested.
        frames(1);
        engine::input::tap(at.x, at.y);
        frames(5);
        EXPECT_EQ(told, 1);
        // Comparing the whole list checks the target and the count together: a second change would
        // give two entries and fail. It also guards the access to parameters[0] below.
        ASSERT_EQ(manager->types, std::vector<int>{SCENE_OTHER_FAVORITE_PRINCE});
        auto* parameter = dynamic_cast<OtherFavoritePrinceLayerParameter*>(manager->parameters[0].get());
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->accountId, 100002);
        EXPECT_EQ(parameter->dispType, 0);
        // True in the pass for a friend and false in the pass for a received request, so a
        // constant value could not satisfy both.
        EXPECT_EQ(parameter->isFriend, status == FriendData::FRIEND_TYPE_FRIEND);
        EXPECT_FALSE(parameter->isGuildMember);
    }
}

// The mail row's delete button answers a release, inside or outside it, and nothing else: a
// touch that only goes down or drags deletes no address.
TEST_F(FriendListCellTest, AMailRowDeletesOnAReleaseOnly) {
    // Each event is sent alone to a new item: 1, 2, 4 and 8 must leave the count at 0, and either
    // release must bring it to 1.
    const struct {
        unsigned int event;
        int deletes;
    } cases[] = {
        {1, 0}, {2, 0}, {4, 0}, {8, 0}, {PartsBase::kTouchUpInside, 1}, {PartsBase::kTouchUpOutside, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The item is never added to a parent, so this reference is what holds it during the case.
        engine::RefPtr<FriendMailListItem> item(FriendMailListItem::create());
        int deletes = 0;
        item->setCallbackOnDel([&deletes](FriendMailListItem*) { ++deletes; });
        item->btnEvent(engine::ControlButton::create(), c.event);
        // A release without a sender must be ignored. The count is compared after both calls, so
        // in the two release cases it has to stay at 1 and not reach 2.
        item->btnEvent(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(deletes, c.deletes);
    }
}

} // namespace
