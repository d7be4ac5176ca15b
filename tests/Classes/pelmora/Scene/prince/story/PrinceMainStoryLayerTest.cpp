// The main story part tabs and the side story list: which roots land on which tab, a tab's
// table made on first display with its offset kept, and where a row leads.
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Ids = std::vector<std::int64_t>;

// Fixture for a story screen whose scene changes are recorded, not carried out. Each test fills
// the quest tables first, then calls open, then looks at nodes, tables and the recorded scene
// types.
class PrinceMainStoryLayerTest : public screenrecord::RecordedScreenTest<PrinceMainDetailLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // Clearing at both ends keeps one test's roots and groups out of the next one's lists.
        clearTables();
    }
    void TearDown() override {
        // The screen leaves the scene before the base fixture is torn down and before the tables
        // are emptied. A test that removes the layer itself must null the pointer, or it would be
        // removed twice.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        clearTables();
    }
    static void clearTables() {
        MQuestRootDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        // The config singleton holds the story lists built from the tables, so it has to go along
        // with them. Otherwise the next test could read a list made from the old rows.
        ConfigPrinceStory::destroyInstance();
    }
    static void root(std::int64_t id, int partNo) {
        MQuestRoot r;
        r.questRootId = id;
        r.partNo = partNo;
        // The sequence number follows the id, so roots made in id order are in sequence order too.
        r.seqNo = static_cast<int>(id);
        r.questRootName = "Root" + std::to_string(id);
        MQuestRootDao::updateEntity(r);
    }
    static void group(std::int64_t id, std::int64_t rootId) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questRootId = rootId;
        g.questRootSeqNo = 1;
        MQuestGroupDao::updateEntity(g);
    }
    // Roots 2.. on the parts given, one chapter each.
    static void roots(const std::vector<int>& parts) {
        // Index i gives root i + 2 and chapter i * 10 + 20. For parts {2, 1} that is root 2 on
        // part 2 with chapter 20, and root 3 on part 1 with chapter 30.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            root(static_cast<std::int64_t>(i) + 2, parts[i]);
            group(static_cast<std::int64_t>(i) * 10 + 20, static_cast<std::int64_t>(i) + 2);
        }
    }
    // Reduces each entry to the root of its first chapter, which is enough to compare tabs. An
    // entry must hold at least one chapter, since front() on an empty one is undefined.
    static Ids rootsOf(const std::vector<PrinceMainStoryLayer::Entry>& list) {
        Ids out;
        for (const auto& entry : list)
            out.push_back(entry.front().questRootId);
        return out;
    }
    // Leaves the screen in the member layer. It returns nothing because a fatal gtest assertion
    // can only stand in a void function.
    void open(int sceneType, int dispType = -1) {
        layer = dynamic_cast<PrinceMainStoryLayer*>(PartsBase::loadUI(PrinceMainStoryLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        // Scene type and parameter are given before the layer joins the scene, so they are in
        // place when it is first shown.
        layer->setSceneType(sceneType);
        PrinceMainStoryLayerParameter parameter;
        parameter.dispType = dispType;
        // A negative dispType means no parameter is passed at all, as for the side and area lists,
        // which have no tabs to choose.
        if (dispType >= 0) layer->setSceneParameter(&parameter);
        addToScene(layer);
        frames(2);
    }
    // False covers both a hidden node and a name the layout doesn't have, so a mistyped name
    // passes an EXPECT_FALSE unnoticed.
    bool shown(const char* name) {
        engine::Node* node = layer->getObject(name);
        return node && node->isVisible();
    }

    PrinceMainStoryLayer* layer = nullptr;
};

TEST_F(PrinceMainStoryLayerTest, RootsGoToTheTabOfTheirPartInListOrderAndOtherPartsAreLeftOut) {
    // Roots 2 to 7 are made. Root 4 on part 4 and root 7 on part 0 match none of the three tabs
    // and drop out, while roots 2 and 6 share part 2 and keep their order.
    roots({2, 1, 4, 3, 2, 0});
    ConfigPrinceStory::getInstance()->createMainStoryData();
    auto tabs = testsupport::TestAccess::sortMainStoryByPartOf<PrinceMainStoryLayer>(
        ConfigPrinceStory::getInstance()->getMQuestGroupListMain());
    EXPECT_EQ(rootsOf(tabs[0]), (Ids{3}));
    EXPECT_EQ(rootsOf(tabs[1]), (Ids{2, 6}));
    EXPECT_EQ(rootsOf(tabs[2]), (Ids{5}));
}

TEST_F(PrinceMainStoryLayerTest, TheTabGivenOpensFirstAndTheOthersGetTheirTableWhenFirstChosen) {
    roots({1, 2, 3});
    // The tab value counts from zero, so 2 opens part three.
    open(SCENE_PRINCE_MAIN_STORY, 2);
    EXPECT_EQ(layer->getDispType(), PrinceMainStoryLayer::PART_THREE);
    EXPECT_TRUE(shown("node_part_three"));
    EXPECT_FALSE(shown("node_part_one"));
    // A null table means the tab has never been shown. One that was shown and left keeps its
    // table, merely hidden, as part three does further down.
    EXPECT_EQ(layer->getTableView(PrinceMainStoryLayer::PART_ONE), nullptr);
    EXPECT_EQ(layer->getTableView(PrinceMainStoryLayer::PART_TWO), nullptr);
    ASSERT_NE(layer->getTableView(PrinceMainStoryLayer::PART_THREE), nullptr);
    EXPECT_FALSE(shown("node_story_empty_info"));

    layer->tabClickedAction(PrinceMainStoryLayer::PART_TWO);
    ASSERT_NE(layer->getTableView(PrinceMainStoryLayer::PART_TWO), nullptr);
    EXPECT_TRUE(layer->getTableView(PrinceMainStoryLayer::PART_TWO)->isVisible());
    EXPECT_FALSE(layer->getTableView(PrinceMainStoryLayer::PART_THREE)->isVisible());
    EXPECT_TRUE(shown("node_part_two"));
    EXPECT_EQ(layer->getTableView(PrinceMainStoryLayer::PART_ONE), nullptr);
    // The bars run out from the chosen tab's edges.
    engine::Node* tab = layer->getObject("img_tab_2");
    // Each bar starts half a tab width from the tab's position: with a tab at 200 that is 100
    // wide, the right bar sits at 250 and the left one at 150.
    EXPECT_FLOAT_EQ(layer->getObject("_barRight")->getPositionX(),
                    tab->getPositionX() + tab->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(layer->getObject("_barLeft")->getPositionX(),
                    tab->getPositionX() - tab->getContentSize().width / 2);

    // The tab already shown changes nothing.
    PelmoraTableView* before = layer->getTableView(PrinceMainStoryLayer::PART_TWO);
    // The same table pointer afterwards shows that choosing the current tab neither rebuilds the
    // table nor hides it.
    layer->tabClickedAction(PrinceMainStoryLayer::PART_TWO);
    EXPECT_EQ(layer->getTableView(PrinceMainStoryLayer::PART_TWO), before);
    EXPECT_TRUE(before->isVisible());
}

TEST_F(PrinceMainStoryLayerTest, ATabComesBackAtItsOffsetClampedIntoItsRange) {
    // Fourteen roots on part two make a list long enough to scroll. The one on part one gives a
    // second tab to switch to and back from.
    std::vector<int> parts(14, 2);
    parts.push_back(1);
    roots(parts);
    open(SCENE_PRINCE_MAIN_STORY, 1);
    PelmoraTableView* table = layer->getTableView(PrinceMainStoryLayer::PART_TWO);
    ASSERT_NE(table, nullptr);
    // Offsets run from this negative value up to 0. With a view 400 high and a container of 1000,
    // lowest is -600.
    const float lowest = table->getViewSize().height - table->getContainer()->getContentSize().height;
    // If the rows fitted, lowest would not be negative and the offsets tried below would no longer
    // lie inside and outside the range as intended.
    ASSERT_LT(lowest, 0) << "fourteen rows must overflow the view";

    // Halfway lies inside the range, so it must come back unchanged, with no clamping involved.
    table->setContentOffset(engine::Vec2(0, lowest / 2), false);
    layer->tabClickedAction(PrinceMainStoryLayer::PART_ONE);
    EXPECT_FALSE(table->isVisible());
    layer->tabClickedAction(PrinceMainStoryLayer::PART_TWO);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, lowest / 2);

    // Pulled past either end, it comes back at that end.
    for (float pulled : {lowest - 40, 30.0f}) {
        table->setContentOffset(engine::Vec2(0, pulled), false);
        layer->tabClickedAction(PrinceMainStoryLayer::PART_ONE);
        layer->tabClickedAction(PrinceMainStoryLayer::PART_TWO);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, pulled < 0 ? lowest : 0.0f) << pulled;
    }
}

