// The quest row cell from its layout: every fill starts from a reset, the current quest
// follows the statuses, and the info button's long press.
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestCompItemInfo.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Fills one quest row cell from hand-made rows and master data and reads back which nodes it
// shows, their texts, their pictures and the quest it settles on. The base fixture stores three
// quests of group 101 and creates the cell; the story and bonus fixtures add a language file and
// the rows their texts are built from. Most tests go through fill(), while some set questId and
// call a single icon method. The data lives in process-wide DAO singletons, so whatever a test or
// fixture stores has to be destroyed again, and status rows count for this account id alone.
constexpr std::int64_t kAccount = 100001;

// Base of the other fixtures in this file. The quests are 1001 to 1003 with sequence numbers 1 to
// 3, all in group 101, and the cell is a child of the scene, which keeps it alive for the test.
class QuestListItemTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The same number goes into the accountId of each status row that the tests write; a
        // different id here would make those rows belong to somebody else.
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        for (int seq = 1; seq <= 3; ++seq) {
            MQuest q;
            q.questId = 1000 + seq;
            q.questGroupId = 101;
            q.questSeqNo = seq;
            MQuestDao::updateEntity(q);
        }
        item = QuestListItem::createNode();
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
    }
    // Clears just what the base SetUp, status() and the group rows leave behind. Tests that store
    // items, badges or other rows destroy those DAOs themselves.
    void TearDown() override {
        MQuestDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    // The values, as the cases of the current-quest test name them: 0 not played, 1 in play, 2
    // cleared, 3 still open on the server. A quest without a row is a state of its own and counts
    // as not played.
    static void status(std::int64_t questId, int playStatus) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = questId;
        s.playStatus = playStatus;
        TQuestStatusDao::updateEntity(s);
    }
    // The smallest row the tests need: no time, no limit, no image and not disabled. The play cost
    // of 12 is what _txtHpLabel is expected to show.
    static CellQuestStory row(int dispType) {
        CellQuestStory r;
        r.dispType = dispType;
        r.questGroupId = 101;
        r.questGroupName = "First quests";
        r.playCost = 12;
        return r;
    }
    // Completes a fill in one go: the second call is made by hand with no sender, so a test can
    // read the cell at once without running frames.
    void fill(const CellQuestStory& r) {
        item->setQuestGroup(r);
        item->onQuestInfoLoaded(nullptr);
    }
    bool shown(const char* name) { return item->getNodeVisible(name); }
    QuestListItem* item = nullptr;
};

TEST_F(QuestListItemTest, AReusedCellKeepsNothingOfItsFormerRow) {
    // The three fills build on each other: a disabled row that hides its time and limit, an open
    // one that shows both, and one that has neither. Each has to undo what the one before it left
    // in the same cell.
    CellQuestStory timed = row(CellQuestStory::DISP_QUEST);
    timed.remainTimeText = "1 h";
    timed.hasPlayLimit = true;
    timed.remainingPlays = 2;
    timed.isDisabled = true;
    fill(timed);
    EXPECT_TRUE(shown("node_grayout"));
    EXPECT_FALSE(shown("node_time")); // a disabled row hides its time and limit
    EXPECT_FALSE(shown("ccb_new"));

    CellQuestStory plain = row(CellQuestStory::DISP_FREE_QUEST);
    plain.hasPlayLimit = true;
    plain.remainingPlays = 2;
    plain.remainTimeText = "1 h";
    fill(plain);
    EXPECT_FALSE(shown("node_grayout"));
    EXPECT_TRUE(shown("node_time"));
    EXPECT_TRUE(shown("node_limit"));
    EXPECT_FALSE(shown("node_chapter"));
    EXPECT_TRUE(shown("node_quest"));
    EXPECT_EQ(item->getText("_txtHpLabel"), "12");

    // This row sets neither a time nor a limit, so the two nodes go dark only if the fill resets
    // them; the chapter and quest nodes swap back as well.
    fill(row(CellQuestStory::DISP_QUEST));
    EXPECT_FALSE(shown("node_time"));
    EXPECT_FALSE(shown("node_limit"));
    EXPECT_TRUE(shown("node_chapter"));
    EXPECT_EQ(item->currentDispType, CellQuestStory::DISP_QUEST);
}

// A quest row's icon is always its own: a reused cell never shows the former row's icon.
TEST_F(QuestListItemTest, AQuestRowIconNeverComesFromTheFormerRow) {
    for (int type : {CellQuestStory::DISP_QUEST, CellQuestStory::DISP_FREE_QUEST}) {
        CellQuestStory first = row(type);
        first.imageId = "que_first.png";
        fill(first);
        engine::Node* icon = item->getObject("_img_quest_icon");
        ASSERT_NE(icon, nullptr);
        // No file of that name is written by this test, so the node reports the path it could not
        // load. That is how the test reads which picture was asked for.
        EXPECT_EQ(icon->getMissingArt(), "images/ui/que_first.png");
        fill(row(type)); // no image id
        // Which picture an empty id leads to is left open here; it just must not be the former
        // row's.
        EXPECT_NE(icon->getMissingArt(), "images/ui/que_first.png") << type;
    }
}

