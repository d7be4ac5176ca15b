// The stage select: the stages in the server's order, a touch with enough orbs prepares the
// score-mode play and goes to the supporters once, too few orbs give the notice; and the
// title list in rank order with recycled cells that keep nothing of their last title.
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace scoremodescreentest;

class ScoreModeSelectLayerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (auto [id, quest, cost] : {std::tuple{1, 2001LL, 3}, {2, 2002LL, 1}}) {
            MScoremode stage;
            stage.scoremodeId = id;
            stage.questId = quest;
            stage.orbCost = cost;
            MScoremodeDao::updateEntity(stage);
            MQuest q;
            q.questId = quest;
            q.questGroupId = 77;
            MQuestDao::updateEntity(q);
        }
        ConfigScoreMode::getInstance()->scoremodeIdList = {engine::Value(2), engine::Value(1),
                                                           engine::Value(9)};
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        ScreenTest::TearDown();
    }
    template <class T> T* open() {
        auto* opened = dynamic_cast<T*>(PartsBase::loadUI(T::kLayout));
        if (!opened) return nullptr;
        addToScene(opened);
        layer = opened;
        frames(2);
        return opened;
    }
    engine::Node* layer = nullptr;
};

TEST_F(ScoreModeSelectLayerTest, EnoughOrbsStartTheScoreModePlayOnce) {
    account(3);
    auto* select = open<ScoreModeSelectLayer>();
    ASSERT_NE(select, nullptr);
    // The server's order; an id without a stage is still listed.
    ASSERT_EQ(testsupport::TestAccess::stagesOf(*select).size(), 3u);
    EXPECT_EQ(testsupport::TestAccess::stagesOf(*select)[0].scoremodeId, 2);
    EXPECT_EQ(testsupport::TestAccess::stagesOf(*select)[2].scoremodeId, 0);
    touchRow(select, 1); // cost 3, orbs 3
    touchRow(select, 0); // leaving: nothing more
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), SCENE_SELECT_SUPPORTER);
    ConfigQuest* quest = ConfigQuest::getInstance();
    EXPECT_EQ(quest->questId, 2001);
    EXPECT_EQ(quest->questGroupId, 77);
    EXPECT_EQ(quest->getScoremodeId(), 1);
    manager->types.clear();
    select->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SELECT_SUPPORTER}));
    EXPECT_EQ(quest->getReturnSceneId(), SCENE_SCORE_MODE_SELECT);
}

TEST_F(ScoreModeSelectLayerTest, TooFewOrbsGiveTheNotice) {
    account(2);
    auto* select = open<ScoreModeSelectLayer>();
    ASSERT_NE(select, nullptr);
    touchRow(select, 1); // cost 3
    EXPECT_FALSE(select->getIsMovePage());
    ASSERT_NE(select->getCurrentPopup(), nullptr);
    EXPECT_TRUE(select->getCurrentPopup()->isOpen());
    // The message alone, with the cost: no title line above it.
    auto* lang = CCINIParserManager::getInstance();
    EXPECT_EQ(select->getCurrentPopup()->getTexts(),
              std::vector<std::string>{PelmoraFormat::format(lang->getCNLang("02831"), 3)});
    EXPECT_EQ(select->getCurrentPopup()->getButtonLabels(),
              std::vector<std::string>{lang->getCNLang("02832")});
    // Its button closes it and the screen stays.
    frames(30);
    ASSERT_EQ(select->getCurrentPopup()->getState(), PelmoraPopupBase::kOpen);
    select->getCurrentPopup()->pressButton(0);
    // The closing animation's length in frames depends on the machine's speed: wait for its end.
    for (int i = 0; i < 600 && select->getCurrentPopup() &&
                    select->getCurrentPopup()->getState() != PelmoraPopupBase::kClosed;
         ++i)
        frames(1);
    EXPECT_FALSE(select->getCurrentPopup() && select->getCurrentPopup()->isOpen());
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), 0);
    touchRow(select, 1);
    ASSERT_TRUE(select->getCurrentPopup() && select->getCurrentPopup()->isOpen());
    // The back key closes the notice first, then leaves for the top.
    select->keyBackClicked(nullptr);
    frames(10);
    select->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), SCENE_SCORE_MODE_TOP);
}