TEST_F(PrinceMainStoryLayerTest, AMainRowOpensItsChapterListOnceWithThePartAndTab) {
    // Root 2 goes to part one, roots 3 and 4 to part two, so row 1 of the opened tab is root 4.
    roots({1, 2, 2});
    open(SCENE_PRINCE_MAIN_STORY, 1);
    EXPECT_EQ(rootsOf(testsupport::TestAccess::storyListsOf(*layer)[PrinceMainStoryLayer::PART_TWO]),
              (Ids{3, 4}));
    ASSERT_TRUE(layer->openRow(1));
    // Row 0 exists, so the refusal comes from the row already opened: a second tap must not ask
    // for another scene.
    EXPECT_FALSE(layer->openRow(0));
    frames(1);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_MAIN_DETAIL}));
    // The part number counts from one and the tab from zero, hence 2 beside 1 for the same tab.
    EXPECT_EQ(manager->last.partNo, 2);
    EXPECT_EQ(manager->last.dispType, 1);
    // The chosen root isn't passed in the parameter. The row travels through the config's data
    // index, checked below.
    EXPECT_EQ(manager->last.questRootId, 0);
    EXPECT_EQ(manager->last.returnSceneType, SCENE_LAST);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getDataindex(), 1);
}

// The first row lies under the tabs, not beneath them: a finger on its centre opens the row,
// on every kind of list this screen shows.
TEST_F(PrinceMainStoryLayerTest, AFingerOnTheFirstRowsCentreOpensTheRowNotATab) {
    // The area group is put in up front so both rounds of the loop share the same tables: the main
    // list shows the two roots, the area list this one group.
    MQuestGroup area;
    area.questGroupId = 500;
    area.questGroupType = 12;
    area.areaId = 7;
    MQuestGroupDao::updateEntity(area);
    roots({1, 1});
    struct Case {
        int sceneType;
        int opens;
    };
    for (const Case& c : {Case{SCENE_PRINCE_MAIN_STORY, SCENE_PRINCE_MAIN_DETAIL},
                          Case{SCENE_PRINCE_AREA_STORY, SCENE_PRINCE_GENERAL_STORY_LIST}}) {
        // Each round starts with a fresh config and an empty scene record, so the second can't
        // pass on what the first left behind.
        ConfigPrinceStory::destroyInstance();
        manager->types.clear();
        open(c.sceneType, c.sceneType == SCENE_PRINCE_MAIN_STORY ? 0 : -1);
        frames(30); // the rows slide in
        // The area list has no tabs but keeps its table in the part one slot, so one lookup serves
        // both cases.
        PelmoraTableView* table = layer->getTableView(PrinceMainStoryLayer::PART_ONE);
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        engine::Node* item = cell->getChildByTag(100);
        ASSERT_NE(item, nullptr);
        // The centre is worked out in the item's own space and then turned into world space, which
        // takes in the scroll offset and every parent's position.
        const engine::Vec2 centre = item->convertToWorldSpace(
            engine::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
        engine::Touch touch;
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        // A tap is a press and a release at the same point. Both go through the real dispatcher,
        // so whichever node lies on top there gets the touch, which calling openRow directly would
        // not show.
        for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
            touch.setTouchInfo(0, centre);
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
            frames(1);
        }
        EXPECT_EQ(layer->getDispType(), PrinceMainStoryLayer::PART_ONE) << c.sceneType;
        EXPECT_EQ(manager->types, (std::vector<int>{c.opens})) << c.sceneType;
        EXPECT_EQ(ConfigPrinceStory::getInstance()->getDataindex(), 0) << c.sceneType;
        layer->removeFromParent();
        // The pointer is cleared because the next round opens a new layer and TearDown removes
        // whatever is still set.
        layer = nullptr;
    }
}