// The group's exchange items numbered 1 to 4 fill the icons in seqNo order; a number outside
// 1 to 4 is not shown.
TEST_F(QuestListItemTest, OnlyExchangeItemsNumberedOneToFourAreShownInTheirOrder) {
    testsupport::TempDir art{"exchange-item-art"};
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // One small fixture picture serves as the content of all the files; the tests tell them apart
    // by path alone.
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"images/ui/ex_0.png", "images/ui/ex_1.png", "images/ui/ex_2.png",
                             "images/ui/ex_9.png", "images/ui/ex_12.png"})
        art.write(name, png);
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    // Stored out of order, so the ids 69, 62, 72, 60 and 61 do not follow the slots either. The
    // image name carries the seqNo, so ex_2.png in slot 2 proves both the filter and the order.
    for (int seq : {9, 2, 12, 0, 1}) {
        MQuestGroupCompItem comp;
        comp.questGroupCompItemId = 60 + seq;
        comp.questGroupId = 101;
        comp.seqNo = seq;
        comp.itemImageId = "ex_" + std::to_string(seq) + ".png";
        MQuestGroupCompItemDao::updateEntity(comp);
    }
    // Set by hand in place of a fill. Quest 1001 belongs to group 101, the group the items above
    // were stored for.
    item->questId = 1001;
    item->setExchangeItemIcom();
    // A missing slot and a hidden one both give the empty text, so "" in the checks below means
    // that nothing is shown there.
    const auto dump = [&](int n) {
        engine::Node* node = item->getObject(("_imgExchangeItem" + std::to_string(n)).c_str());
        return node && node->isVisible() ? engine::dumpSceneText(node) : std::string();
    };
    EXPECT_NE(dump(1).find("images/ui/ex_1.png"), std::string::npos) << dump(1);
    EXPECT_NE(dump(2).find("images/ui/ex_2.png"), std::string::npos) << dump(2);
    EXPECT_EQ(dump(3), "") << "0, 9 and 12 are not shown";
    EXPECT_EQ(dump(4), "");
    // The fixture's TearDown leaves this DAO alone, so items left here would turn up in later
    // tests of group 101.
    MQuestGroupCompItemDao::destroyInstance();
}