// The present box and title buttons leave once: while leaving, the other button and a stage
// change nothing, and the caption's end goes where the first press chose.
TEST_F(ScoreModeSelectLayerTest, ThePresentAndTitleButtonsLeaveOnce) {
    struct Case {
        const char* first;
        const char* second;
        int scene;
    } cases[] = {{"btn_item", "btn_title", SCENE_PRESENT_TOP},
                 {"btn_title", "btn_item", SCENE_SCORE_MODE_TITLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        account(3);
        auto* select = open<ScoreModeSelectLayer>();
        ASSERT_NE(select, nullptr);
        engine::RefPtr<engine::ControlButton> first(engine::ControlButton::create());
        engine::RefPtr<engine::ControlButton> second(engine::ControlButton::create());
        first->setName(c.first);
        second->setName(c.second);
        select->btnEvent(first.get(), PartsBase::kTouchUpInside);
        select->btnEvent(second.get(), PartsBase::kTouchUpInside);
        touchRow(select, 1); // enough orbs, but leaving
        EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), c.scene);
        manager->types.clear();
        select->notifyCaptionEndComplete(nullptr);
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
    }
}

// The present box decides: orb gifts that cover the cost offer the recovery, one fewer the
// notice. Either way nothing is played and the screen stays.
TEST_F(ScoreModeSelectLayerTest, TheOrbGiftsInTheBoxChooseBetweenRecoveryAndNotice) {
    auto gifts = [](int n) {
        engine::ValueVector list;
        for (int i = 0; i < n; ++i) {
            engine::ValueMap gift;
            gift["presentId"] = 500 + i;
            gift["objectType"] = ConfigPresent::kObjectTypeOrb;
            list.push_back(engine::Value(gift));
        }
        ConfigPresent::getInstance()->updatePresentList(list);
    };
    for (int given : {3, 2}) {
        SCOPED_TRACE(given);
        account(2);
        gifts(given);
        auto* select = open<ScoreModeSelectLayer>();
        ASSERT_NE(select, nullptr);
        touchRow(select, 1); // cost 3
        engine::Node* parent = scoremodescreen::popupParent(select);
        const bool recovery = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent) != nullptr;
        const bool notice = select->getCurrentPopup() && select->getCurrentPopup()->isOpen();
        EXPECT_EQ(recovery, given == 3);
        EXPECT_EQ(notice, given == 2);
        EXPECT_FALSE(select->getIsMovePage());
        EXPECT_EQ(ConfigQuest::getInstance()->getScoremodeId(), 0);
        if (auto* cure = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent)) cure->removeFromParent();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The recovery on offer (the box's orb gifts cover the cost of 3) costs 10 coins: paid and free
// together at the cost ask to confirm; one coin less names the cost, the coins the player has
// and the paid ones in the shortage notice. Nothing is sent either way.
TEST_F(ScoreModeSelectLayerTest, TheCoinsDecideBetweenTheConfirmationAndTheShortage) {
    const struct {
        const char* name;
        long long paid, free;
        bool confirms;
        const char* line;
    } cases[] = {
        {"exactly the cost", 6, 4, true, "Recover all orbs with coins?"},
        {"one coin short", 5, 4, false, "Needed 10, you have 9 (paid 5)."},
    };
    MAppConfig cost;
    cost.name = "recovery_orb_cost_amount";
    cost.val = "10";
    MAppConfigDao::updateEntity(cost);
    engine::ValueVector gifts;
    for (int i = 0; i < 3; ++i)
        gifts.push_back(
            engine::Value(engine::ValueMap{{"presentId", engine::Value(500 + i)},
                                           {"objectType", engine::Value(ConfigPresent::kObjectTypeOrb)}}));
    ConfigPresent::getInstance()->updatePresentList(gifts);
    account(2);
    auto* select = open<ScoreModeSelectLayer>();
    ASSERT_NE(select, nullptr);
    engine::Node* parent = scoremodescreen::popupParent(select);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coins(c.paid, c.free);
        touchRow(select, 1); // cost 3
        auto* cure = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent);
        ASSERT_NE(cure, nullptr);
        cure->btnEvent(cure->getObject("btn_right"), PartsBase::kTouchUpInside);
        cure->removeFromParent();
        auto* remind =
            dynamic_cast<CommonRemindPopup*>(root()->getChildByName("pelmora-popup-CommonRemindPopup"));
        GachaPopupBase* notice = nullptr;
        for (engine::Node* child : root()->getChildren())
            if (auto* popup = dynamic_cast<GachaPopupBase*>(child)) notice = popup;
        EXPECT_EQ(remind != nullptr, c.confirms);
        EXPECT_EQ(notice != nullptr, !c.confirms);
        std::vector<std::string> texts;
        testsupport::labelTexts(c.confirms ? static_cast<engine::Node*>(remind) : notice, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end())
            << ::testing::PrintToString(texts);
        if (remind) remind->removeFromParent();
        if (notice) notice->removeFromParent();
    }
    EXPECT_EQ(count("scoremode/orb/recovery"), 0);
}

