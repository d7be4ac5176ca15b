// The list of newly opened area stories from the app's layout: head and normal rows, the
// appearing princes, the selection toggled by taps, and the once-only OK and Cancel that
// both empty the opened list of the quest state.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryOpenListPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TestAccess.h"

namespace {

// Stands in for the app's scene manager. It notes each changeScene call and switches nothing, so
// the popup stays in the test scene and can still be examined after OK.
struct RecordingSceneManager : ISceneManager {
    std::vector<std::pair<int, int>> changes; // scene type, the quest list's before-scene id
    bool init() override { return true; }
    engine::Scene* nextScene() override { return nullptr; }
    engine::Scene* previousScene() override { return nullptr; }
    engine::Scene* runWithScene(int, SceneParameter*) override { return nullptr; }
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        // The manager owns the parameter it is given, so the unique_ptr frees it when the call
        // returns. Everything needed from it is copied into changes before that.
        std::unique_ptr<SceneParameter> owned(parameter);
        auto* list = dynamic_cast<QuestListLayerParameter*>(parameter);
        // A parameter that is null or of another kind is noted as -1, so a wrong parameter fails
        // the comparison instead of crashing.
        changes.emplace_back(type, list ? list->beforeSceneId : -1);
        return nullptr;
    }
    engine::Scene* pushScene(int, SceneParameter*) override { return nullptr; }
    void popScene() override {}
    engine::Scene* createScene(int, SceneParameter*) override { return nullptr; }
};

class AreaStoryOpenListPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // ConfigQuest is a singleton, so it is dropped here to keep a selected area or opened list
        // from an earlier test out of this one.
        ConfigQuest::destroyInstance();
        // Group 10 gets area 100 and group 20 gets area 200. A story names only its area; its
        // country is found through that area's group.
        for (long group : {10L, 20L}) {
            MAreaGroup g;
            g.areaGroupId = group;
            g.areaGroupDetail = "country " + std::to_string(group);
            MAreaGroupDao::updateEntity(g);
            MArea a;
            a.areaId = group * 10;
            a.areaGroupId = group;
            MAreaDao::updateEntity(a);
        }
        // These three are the only cards with a row, so any other id, such as 999 or 0, counts as
        // no card.
        for (long card : {501L, 502L, 503L}) {
            MCard c;
            c.cardId = card;
            MCardDao::updateEntity(c);
        }
        // The list starts filled, so finding it empty after OK or Cancel shows that the popup
        // emptied it.
        ConfigQuest::getInstance()->setOpenAreaStoryQuestGroupIdList({101, 102, 201});
        ApplicationManager::getInstance()->setSceneManager(&scenes);
    }
    // The application manager holds a plain pointer to the scenes member, so it is cleared first,
    // before the fixture and that member are destroyed.
    void TearDown() override {
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        CustomClassPartsFixture::TearDown();
        for (auto destroy :
             {&MQuestGroupDao::destroyInstance, &MAreaDao::destroyInstance, &MAreaGroupDao::destroyInstance,
              &MQuestGroupAreaStoryAppearanceDao::destroyInstance, &MCardDao::destroyInstance})
            destroy();
        ConfigQuest::destroyInstance();
    }
    // A story of area `areaId` whose second and third appearing princes are given.
    static void story(long id, long areaId, long second, long third) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = areaId;
        g.questGroupName = "Story " + std::to_string(id);
        MQuestGroupDao::updateEntity(g);
        // Each story has main card 501 and first appearing card 503, which both exist, so only the
        // second and third places differ between stories.
        MQuestGroupAreaStoryAppearance a;
        a.questGroupId = id;
        a.mainCardId = 501;
        a.appearanceCardId1 = 503;
        a.appearanceCardId2 = second;
        a.appearanceCardId3 = third;
        MQuestGroupAreaStoryAppearanceDao::updateEntity(a);
    }
    // Adds the popup to the scene and runs 10 frames so that the opening is finished before a test
    // taps anything. Failures use EXPECT and a null return, because ASSERT needs a function that
    // returns void; callers check for null themselves.
    AreaStoryOpenListPopup* open(const std::vector<long>& ids, const std::set<long>& heads) {
        AreaStoryOpenListPopup* popup = AreaStoryOpenListPopup::createFromFile(ids, heads);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        frames(10);
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
        return popup;
    }
    // Searches the cells the list is running at the moment, so a story without such a cell gives
    // null. The tests look the cell up anew after each tap instead of keeping the pointer.
    static AreaStoryOpenListCell* cellOf(AreaStoryOpenListPopup* popup, long id) {
        for (engine::Node* node : popup->getListView()->getRunningCellNodes())
            if (auto* cell = dynamic_cast<AreaStoryOpenListCell*>(node);
                cell && cell->getQuestGroupId() == id)
                return cell;
        return nullptr;
    }
    // Gives false for a missing button as well as for a disabled one.
    static bool okEnabled(AreaStoryOpenListPopup* popup) {
        auto* ok = dynamic_cast<engine::ControlButton*>(popup->getObject("_okButton"));
        return ok && ok->isEnabled();
    }
    // Has to live as long as the application manager points to it, which is from the end of SetUp
    // to the start of TearDown.
    RecordingSceneManager scenes;
};