// Story rows take their icon from "images/ui/" and the row's image id; an id that would leave
// the folder is refused and the fallback icon shows.
TEST_F(QuestListItemTest, AStoryRowsIconNeverLeavesTheImageFolder) {
    testsupport::TempDir art{"story-icon-art"};
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // images/secret.png really exists: "images/ui/" plus "../secret.png" would reach it. A cell
    // that did not refuse the id would therefore draw it, and the check for "secret" below would
    // fail.
    for (const char* name : {"images/ui/que_main.png", "images/ui/que_00006.png", "images/secret.png"})
        art.write(name, png);
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    // An accepted id, one that climbs out of the folder and an empty one; the last two both end at
    // the fallback que_00006.png.
    struct Case {
        const char* imageId;
        const char* shown;
    } cases[] = {{"que_main.png", "images/ui/que_main.png"},
                 {"../secret.png", "images/ui/que_00006.png"},
                 {"", "images/ui/que_00006.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageId);
        CellQuestStory r = row(CellQuestStory::DISP_MAIN_STORY);
        r.imageId = c.imageId;
        fill(r);
        engine::Node* icon = item->getObject("_img_quest_icon");
        ASSERT_NE(icon, nullptr);
        const std::string drawn = engine::dumpSceneText(icon);
        EXPECT_NE(drawn.find(c.shown), std::string::npos) << drawn;
        EXPECT_EQ(drawn.find("secret"), std::string::npos) << drawn;
    }
}

// The tutorial's arrow points down at the row from the middle of the screen, one at a time,
// and raises the row above the rows after it.
TEST_F(QuestListItemTest, AnObtainedItemsImageNameNeverLeavesTheImageFolders) {
    testsupport::TempDir art{"comp-item-art"};
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // ite_00004.png is the picture of an item not yet obtained. images/secret.png exists on
    // purpose, so that a name climbing out of the folder would find a file.
    for (const char* name : {"images/ui/ite_00004.png", "images/ui/ite_good.png", "images/secret.png"})
        art.write(name, png);
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    MQuestGroup group;
    group.questGroupId = 101;
    group.compType = 2;
    MQuestGroupDao::updateEntity(group);
    const char* names[] = {"ite_good.png", "../secret.png"};
    for (int seq = 1; seq <= 2; ++seq) {
        MQuestGroupCompItem comp;
        comp.questGroupCompItemId = 50 + seq;
        comp.questGroupId = 101;
        comp.seqNo = seq;
        comp.itemImageId = names[seq - 1];
        MQuestGroupCompItemDao::updateEntity(comp);
        // Both items are stored as obtained, so the second slot can show the unobtained picture
        // for one reason only: its image name was refused.
        TQuestGroupCompItemStatus got;
        got.accountId = kAccount;
        got.questGroupCompItemId = comp.questGroupCompItemId;
        got.questGroupId = 101;
        TQuestGroupCompItemStatusDao::updateEntity(got);
    }
    item->questId = 1001;
    item->setTreasureIcom();
    // Unlike a check for visibility, this reads the picture even of a hidden slot; a missing
    // member gives an empty text.
    const auto dump = [&](const char* member) {
        engine::Node* node = item->getObject(member);
        return node ? engine::dumpSceneText(node) : std::string();
    };
    EXPECT_NE(dump("_img_free_icon1").find("images/ui/ite_good.png"), std::string::npos);
    // "../secret.png" is refused: the slot keeps the unobtained picture.
    EXPECT_EQ(dump("_img_free_icon2").find("secret"), std::string::npos);
    EXPECT_NE(dump("_img_free_icon2").find("images/ui/ite_00004.png"), std::string::npos);
    MQuestGroupCompItemDao::destroyInstance();
    TQuestGroupCompItemStatusDao::destroyInstance();
}

TEST_F(QuestListItemTest, TheTutorialArrowIsTurnedPlacedAndRaisesItsRow) {
    // A parent of its own for the row, because setTutorialArrow() raises the parent and not the
    // row itself.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    // Leaving the scene drops the reference the scene held. The extra one keeps the cell alive
    // until holder has taken it, and is then given back.
    item->retain();
    item->removeFromParent();
    holder->addChild(item);
    item->release();
    item->setPositionY(40);
    fill(row(CellQuestStory::DISP_QUEST));
    // The second round runs on a cell that already has an arrow; the count of children named
    // "guideArrow" must stay at 1.
    for (int i = 0; i < 2; ++i) {
        item->setTutorialArrow();
        int arrows = 0;
        for (engine::Node* child : item->getChildren())
            arrows += child->getName() == "guideArrow" ? 1 : 0;
        EXPECT_EQ(arrows, 1) << i;
        engine::Node* arrow = item->getChildByName("guideArrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 180);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), engine::Director::getInstance()->getWinSize().width / 2);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), 40);
        // Rows are drawn in the order of their parents among their siblings, so the holder has to
        // rise. The value is 11 below the largest 32-bit int.
        EXPECT_EQ(holder->getLocalZOrder(), 2147483636);
        EXPECT_EQ(item->arrowDrawQuestId, item->questId);
    }
}

TEST_F(QuestListItemTest, TheCurrentQuestFollowsTheStatusesAndTheReplayFlag) {
    // The walk goes through the group in sequence and stops at the first quest that is not
    // cleared. With {2, 3, 1} it passes 1001 and stops at 1002, since 3 is not cleared. With {2,
    // 2, 2} it ends at the last quest, 1003, or goes back to 1001 when the replay flag is set.
    struct Case {
        const char* what;
        std::vector<int> statuses; // of quests 1001..1003; -1: no row
        int replay;
        std::int64_t current;
        // The two marks can differ. With {2, 1, -1} the walk stops at 1002, which is in play, so
        // the cell shows no mark; but 1003 has no row yet, so the group still counts as new.
        bool newMark; // the cell's mark: the walk stopped at a quest not yet played
        bool isNew;   // the row's rule: some quest of the group not yet played
    } cases[] = {
        {"first without a row", {-1, -1, -1}, 0, 1001, true, true},
        {"second not played", {2, 0, 2}, 0, 1002, true, true},
        {"second in play, third without a row", {2, 1, -1}, 0, 1002, false, true},
        {"second still open on the server", {2, 3, 1}, 0, 1002, false, false},
        {"all cleared, no replays", {2, 2, 2}, 0, 1003, false, false},
        {"all cleared with replays", {2, 2, 2}, 1, 1001, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows of the former case would otherwise stand in for the -1 entries, which are skipped
        // below and so leave their quest without a row.
        TQuestStatusDao::destroyInstance();
        for (std::size_t i = 0; i < c.statuses.size(); ++i)
            if (c.statuses[i] >= 0) status(1001 + static_cast<std::int64_t>(i), c.statuses[i]);
        CellQuestStory r = row(CellQuestStory::DISP_QUEST);
        r.replayFlg = c.replay;
        fill(r);
        EXPECT_EQ(item->questId, c.current);
        EXPECT_EQ(shown("ccb_new"), c.newMark);
        EXPECT_EQ(r.isNew(), c.isNew);
    }
    // Without any status row the group would count as new, as in the first case above; being
    // disabled overrides that.
    CellQuestStory locked = row(CellQuestStory::DISP_QUEST);
    locked.isDisabled = true;
    TQuestStatusDao::destroyInstance();
    EXPECT_FALSE(locked.isNew());
}

TEST_F(QuestListItemTest, HoldingTheInfoButtonOpensTheDetailUnlessMovedOrLiftedEarly) {
    SoundCues cues;
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    // At 30 frames a second, 16 frames are about 0.53 s and 12 are 0.4 s, on either side of the
    // half second. A move of 6 points still counts as holding still, 7 do not.
    struct Case {
        const char* what;
        int holdFrames; // 30 a second
        float move;
        bool fires;
    } cases[] = {
        {"held half a second", 16, 0, true},
        {"lifted after 0.4 s", 12, 0, false},
        {"moved 7 points", 16, 7, false},
        {"moved 6 points", 16, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cues.started();                              // drops the cues of the former case
        fill(row(CellQuestStory::DISP_STORY_QUEST)); // the story-quest row keeps the button on
        // Larger than 32 bits can hold, so the comparison with targetId below would also catch an
        // id cut short on its way to the detail screen.
        item->userCardId = 5000000007LL;             // the prince the row shows
        engine::Node* button = item->getObject("_itemInfoButton");
        ASSERT_NE(button, nullptr);
        // Touches are given in world coordinates, so the middle of the button is converted from
        // its own space first.
        const engine::Vec2 at = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        engine::input::touchBegan(1, at.x, at.y);
        if (c.move > 0) engine::input::touchMoved(1, at.x + c.move, at.y);
        // The hold is timed by frames, so the finger stays down while they run and is lifted at
        // the place it was moved to.
        frames(c.holdFrames);
        engine::input::touchEnded(1, at.x + c.move, at.y);
        // Both flags count: the hold opens the detail only when it has fired and the finger has
        // not moved away.
        EXPECT_EQ(item->holdFired && !item->touchMoved, c.fires);
        EXPECT_EQ(cues.started(), c.fires ? std::vector<std::string>{"11001"} : std::vector<std::string>{});
        if (c.fires) {
            ASSERT_EQ(manager->types.size(), 1u);
            EXPECT_EQ(manager->types.back(), SCENE_PRINCE_DETAIL);
            auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.back().get());
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(parameter->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
            EXPECT_EQ(parameter->targetId, item->userCardId);
        } else {
            EXPECT_TRUE(manager->types.empty());
        }
        // The manager records across all the cases, and the size check above expects exactly one
        // entry for the current case.
        manager->types.clear();
        manager->parameters.clear();
        // The same cell serves the next case, so its page-moving flag is put back by hand.
        item->setIsMovePage(false);
    }
    // The application manager lets go of the recording manager before the test gives back its own
    // reference, and is then destroyed so that later tests start with a new one.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

} // namespace

namespace {

TEST_F(QuestListItemTest, ProgressMarksAndThePlayLimit) {
    // Marks 1 to 4 are all visible for this call. Visibility does not tell a done mark from an
    // open one, so only their presence is checked.
    item->setProgressIcon(2, 5);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(shown(("_img_progress_icon" + std::to_string(i)).c_str())) << i;

    // Without a limit nothing is shown, with 2 plays left the limit shows, and at 0 the limit
    // disappears and the row is greyed instead.
    struct Case {
        int plays; // -1: no limit
        bool limitShown;
        bool greyed;
    } cases[] = {{-1, false, false}, {2, true, false}, {0, false, true}};
    // All three quests are cleared, so no case can show the new mark.
    for (std::int64_t q = 1001; q <= 1003; ++q)
        status(q, 2);
    for (const Case& c : cases) {
        CellQuestStory r = row(CellQuestStory::DISP_QUEST);
        r.compType = 1; // progress marks: one per quest of the group
        r.hasPlayLimit = c.plays >= 0;
        // The -1 case becomes 0 plays here, the same number as in the greyed case. Only
        // hasPlayLimit tells the two apart, so 0 plays without a limit must not grey the row.
        r.remainingPlays = std::max(c.plays, 0);
        fill(r);
        EXPECT_EQ(shown("node_limit"), c.limitShown) << c.plays;
        EXPECT_EQ(shown("node_grayout"), c.greyed) << c.plays;
        EXPECT_FALSE(shown("ccb_new"));
        // Before the first-run tutorial ends the row shows one of two marks done.
        EXPECT_TRUE(shown("_img_progress_icon2"));
        EXPECT_FALSE(shown("_img_progress_icon3"));
    }
}

TEST_F(QuestListItemTest, ScoreBadgesShowWonAndOpenSlotsUpToThree) {
    // With 2 badges and 1 won, slot 1 is on, slot 2 is off and slot 3 shows neither. With 5 badges
    // and 4 won, the three slots are all on and the rest has no place.
    struct Case {
        int badges;
        int won;
        bool groupShown;
        std::vector<bool> on, off;
    } cases[] = {
        {0, 0, false, {false, false, false}, {false, false, false}},
        {2, 1, true, {true, false, false}, {false, true, false}},
        {5, 4, true, {true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Ids start at 1 in each case, so both tables are emptied first; the case with no badges
        // needs them empty as well.
        MQuestGroupBadgeDao::destroyInstance();
        TQuestGroupBadgeStatusDao::destroyInstance();
        for (int id = 1; id <= c.badges; ++id) {
            MQuestGroupBadge b;
            b.questGroupBadgeId = id;
            b.questGroupId = 101;
            MQuestGroupBadgeDao::updateEntity(b);
            TQuestGroupBadgeStatus st;
            st.accountId = kAccount;
            st.questGroupBadgeId = id;
            // The first c.won badges are won and the others are open, so the slots fill from the
            // left.
            st.status = id <= c.won ? 1 : 0;
            TQuestGroupBadgeStatusDao::updateEntity(st);
        }
        CellQuestStory r = row(CellQuestStory::DISP_QUEST);
        // Selects the badges for this row; the progress test above uses 1 in the same field for
        // its marks.
        r.compType = 6;
        fill(r);
        EXPECT_EQ(shown("node_badge"), c.groupShown) << c.badges;
        if (!c.groupShown) continue; // the slots stay as the hidden group left them
        for (int slot = 0; slot < 3; ++slot) {
            const std::string n = std::to_string(slot + 1);
            EXPECT_EQ(shown(("img_badge_on" + n).c_str()), c.on[static_cast<std::size_t>(slot)])
                << c.badges << n;
            EXPECT_EQ(shown(("img_badge_off" + n).c_str()), c.off[static_cast<std::size_t>(slot)])
                << c.badges << n;
        }
    }
    MQuestGroupBadgeDao::destroyInstance();
    TQuestGroupBadgeStatusDao::destroyInstance();
}

} // namespace

namespace {

// Story rows read their texts from the language file.
class QuestListItemStoryTest : public QuestListItemTest {
protected:
    // Adds to the base setup a language file with short texts and two episodes of card 5.
    void SetUp() override {
        QuestListItemTest::SetUp();
        texts.write(testsupport::kLanguageFile, "02398=Love\n02400=%d episodes\n02408=No.%d %s\n"
                                                "02409=%s x%d\n02410=Read the other first\n"
                                                "02412=Love at Lv %d\n02413=Lv %d\n02418=Love locked\n"
                                                "02419=Locked\n02425=Vol %d ch.%d-%d\n");
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        // The parser is a singleton and may hold texts read earlier. Dropping it once the search
        // path is in place makes the next lookup read the file written above.
        CCINIParserManager::destroyInstance();
        MCardStory love;
        love.cardId = 5;
        love.cardStorySeqNo = 2;
        love.cardStoryTotalSeqNo = 4;
        love.cardStorySubType = 3;
        MCardStoryDao::updateEntity(love);
        // Two episodes of the same card: number 2 with sub type 3, which shows the heart and
        // "Love", and number 1 with sub type 0, which shows the episode count. A row's
        // cardStorySeqNo picks one of them.
        MCardStory plain = love;
        plain.cardStorySeqNo = 1;
        plain.cardStorySubType = 0;
        MCardStoryDao::updateEntity(plain);
    }
    // The parser goes first here too, so that no later test reads these texts.
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        MCardStoryDao::destroyInstance();
        MQuestRootDao::destroyInstance();
        QuestListItemTest::TearDown();
    }
    // Adds titles and card 5 to the base row. The episode number is left to the caller, since it
    // decides which of the two stored episodes applies.
    static CellQuestStory story(int dispType) {
        CellQuestStory r = row(dispType);
        r.title = "Spring";
        r.subtitle = "A walk";
        r.cardId = 5;
        return r;
    }
    testsupport::TempDir texts{"story-texts"};
};

TEST_F(QuestListItemStoryTest, MainAndCardStoryTitlesAndCounters) {
    CellQuestStory main = story(CellQuestStory::DISP_MAIN_STORY);
    fill(main);
    EXPECT_EQ(item->getText("_txtQuestNameLabel"), "Spring");
    EXPECT_TRUE(shown("node_mainStory"));
    EXPECT_FALSE(shown("node_quest"));
    EXPECT_FALSE(shown("_txt_chapValue")) << "no chapter without a root number";
    // Gives the row its numbers: 3 goes into "No.%d %s" for the title, while the chapter line
    // takes the part number 1, then 2, then 3, which makes "Vol 1 ch.2-3". The part number is
    // reached from group 101 through its root 7.
    main.rootSeqNo = 3;
    main.rootOrTotalSeqNo = 2;
    MQuestGroup group;
    group.questGroupId = 101;
    group.questRootId = 7;
    MQuestGroupDao::updateEntity(group);
    MQuestRoot root;
    root.questRootId = 7;
    root.partNo = 1;
    MQuestRootDao::updateEntity(root);
    fill(main);
    EXPECT_EQ(item->getText("_txtQuestNameLabel"), "No.3 Spring");
    EXPECT_EQ(item->getText("_txt_chapValue"), "Vol 1 ch.2-3");
    EXPECT_TRUE(shown("_txt_chapValue"));

    CellQuestStory card = story(CellQuestStory::DISP_CARD_STORY);
    // Picks the love episode. The row's read flag is still unset, hence the new mark; episode 1
    // below is marked read and takes its "4 episodes" from the total stored with the episode.
    card.cardStorySeqNo = 2;
    fill(card);
    EXPECT_TRUE(shown("node_heart"));
    EXPECT_EQ(item->getText("_txt_storyCount"), "Love");
    EXPECT_TRUE(shown("ccb_new")) << "not read yet";
    // The row still carries group 101, but a card story settles on no quest.
    EXPECT_EQ(item->questId, 0);
    card.cardStorySeqNo = 1;
    card.isRead = true;
    fill(card);
    EXPECT_FALSE(shown("node_heart")) << "a reused cell drops the heart";
    EXPECT_EQ(item->getText("_txt_storyCount"), "4 episodes");
    EXPECT_FALSE(shown("ccb_new"));
    EXPECT_FALSE(shown("node_mainStory"));
}

TEST_F(QuestListItemStoryTest, CorrelativeAndPrinceDetailOpenStates) {
    // For the correlative rows, being read wins over all else. Flag A needs the sub flag as well:
    // without it the row is masked and asks for the other story, and the key stays hidden although
    // one is set. Flag B opens the row alone, and a key without any flag is shown on a masked row
    // without a notice. Prince rows ask for a level if there is one and otherwise say "Locked"; an
    // open one gets no new mark.
    struct Case {
        const char* what;
        int dispType;
        bool isRead, a, b, sub;
        int expend, level;
        bool mask, key, isNew;
        const char* notice;
    };
    const Case cases[] = {
        {"read", CellQuestStory::DISP_CORRELATIVE_STORY, true, false, false, false, 0, 0, false, false, false,
         ""},
        {"A without sub, key set", CellQuestStory::DISP_CORRELATIVE_STORY, false, true, false, false, 9, 0,
         true, false, false, "Read the other first"},
        {"A with sub and a key", CellQuestStory::DISP_CORRELATIVE_STORY, false, true, false, true, 9, 0,
         false, true, true, ""},
        {"B open", CellQuestStory::DISP_CORRELATIVE_STORY, false, false, true, false, 0, 0, false, false,
         true, ""},
        {"key only", CellQuestStory::DISP_CORRELATIVE_STORY, false, false, false, false, 9, 0, true, true,
         false, ""},
        {"prince locked", CellQuestStory::DISP_PRINCE_DETAIL_STORY, false, false, false, false, 0, 0, true,
         false, false, "Locked"},
        {"prince needs a level", CellQuestStory::DISP_PRINCE_DETAIL_STORY, false, false, false, false, 0, 40,
         true, false, false, "Lv 40"},
        {"prince open", CellQuestStory::DISP_PRINCE_DETAIL_STORY, false, false, true, false, 0, 0, false,
         false, false, ""},
    };
    for (const Case& c : cases) {
        CellQuestStory r = story(c.dispType);
        // Episode 1 is the one with sub type 0, and the notices expected for the prince rows are
        // the plain "Locked" and "Lv 40", not the love texts of the language file.
        r.cardStorySeqNo = 1;
        r.isRead = c.isRead;
        r.openFlagA = c.a;
        r.openFlagB = c.b;
        r.openFlagSub = c.sub;
        r.storyExpendId = c.expend;
        r.requiredLevel = c.level;
        fill(r);
        EXPECT_TRUE(shown("node_rela")) << c.what;
        EXPECT_EQ(shown("node_mask"), c.mask) << c.what;
        EXPECT_EQ(shown("node_key"), c.key) << c.what;
        EXPECT_EQ(shown("ccb_new"), c.isNew) << c.what;
        EXPECT_EQ(item->getText("txt_notice"), c.notice) << c.what;
        // A masked row cannot be used: the cell's active state is the opposite of the mask in
        // every case.
        EXPECT_EQ(item->isActive(), !c.mask) << c.what;
    }
}

// The key line names the key item only inside its validity dates; the count is always shown.
TEST_F(QuestListItemStoryTest, TheKeyLineNamesTheItemOnlyWhileItIsValid) {
    // Links the row to the item in two steps: the row's storyExpendId 9 finds this entry by its
    // serial id, and its expendId 300 is the item's id. The count 2 becomes "x2".
    MStoryExpend expend;
    expend.expendSerialId = 9;
    expend.expendId = 300;
    expend.expendCount = 2;
    MStoryExpendDao::updateEntity(expend);
    // Empty dates mean no limit. Outside its dates the name is left empty in "%s x%d", which is
    // why the expected text begins with a space.
    const struct {
        const char* what;
        const char* start;
        const char* end;
        const char* text;
    } cases[] = {
        {"no dates", "", "", "Key x2"},
        {"inside its dates", "2000-01-01 00:00:00", "2099-01-01 00:00:00", "Key x2"},
        {"past its end", "2000-01-01 00:00:00", "2001-01-01 00:00:00", " x2"},
        {"before its start", "2098-01-01 00:00:00", "2099-01-01 00:00:00", " x2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same item id in each case, so the stored item is replaced and the next fill sees the
        // new dates.
        MItem key;
        key.itemId = 300;
        key.itemName = "Key";
        key.validStartDate = c.start;
        key.validEndDate = c.end;
        MItemDao::updateEntity(key);
        CellQuestStory r = story(CellQuestStory::DISP_CORRELATIVE_STORY);
        r.cardStorySeqNo = 1;
        r.openFlagB = true; // open, for the key
        r.storyExpendId = 9;
        fill(r);
        ASSERT_TRUE(shown("node_key"));
        EXPECT_EQ(item->getText("txt_key"), c.text);
    }
    MStoryExpendDao::destroyInstance();
    MItemDao::destroyInstance();
}

TEST_F(QuestListItemStoryTest, StoryOnlyChapterAndMemoryStoryGreyOut) {
    // Both types settle on the first quest and show no cost; type 17 alone shows the chapter node.
    for (int type : {17, 15}) {
        CellQuestStory only = story(CellQuestStory::DISP_STORY_ONLY);
        only.questGroupType = type;
        only.rootSeqNo = 1;
        fill(only);
        EXPECT_EQ(shown("node_chapter"), type == 17) << type;
        EXPECT_EQ(item->questId, 1001) << "the group's first quest";
        EXPECT_FALSE(shown("_txtHpLabel"));
        // The base row asks for 12, but a story-only row costs nothing.
        EXPECT_EQ(item->displayedCost, 0);
    }
    // The first quest by id, also when another quest of the group comes first in sequence.
    MQuest early;
    // Sequence number 0 puts this quest before 1001, while its id 1005 puts it last, so the two
    // orders give different answers.
    early.questId = 1005;
    early.questGroupId = 101;
    early.questSeqNo = 0;
    MQuestDao::updateEntity(early);
    fill(story(CellQuestStory::DISP_STORY_ONLY));
    EXPECT_EQ(item->questId, 1001);
    CellQuestStory memory = story(CellQuestStory::DISP_MEMORY_STORY);
    memory.memoryPieceId = 77;
    fill(memory);
    EXPECT_TRUE(shown("ccb_new"));
    EXPECT_EQ(item->memoryPieceRef, 77);
    // Disabling the same row must turn the grey on and the new mark off in the cell that has just
    // shown it.
    memory.isDisabled = true;
    fill(memory);
    EXPECT_TRUE(shown("node_grayout"));
    EXPECT_FALSE(shown("ccb_new"));
}

} // namespace

namespace {

// Bonus labels and their time left: the daily window of the bonus's date row, or the player's
// chosen bonus hours of the row's running event.
class QuestListItemBonusTest : public QuestListItemTest {
protected:
    // Sets a fixed clock and two sources of time left that give different answers at that moment:
    // the daily window, with 2 hours, and the player's chosen event hour, with 30 minutes.
    void SetUp() override {
        QuestListItemTest::SetUp();
        texts.write(testsupport::kLanguageFile,
                    "02401=Stamina -%d %s\n02402=Exp +%d %s\n02403=Gold +%d %s\n02404=Drops +%d %s\n"
                    "02405=%s points x%.2f\n02406=Bonus %s\n02600=%s left\n02603=moments\n"
                    "02604=%d min\n02605=%d h\n02606=%d days\n");
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        // Today 12:30 local time.
        std::time_t t = 1'700'000'000;
        // The day comes from the fixed moment and the hour is set in local time, so the window and
        // the chosen hour lie the same way round 12:30 in whatever zone the test runs.
        std::tm local = *std::localtime(&t);
        local.tm_hour = 12;
        local.tm_min = 30;
        local.tm_sec = 0;
        now = static_cast<std::int64_t>(std::mktime(&local));
        // Reset first, so that no earlier time sync shifts the clock. The clock answers in
        // milliseconds, hence the factor 1000, and reads the fixture's member, so TearDown has to
        // remove it before the fixture is gone.
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([this] { return now * 1000; });
        MDateActivationCondition window;
        window.dateActivationId = 7;
        // One entry of 1 for each of the seven weekdays, so the day the fixed moment falls on does
        // not matter.
        window.week = std::vector<int>(7, 1);
        window.startTime = "00:00:00";
        window.endTime = "14:30:00"; // two hours left
        MDateActivationConditionDao::updateEntity(window);
        MAppConfig period;
        period.name = "event_bonus_time_effect_period";
        // The chosen hour lasts one hour: from 12:00 to 13:00, of which 30 minutes are left at
        // 12:30.
        period.val = "1";
        MAppConfigDao::updateEntity(period);
        MPlanEvent event;
        event.planEventId = 55;
        event.planEventType = 3;
        event.bonusTimeType = 1;
        event.planEventStartDate = "2000-01-01 00:00:00";
        event.planEventEndDate = "2037-01-01 00:00:00";
        MPlanEventDao::updateEntity(event);
        TEventBonusEffectTime hours; // 12 and 20 o'clock: the 12 o'clock hour runs to 13:00
        hours.accountId = kAccount;
        hours.planEventId = 55;
        // The hour that is running now stands in the second field, so a lookup that stopped at the
        // first would find no bonus hour.
        hours.firstTime = 20;
        hours.secondTime = 12;
        TEventBonusEffectTimeDao::updateEntity(hours);
        // Type 0 takes the stamina text, 3 the drops text, 4 the points text and 8 the event bonus
        // text, while 5 shows its own icon text. Type 9 is the unknown one.
        const struct {
            int id, type, param;
            const char* icon;
        } effects[] = {{1, 0, 30, ""},  {2, 5, 0, "Double"}, {3, 9, 0, ""},
                       {4, 4, 150, ""}, {5, 8, 0, ""},       {6, 3, 2, ""}};
        for (const auto& e : effects) {
            MBonusEffect row;
            row.bonusEffectId = e.id;
            row.bonusEffectType = e.type;
            row.bonusEffectParam = e.param;
            row.iconText = e.icon;
            MBonusEffectDao::updateEntity(row);
        }
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        MBonusEffectDao::destroyInstance();
        MDateActivationConditionDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        MPlanEventDao::destroyInstance();
        TEventBonusEffectTimeDao::destroyInstance();
        // The clock function refers to this fixture, so it is taken out before the fixture ends.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        QuestListItemTest::TearDown();
    }
    testsupport::TempDir texts{"bonus-texts"};
    std::int64_t now = 0;
};

TEST_F(QuestListItemBonusTest, LabelsByBonusTypeWithTheirTimeLeft) {
    // The stamina label joins the parameter 30 and the window's 2 hours into "Stamina -30 2 h
    // left". For event points, 150 is in percent and becomes x1.50; with event 55 the time left is
    // that of the chosen hour, without it that of the daily window.
    struct Case {
        const char* name;
        std::vector<int> effects;
        std::int64_t planEventId;
        bool special, bonus;
        const char* specialText;
        const char* bonusText;
    };
    const Case cases[] = {
        {"none", {}, 0, false, false, "", ""},
        {"stamina, the window's time left", {1}, 0, true, false, "Stamina -30 2 h left", ""},
        {"a drop bonus", {6}, 0, true, false, "Drops +2 2 h left", ""},
        {"an icon bonus", {2}, 0, false, true, "", "Double"},
        {"both kinds", {2, 1}, 0, true, true, "Stamina -30 2 h left", "Double"},
        {"a later unknown type hides both", {2, 1, 3}, 0, false, false, "", ""},
        {"event points in the chosen hour", {4}, 55, true, false, "30 min left points x1.50", ""},
        {"event points outside the event", {4}, 0, true, false, "2 h left points x1.50", ""},
        {"event bonus in the chosen hour", {5}, 55, true, false, "Bonus 30 min left", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellQuestStory r = row(CellQuestStory::DISP_QUEST);
        r.planEventId = c.planEventId;
        for (int id : c.effects) {
            MQuestGroupBonusEffectTerm term;
            term.bonusEffectId = id;
            // All effects get the same daily window, also those of the event cases, so the 30
            // minutes expected there must come from the chosen hour.
            term.dateActivationId = 7;
            r.bonusEffects.push_back(term);
        }
        fill(r);
        EXPECT_EQ(shown("node_special"), c.special);
        EXPECT_EQ(shown("node_bonus"), c.bonus);
        // The texts are compared only when their node shows; a hidden label may still hold what an
        // earlier case wrote.
        if (c.special) {
            EXPECT_EQ(item->getText("txt_special"), c.specialText);
        }
        if (c.bonus) {
            EXPECT_EQ(item->getText("txt_bonus"), c.bonusText);
        }
    }
}

// A daily completion item counts when the day written in its date is today's local day,
// whatever zone the date is written in.
TEST_F(QuestListItemTest, ADailyItemCountsOnTheDayWrittenInItsDate) {
    testsupport::TempDir art{"daily-item-art"};
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"images/ui/ite_00004.png", "images/ui/ite_daily.png"})
        art.write(name, png);
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    std::time_t t = 1'700'000'000;
    std::tm local = *std::localtime(&t);
    // Noon is far from both ends of the day: going back 86400 seconds lands on the day before even
    // when the clocks change by an hour in between.
    local.tm_hour = 12;
    local.tm_min = 0;
    local.tm_sec = 0;
    const std::int64_t now = static_cast<std::int64_t>(std::mktime(&local));
    TimeSyncLogic::getInstance()->resetForTesting();
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    char today[16], yesterday[16];
    std::strftime(today, sizeof today, "%Y-%m-%d", &local);
    const std::time_t before = static_cast<std::time_t>(now - 86400);
    std::strftime(yesterday, sizeof yesterday, "%Y-%m-%d", std::localtime(&before));
    MQuestGroup group;
    group.questGroupId = 101;
    // With this type the date of the status row counts. The test with type 2 above stores no date
    // at all, and its item still shows as obtained.
    group.compType = 3;
    MQuestGroupDao::updateEntity(group);
    MQuestGroupCompItem comp;
    comp.questGroupCompItemId = 51;
    comp.questGroupId = 101;
    comp.seqNo = 1;
    comp.itemImageId = "ite_daily.png";
    MQuestGroupCompItemDao::updateEntity(comp);
    // On a machine set to UTC, 23:59:00-12:00 is 11:59 of the next day as a moment, and
    // 00:00:01+0900 is 15:00:01 of the day before. Both count, because the written day is compared
    // and the offset is not applied. A text that holds no date and an empty one count as not
    // obtained.
    const struct {
        const char* name;
        std::string date;
        bool obtained;
    } cases[] = {
        // Late on today's date far west: another day as a moment, today as written.
        {"today in a far zone", std::string(today) + " 23:59:00-12:00", true},
        {"today with an offset", std::string(today) + " 00:00:01+0900", true},
        {"yesterday", std::string(yesterday) + " 23:59:59+00:00", false},
        {"no date", "yesterday", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a status row, so an item obtained in the former case cannot
        // carry over.
        TQuestGroupCompItemStatusDao::destroyInstance();
        TQuestGroupCompItemStatus got;
        got.accountId = kAccount;
        got.questGroupCompItemId = 51;
        got.questGroupId = 101;
        got.itemGetDate = c.date;
        TQuestGroupCompItemStatusDao::updateEntity(got);
        // Quest 1001 leads to group 101, whose one item fills the first slot.
        item->questId = 1001;
        item->setTreasureIcom();
        engine::Node* icon = item->getObject("_img_free_icon1");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(engine::dumpSceneText(icon).find("images/ui/ite_daily.png") != std::string::npos,
                  c.obtained);
    }
    MQuestGroupCompItemDao::destroyInstance();
    TQuestGroupCompItemStatusDao::destroyInstance();
    // The fixed clock is taken out and the sync state reset, so later tests do not run at this
    // moment.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

} // namespace