// Mission rewards carried from the last play open the cleared missions once; then the back
// key closes the mission popup before the orb recovery, passes over a popup already closing,
// and leaves only when none is open.
TEST_F(ScoreModeSelectLayerTest, ClearedMissionsShowOnceAndTheBackKeyClosesPopupsInOrder) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    engine::ValueMap reward;
    reward["missionId"] = 4;
    state->setMissionClearRewardListStart({engine::Value(reward)});
    account(0);
    ConfigPresent::getInstance()->updatePresentList({engine::Value(engine::ValueMap{
        {"presentId", engine::Value(1)}, {"objectType", engine::Value(ConfigPresent::kObjectTypeOrb)}})});
    auto* select = open<ScoreModeSelectLayer>();
    ASSERT_NE(select, nullptr);
    engine::Node* parent = scoremodescreen::popupParent(select);
    auto* mission = scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(parent);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(state->getMissionClearRewardList().size(), 1u);
    EXPECT_TRUE(state->getMissionClearRewardListStart().empty());
    touchRow(select, 0); // cost 1, one orb gift: the recovery
    auto* cure = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent);
    ASSERT_NE(cure, nullptr);

    select->keyBackClicked(nullptr);
    EXPECT_TRUE(mission->getIsMovePage());
    EXPECT_FALSE(cure->getIsMovePage());
    select->keyBackClicked(nullptr); // the mission popup is on its way out
    EXPECT_TRUE(cure->getIsMovePage());
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), 0) << "not left while a popup was open";
    frames(60);
    select->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), SCENE_SCORE_MODE_TOP);

    // The next entry shows no cleared missions.
    layer->removeFromParent();
    layer = nullptr;
    frames(2);
    ASSERT_NE(open<ScoreModeSelectLayer>(), nullptr);
    EXPECT_EQ(scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(parent), nullptr);
}

TEST_F(ScoreModeSelectLayerTest, TheTitlesInRankOrderAndRecycledCellsClean) {
    struct T {
        int id, rank, amount;
    } titles[] = {{1, 3, 0}, {2, 1, 5}, {3, 2, 0}, {4, 1, 0}};
    for (const T& t : titles) {
        MTitle m;
        m.titleId = t.id;
        m.titleRank = t.rank;
        m.titleName = ("T" + std::to_string(t.id)).c_str();
        m.needTitlePoint = 1500000;
        m.amount = t.amount;
        m.objectType = 5;
        MTitleDao::updateEntity(m);
    }
    std::vector<int> order;
    for (const MTitle& t : testsupport::TestAccess::sortedTitlesOf<ScoreModeTitleLayer>())
        order.push_back(t.titleId);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));

    auto* list = open<ScoreModeTitleLayer>();
    ASSERT_NE(list, nullptr);
    auto* table = dynamic_cast<engine::TableView*>(list->getObject("node_position")->getChildren().front());
    ASSERT_NE(table, nullptr);
    engine::TableViewCell* cell = list->tableCellAtIndex(table, 0); // title 2, with a reward
    auto* item = dynamic_cast<ScoreModeTitleItem*>(cell->getChildByTag(ScoreModeTitleLayer::kCellTag));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getText("txt_highscore"), "1,500,000pt");
    EXPECT_NE(item->getText("txt_item"), "");
    // The same part filled with a title without reward shows none of the last one's.
    item->clearDispData();
    item->setDispData(testsupport::TestAccess::titlesOf(*list)[1]);
    EXPECT_EQ(item->getText("txt_title"), "T4");
    EXPECT_EQ(item->getText("txt_item"), "");
    // The back key leaves for the previous screen, once.
    list->keyBackClicked(nullptr);
    EXPECT_TRUE(list->getIsMovePage());
    EXPECT_EQ(list->getNextScene(), SCENE_LAST);
}

} // namespace
