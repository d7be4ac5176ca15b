// The party's skill list from its layout: how high the list is, when it scrolls, and
// what a row shows.
#include "Classes/pelmora/parts/quest/QuestBattleSkillList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

// Opens the party's skill popup over freshly made players and checks its table height, its scroll
// bar, its row texts and its closing. SetUp stores one card row and builds one config with a
// single skill, and open() makes the players from that config, puts them into the scene and hands
// the whole players vector to the popup. The vector holds raw pointers to scene children, so it is
// emptied before each new open() in a loop and first of all in TearDown. The hidden height of the
// screen reaches the list through a stubbed static JNI call.
class QuestBattleSkillListTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without the variable the resources are looked for below the working directory, so the
        // test then has to be started from the source root.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 2;
        card.rare = 4;
        // Has the same cardId as the config, but the name differs in its first letter: "prince"
        // here, "Prince" there. The row test expects "Prince", the config's spelling.
        MCardDao::updateEntity(card);
        config = new ConfigPlayer();
        config->cardId = 10001;
        config->attr = 2;
        config->hp = 500;
        config->name = "Prince";
        SkillData storm;
        storm.skillDivision = 1;
        // Comes back in the row twice: as "6" in _numPeace while the skill is waiting and behind
        // the slash of "MAX/6" once it is full.
        storm.activeConditionNum = 6;
        storm.name = "Storm";
        storm.description = "Hits hard.";
        config->skills.push_back(storm);
    }
    void TearDown() override {
        players.clear();
        // Gives back the reference that came with new in SetUp.
        config->release();
        MCardDao::destroyInstance();
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
    // Appends to the players vector and passes all of it on, so a caller that opens twice has to
    // clear it first. May return null, in which case nothing is shown; callers assert on the
    // result before they use it.
    QuestBattleSkillList* open(int count) {
        for (int i = 0; i < count; ++i) {
            players.push_back(QuestPlayer::create(i, config));
            scene->addChild(players.back());
        }
        QuestBattleSkillList* list = QuestBattleSkillList::createPopup(players);
        if (list) list->show(scene);
        return list;
    }
    ConfigPlayer* config = nullptr;
    std::vector<QuestPlayer*> players;
};

// Under a navigation bar the list always keeps clear of the bars and scrolls, however few
// the princes.
TEST_F(QuestBattleSkillListTest, ListKeepsItsAreaUntilTheRowsNoLongerFit) {
    // With nothing hidden, 4 and 5 princes get 400 and no bar, while 6 get 394 and a bar. With 48
    // hidden, a single prince already gets 394 and the bar.
    struct Case {
        int princes;
        float hiddenHeight; // the navigation bar's
        bool bar;
        float height;
    } cases[] = {
        {4, 0, false, 400}, {5, 0, false, 400}, {6, 0, true, 394}, {1, 48, true, 394}, {4, 48, true, 394}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.princes);
        SCOPED_TRACE(c.hiddenHeight);
        engine::JniRegistry::getInstance()->clear();
        const float hidden = c.hiddenHeight;
        // The handler keeps its own copy of the height, and the clear() above drops the one
        // registered for the former case.
        engine::JniRegistry::getInstance()->registerStaticMethod(
            "com/kolvex/pelmora/android/AppInfo", "getViewHiddenHeight", "()F",
            [hidden](const engine::JniCall&) { return engine::JniValue(hidden); });
        // Otherwise the second case would open with 4 + 5 = 9 players instead of 5.
        players.clear();
        QuestBattleSkillList* list = open(c.princes);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->getTableView(), nullptr);
        EXPECT_EQ(list->getScrollBar() != nullptr, c.bar);
        EXPECT_FLOAT_EQ(list->getTableView()->getViewSize().height, c.height);
        list->removeFromParent();
    }
    engine::JniRegistry::getInstance()->clear();
}

TEST_F(QuestBattleSkillListTest, RowShowsTheSkillAndWhatIsStillNeeded) {
    QuestBattleSkillList* list = open(2);
    ASSERT_NE(list, nullptr);
    // The gauge is filled after the popup was built, so the table is reloaded before its cells are
    // read.
    players[1]->setSkillValue(players[1]->getSkillMaxValue());
    list->getTableView()->reloadData();
    auto text = [](PartsBase* row, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(row->getObject(member));
        return label ? label->getString() : std::string("<none>");
    };
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    PartsBase* waiting = dynamic_cast<PartsBase*>(table->cellAtIndex(0)->getChildByTag(1001));
    PartsBase* full = dynamic_cast<PartsBase*>(table->cellAtIndex(1)->getChildByTag(1001));
    ASSERT_TRUE(waiting && full);
    EXPECT_EQ(text(waiting, "_cardNameLabel"), "Prince");
    EXPECT_EQ(text(waiting, "_txtSkillName"), "Storm");
    EXPECT_EQ(text(waiting, "_numPeace"), "6");
    EXPECT_TRUE(waiting->getObject("_needInfoNode")->isVisible());
    EXPECT_FALSE(waiting->getObject("_txtAvailable")->isVisible());
    EXPECT_FALSE(waiting->getObject("_dearnessLevelLabel")->isVisible()); // dearness 0
    EXPECT_EQ(text(full, "_txtAvailable"), "MAX/6");
    EXPECT_TRUE(full->getObject("_txtAvailable")->isVisible());
    EXPECT_FALSE(full->getObject("_needInfoNode")->isVisible());

    int closed = 0;
    list->setOnCloseCallback([&] { ++closed; });
    // No frame runs between the click and the checks, so the callback and the removal from the
    // parent both have to happen inside this call.
    list->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(list->getParent(), nullptr);
}