TEST_F(PrinceMainStoryLayerTest, SideStoriesHaveNoTabsAndAnEmptyListSaysSo) {
    // A main story root exists, yet the side list stays empty: the two lists don't share their
    // rows.
    roots({1});
    open(SCENE_PRINCE_SIDE_STORY);
    EXPECT_TRUE(shown("node_story_empty_info"));
    for (const char* name : {"img_filter", "node_part_one", "node_tab_name", "_barLeft", "_barRight",
                             "img_tab_1", "img_tab_2", "img_tab_3"})
        EXPECT_FALSE(shown(name)) << name;
    ASSERT_TRUE(layer->openRow(0));
    frames(1);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_SIDE_DETAIL}));
}

TEST_F(PrinceMainStoryLayerTest, AreaStoriesListTheAreaGroupsAndARowOpensTheGeneralList) {
    // An area group (type 12) is listed; a main-story group is not.
    MQuestGroup area;
    area.questGroupId = 500;
    area.questGroupType = 12;
    area.areaId = 7;
    MQuestGroupDao::updateEntity(area);
    roots({1});
    open(SCENE_PRINCE_AREA_STORY);
    EXPECT_FALSE(shown("node_story_empty_info"));
    for (const char* name : {"img_filter", "node_part_one", "node_tab_name", "_barLeft", "_barRight"})
        EXPECT_FALSE(shown(name)) << name;
    ASSERT_TRUE(layer->openRow(0));
    // Row 1 is past the single area group, and row 0 has already been opened, so no second scene
    // may be recorded.
    EXPECT_FALSE(layer->openRow(1));
    frames(1);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_GENERAL_STORY_LIST}));
}

} // namespace