TEST_F(AreaStoryOpenListPopupTest, RowsShowTheirCountryOnHeadsAndOnlyTheAppearingCardsThatExist) {
    story(101, 100, 502, 999); // 999 is no card
    story(102, 100, 0, 502);
    story(201, 200, 502, 0);
    AreaStoryOpenListPopup* popup = open({101, 102, 201}, {101, 201});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getListView(), nullptr);
    // For story 101, card 502 exists and 999 does not, so the second prince shows and the third is
    // hidden. Story 102 has 0 in the second place and 502 in the third, which shows that a gap
    // does not move the later prince up.
    const struct {
        long id;
        bool head;
        const char* country;
        bool second, third;
        const char* timeline;
    } cases[] = {
        {101, true, "country 10", true, false, "Default Timeline"},
        {102, false, "", false, true, "noChara"},
        {201, true, "country 20", true, false, "Default Timeline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AreaStoryOpenListCell* cell = cellOf(popup, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(testsupport::TestAccess::isHeadOf(*cell), c.head);
        EXPECT_EQ(cell->getText("quest_name"), "Story " + std::to_string(c.id));
        // Only heads promise a country name, so the label's content on other rows is not checked.
        if (c.head) {
            EXPECT_EQ(cell->getText("country_name"), c.country);
        }
        EXPECT_TRUE(cell->getNodeVisible("prince_node"));
        EXPECT_EQ(cell->getNodeVisible("appearance_prince_node_02"), c.second);
        EXPECT_EQ(cell->getNodeVisible("appearance_prince_node_03"), c.third);
        // story() sets no card beyond the third, so this node stays hidden in every row.
        EXPECT_FALSE(cell->getNodeVisible("appearance_prince_node_04"));
        ASSERT_NE(cell->getAnimationManager(), nullptr);
        EXPECT_STREQ(cell->getAnimationManager()->getRunningSequenceName(), c.timeline);
    }
    // Heads are taller than the other rows.
    EXPECT_GT(cellOf(popup, 101)->getContentSize().height, cellOf(popup, 102)->getContentSize().height);
}

TEST_F(AreaStoryOpenListPopupTest, TapsToggleTheSelectionAndOkLeavesForTheStorysQuestListOnce) {
    story(101, 100, 502, 0);
    story(201, 200, 502, 0);
    AreaStoryOpenListPopup* popup = open({101, 201}, {101, 201});
    ASSERT_NE(popup, nullptr);
    SoundCues cues;
    EXPECT_FALSE(okEnabled(popup));
    // The handler is called directly and not through the disabled button, so the popup itself must
    // refuse when no story is selected.
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside); // nothing chosen
    EXPECT_TRUE(scenes.changes.empty());

    popup->onTouchedCell(201);
    EXPECT_EQ(testsupport::TestAccess::selectedQuestGroupIdOf(*popup), 201);
    EXPECT_TRUE(okEnabled(popup));
    // The chosen row's background drops to opacity 76 and returns to 255 once another row is
    // chosen.
    EXPECT_EQ(cellOf(popup, 201)->getObject("cellBgNode")->getOpacity(), 76);
    popup->onTouchedCell(101); // another story takes the selection
    EXPECT_EQ(testsupport::TestAccess::selectedQuestGroupIdOf(*popup), 101);
    EXPECT_EQ(cellOf(popup, 201)->getObject("cellBgNode")->getOpacity(), 255);
    popup->onTouchedCell(101); // the chosen one again clears it
    // 0 stands for no selection, and OK is disabled again along with it.
    EXPECT_EQ(testsupport::TestAccess::selectedQuestGroupIdOf(*popup), 0);
    EXPECT_FALSE(okEnabled(popup));
    // Each of the three taps starts the cue, the one that clears the selection included. The
    // refused OK came after cues was set up and adds none.
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"11001", "11001", "11001"}));

    popup->onTouchedCell(201);
    // Reading the cues also empties the record, so this drops the cue of the tap above and the
    // later check sees only what follows.
    cues.started();
    // A release outside the button must do nothing, and must not use up the single OK either.
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_TRUE(scenes.changes.empty());
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The first OK settles the popup. The second OK, the Cancel and the tap that follow must all
    // be ignored, which the single scene change and single cue below confirm.
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
    popup->onTouchedCell(101);
    EXPECT_EQ(scenes.changes, (std::vector<std::pair<int, int>>{{SCENE_QUEST_LIST, SCENE_QUEST_MAP_DETAIL}}));
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    // Traced from the chosen story: 201 lies in area 200, and area 200 belongs to group 20.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 20);
    EXPECT_EQ(ConfigQuest::getInstance()->areaId, 200);
    EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 200) << "the list opens on the story's area";
    EXPECT_TRUE(ConfigQuest::getInstance()->getOpenAreaStoryQuestGroupIdList().empty());
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen); // the scene change takes it away
}

TEST_F(AreaStoryOpenListPopupTest, WithoutStoriesOnlyCancelWorksAndItClosesOnce) {
    // With no ids the popup still opens but builds no list view, so getListView() is null and must
    // be checked before use.
    AreaStoryOpenListPopup* popup = open({}, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getListView(), nullptr);
    EXPECT_FALSE(okEnabled(popup));
    SoundCues cues;
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(cues.started().empty());
    popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
    // The second press comes while the popup is already closing, and it must start neither another
    // close nor another cue.
    popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
    EXPECT_TRUE(ConfigQuest::getInstance()->getOpenAreaStoryQuestGroupIdList().empty());
    // Closing takes the popup out of its parent, which could free it. The reference keeps it alive
    // so that getParent() can still be called.
    engine::RefPtr<AreaStoryOpenListPopup> keep(popup);
    frames(15);
    EXPECT_EQ(popup->getParent(), nullptr); // closed and gone
    EXPECT_TRUE(scenes.changes.empty());
}

} // namespace
