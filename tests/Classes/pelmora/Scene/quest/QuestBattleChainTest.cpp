// What skills and missions change about a traced chain: an entrainment sweeps the normal
// pieces around a long enough chain, a flick takes one straight line of the board, a
// puzzle mission keeps a record of every judged chain and of the pieces taken off the
// board, a score-mode stage waits for its report before the ready step, and the erased
// pieces' bursts play the sheet's frames together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/data/MPuzzleMission.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {
constexpr int kEntrainment = 31;
constexpr int kFlickLine = 35;

class ChainBattle : public QuestBattle {
public:
    static ChainBattle* make() {
        auto* battle = new ChainBattle();
        battle->init();
        battle->autorelease();
        return battle;
    }
    void setMission(PuzzleMissionLogic* logic) { _puzzleMissionLogic = logic; }
    const std::vector<PeaceView*>& sweep() const { return _subSelectedPeaceList; }
    int flickState() const { return _flickState; }
    engine::Vec2 flickStart() const { return _flickLineStart; }
    engine::Vec2 flickEnd() const { return _flickLineEnd; }
    void setReport(QuestBattleScoreReport* report) { _scoreReport = report; }
    QuestBattleScoreReport* report() const { return _scoreReport; }
    void resetChains() { _chainCounter = 0; }
    int& souls() { return _soulCount; }
    void dropBoardFrame() { _peaceBoard = nullptr; }
    // A trace left from before: chain and sweep hold a piece.
    void leaveTrace(PeaceView* piece) {
        _selectedPeaceList.push_back(piece);
        _subSelectedPeaceList.push_back(piece);
    }
    const std::vector<PeaceView*>& chainList() const { return _selectedPeaceList; }
    PeaceView* touchedPiece() const { return _touchPeace; }
    void setTurnMaxChain(int n) { _maxChain = n; }
    void setLeaving(bool leaving) { _leavingScene = leaving; }
    // Where the souls were sent from; they fly only when not counted here.
    std::vector<engine::Vec2> soulsSent;
    bool countSoulsOnly = false;
    void moveSoul(const engine::Vec2& from) override {
        soulsSent.push_back(from);
        if (!countSoulsOnly) QuestBattle::moveSoul(from);
    }
    // The bursts whose souls the battle's own step released.
    std::vector<engine::Node*> soulSteps;
    void completedSoulCSAAction(engine::Node* node) override {
        soulSteps.push_back(node);
        QuestBattle::completedSoulCSAAction(node);
    }
    std::vector<int> commands;
    bool recordOnly = false;
    int executeCommand(int command, void* argument) override {
        commands.push_back(command);
        return recordOnly ? 0 : QuestBattle::executeCommand(command, argument);
    }
};

// Column 0 red (rows 0-10), everything else in colours that never touch their own.
std::string boardText(const PeaceBoardLayer& board) {
    std::string text;
    for (const PeaceBoardLayer::Cell& c : board.columnWalk()) {
        const int colour = c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4;
        text += std::to_string(colour) + "0";
    }
    return text;
}

PuzzleMissionLogic missionMeasuring(int item) {
    PuzzleMissionLogic logic{MPuzzleMission()};
    logic._isLimitationMatched = true;
    logic._recordingType = PUZZLE_RECORDING_QUEST;
    logic._measurementItem = item;
    return logic;
}
} // namespace

class QuestBattleChainTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
        config = std::make_shared<ConfigQuestBattle>();
        config->setupPuzzleLib();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle = ChainBattle::make();
        battle->setConfig(config);
        scene->addChild(battle.get());
        board = PeaceBoardLayer::createWithConfig(config->puzzleLib.get()->getBoard());
        container = engine::Node::create();
        board->addChild(container);
        scene->addChild(board);
        testsupport::TestAccess::setPieceBoard(*battle, board, container);
        // The board's frame, at the screen's origin: without it the board takes no touch.
        battle->onAssignCCBMemberVariable(battle.get(), "_peaceBoard", engine::Node::create());
    }
    void TearDown() override {
        battle->setMission(nullptr);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        DebugParam::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }
    void load() {
        battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
        battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    }
    // A skill correction with that many charges.
    void giveCharges(int targetKind, int charges) {
        QuestSkill::SkillCorrectInfo info;
        info.skillType = targetKind;
        info.targetKind = targetKind;
        info.val = charges;
        config->skillCorrect[3][targetKind] = info;
    }
    PeaceView* at(int x, int y) { return battle->getPeaceFromCell(x, y); }
    engine::Vec2 pos(int x, int y) { return battle->getPeacePosition(at(x, y)); }
    int selectedCount() {
        int n = 0;
        for (const PeaceView* p : battle->getPeaceViewList())
            n += p->isSelected() ? 1 : 0;
        return n;
    }

    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<ChainBattle> battle;
    PeaceBoardLayer* board = nullptr;
    engine::Node* container = nullptr;
    std::vector<std::string> oldPaths;
};

TEST_F(QuestBattleChainTest, EntrainmentSweepsTheNeighboursOfAChainOfThreeAndUsesACharge) {
    giveCharges(kEntrainment, 1);
    load();
    ASSERT_TRUE(battle->isActiveEntrainment());
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 2));
    EXPECT_TRUE(battle->sweep().empty()); // two normal pieces are too short
    battle->touchMovedOnBoard(pos(0, 4));
    // Every normal neighbour of the chain, any colour: three of column 1 and red (0, 6).
    ASSERT_EQ(battle->sweep().size(), 4u);
    for (PeaceView* p : {at(1, 1), at(1, 3), at(1, 5), at(0, 6)})
        EXPECT_TRUE(p->isSelected());
    battle->touchMovedOnBoard(pos(0, 2)); // back to two: the sweep lets go
    EXPECT_TRUE(battle->sweep().empty());
    EXPECT_FALSE(at(1, 1)->isSelected());
    battle->touchMovedOnBoard(pos(0, 4));
    PeaceView* swept = at(1, 1); // the refill moves another piece onto its cell
    battle->touchEndedOnBoard(pos(0, 4));
    EXPECT_EQ(battle->getErasePeaceCount()[0], 4); // three traced and (0, 6)
    EXPECT_TRUE(swept->erasing);
    EXPECT_FALSE(battle->isActiveEntrainment());
}

// Automatic play handing over a piece still fading from an earlier erase: it joins no chain,
// so it is not counted a second time.
TEST_F(QuestBattleChainTest, AnErasingPieceFromAutomaticPlayJoinsNoChain) {
    struct Case {
        const char* name;
        void (QuestBattle::*select)(PeaceView*);
    } cases[] = {{"selectPiece", &QuestBattle::selectPiece},
                 {"appendSelectedPiece", &QuestBattle::appendSelectedPiece}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        load();
        PeaceView* fading = at(0, 6);
        fading->applyEraseAction(0.f, 10.f, nullptr);
        ASSERT_TRUE(fading->erasing);
        for (int y : {0, 2, 4, 6})
            (battle.get()->*c.select)(at(0, y));
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 3);
        EXPECT_FALSE(fading->isSelected());
        battle->doCheckResultAction();
        EXPECT_EQ(battle->getErasePeaceCount()[0], 3);
    }
}

// A trace the system cancels judges nothing: its selection goes, and the next lift does not
// judge whatever chain is on the board then.
// A board without its frame takes no touch: no piece is hit and no chain starts.
TEST_F(QuestBattleChainTest, WithoutTheBoardFrameATouchHitsNoPiece) {
    load();
    ASSERT_NE(battle->getTouchPeace(pos(0, 0), PEACE_COLOR_NONE), nullptr);
    battle->resetSelectPeaceState();
    battle->dropBoardFrame();
    EXPECT_EQ(battle->getTouchPeace(pos(0, 1), PEACE_COLOR_NONE), nullptr);
    battle->touchBeganOnBoard(pos(0, 1));
    battle->touchMovedOnBoard(pos(0, 3));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
}

// A touch on a board that offers nothing to clear asks for the shuffle once, starts no
// chain and leaves no trace from before behind.
TEST_F(QuestBattleChainTest, ATouchOnABoardWithNothingToClearAsksForTheShuffle) {
    std::string text;
    for (const PeaceBoardLayer::Cell& c : board->columnWalk())
        text += std::to_string(1 + (c.x * 2 + c.y) % 4) + "0";
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_FALSE(battle->checkAvailablePeace());
    battle->leaveTrace(at(1, 1));
    battle->recordOnly = true;
    battle->commands.clear();
    engine::Touch touch;
    touch.setTouchInfo(0, pos(1, 1));
    EXPECT_TRUE(battle->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(std::count(battle->commands.begin(), battle->commands.end(), QuestBattle::COMMAND_NO_MOVE), 1);
    EXPECT_TRUE(battle->chainList().empty());
    EXPECT_TRUE(battle->sweep().empty());
    touch.setTouchInfo(0, pos(1, 3));
    battle->onTouchMoved(&touch, nullptr);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    battle->recordOnly = false;
}

// A hand touch in the turn: outside a fever the touch sound plays whether or not a piece lies
// under the finger, in a fever never; a finger between pieces traces no chain, so the hint
// may still come, and neither does one that has been lifted.
TEST_F(QuestBattleChainTest, ATouchSoundsOutsideAFeverAndTracesOnlyFromAPiece) {
    struct Case {
        const char* name;
        bool onPiece;
        bool fever;
        bool sound;
    };
    const Case cases[] = {
        {"on a piece", true, false, true},
        {"between pieces", false, false, true},
        {"on a piece in a fever", true, true, false},
        {"between pieces in a fever", false, true, false},
    };
    SoundCues cues({{1, "13003", 300, false, 1, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        battle->setGroupSelect(c.fever);
        cues.started();
        engine::Touch touch;
        touch.setTouchInfo(0, c.onPiece ? pos(0, 0) : engine::Vec2(-500, -500));
        ASSERT_TRUE(battle->onTouchBegan(&touch, nullptr));
        const std::vector<std::string> started = cues.started();
        EXPECT_EQ(std::count(started.begin(), started.end(), "13003"), c.sound ? 1 : 0);
        EXPECT_EQ(battle->tracingFromAPiece(), c.onPiece);
        battle->onTouchEnded(&touch, nullptr);
        EXPECT_FALSE(battle->tracingFromAPiece());
        battle->setGroupSelect(false);
        frames(30);
    }
}

// The piece a hand touch begins on joins the chain; a normal piece, a rainbow and a hideout
// piece are marked at once, a ring, a bomb and a recovery piece are not.
TEST_F(QuestBattleChainTest, TheFirstPieceIsMarkedByItsKind) {
    const struct {
        int kind;
        bool marked;
    } cases[] = {{PIECE_KIND_NORMAL, true},    {PIECE_KIND_RING, false},   {PIECE_KIND_BOMB, false},
                 {PIECE_KIND_RECOVERY, false}, {PIECE_KIND_RAINBOW, true}, {PIECE_KIND_HIDEOUT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        load();
        at(0, 0)->kind = c.kind;
        engine::Touch touch;
        touch.setTouchInfo(0, pos(0, 0));
        ASSERT_TRUE(battle->onTouchBegan(&touch, nullptr));
        EXPECT_EQ(battle->chainList(), (std::vector<PeaceView*>{at(0, 0)}));
        EXPECT_EQ(at(0, 0)->isSelected(), c.marked);
        battle->onTouchCancelled(&touch, nullptr);
        frames(30);
    }
}

// In a fever a touch takes the whole group of three or more it lies in; in a group of two it
// takes only the touched piece.
TEST_F(QuestBattleChainTest, AFeverTouchTakesAGroupOfThreeWholeAndAPairNot) {
    // No two neighbours share a colour, then red (0) in a pair at (0, 0)-(0, 2) and in a
    // group of three at (0, 6)-(0, 10) (a column's cells lie two rows apart).
    std::string text;
    for (const PeaceBoardLayer::Cell& c : board->columnWalk()) {
        const bool red = c.x == 0 && c.y != 4;
        text += std::to_string(red ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    }
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    battle->setGroupSelect(true);
    ASSERT_TRUE(battle->checkAvailablePeace());
    const struct {
        const char* name;
        int x, y;
        std::size_t taken;
    } cases[] = {{"a pair", 0, 0, 1}, {"a group of three", 0, 8, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Touch touch;
        touch.setTouchInfo(0, pos(c.x, c.y));
        ASSERT_TRUE(battle->onTouchBegan(&touch, nullptr));
        EXPECT_EQ(battle->chainList().size(), c.taken);
        EXPECT_EQ(static_cast<std::size_t>(selectedCount()), c.taken);
        battle->resetSelectPeaceState();
    }
    battle->setGroupSelect(false);
}

// The turn's time running out in a fever ends the fever before anything else, and the
// quest's longest chain is raised by the turn's but never lowered.
TEST_F(QuestBattleChainTest, TimeUpEndsTheFeverFirstAndOnlyRaisesTheLongestChain) {
    const struct {
        bool fever;
        int questMax, turnMax, after;
    } cases[] = {{true, 5, 7, 7}, {false, 9, 4, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fever ? "in a fever" : "outside a fever");
        load();
        battle->setGroupSelect(c.fever);
        config->setMaxChain(c.questMax);
        battle->setTurnMaxChain(c.turnMax);
        battle->recordOnly = true;
        battle->commands.clear();
        battle->onTurnTimeUp();
        battle->recordOnly = false;
        ASSERT_EQ(!battle->commands.empty() && battle->commands.front() == QuestBattle::COMMAND_FEVER_END,
                  c.fever);
        EXPECT_EQ(
            std::count(battle->commands.begin(), battle->commands.end(), QuestBattle::COMMAND_FEVER_END),
            c.fever ? 1 : 0);
        EXPECT_EQ(config->getMaxChain(), c.after);
        battle->setGroupSelect(false);
        frames(60);
    }
}

// A touch refused while the battle is paused still forgets the piece of the touch before.
TEST_F(QuestBattleChainTest, ARefusedTouchForgetsThePieceOfTheTouchBefore) {
    load();
    engine::Touch touch;
    touch.setTouchInfo(0, pos(0, 0));
    ASSERT_TRUE(battle->onTouchBegan(&touch, nullptr));
    ASSERT_EQ(battle->touchedPiece(), at(0, 0));
    battle->onTouchCancelled(&touch, nullptr);
    battle->pauseInternal();
    touch.setTouchInfo(0, pos(3, 3));
    EXPECT_FALSE(battle->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(battle->touchedPiece(), nullptr);
    battle->resumeInternal(0);
}

TEST_F(QuestBattleChainTest, ACancelledTraceLeavesNothingToJudge) {
    load();
    engine::Touch touch;
    touch.setTouchInfo(0, pos(0, 0));
    ASSERT_TRUE(battle->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(0, pos(0, 4));
    battle->onTouchMoved(&touch, nullptr);
    ASSERT_GE(selectedCount(), 3);
    battle->onTouchCancelled(&touch, nullptr);
    EXPECT_EQ(selectedCount(), 0);
    battle->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(battle->getErasePeaceCount()[0], 0);
}

TEST_F(QuestBattleChainTest, EntrainmentTakesAChainOfTwoWithARainbow) {
    giveCharges(kEntrainment, 1);
    load();
    at(0, 2)->kind = PIECE_KIND_RAINBOW;
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 2));
    EXPECT_EQ(battle->sweep().size(), 3u); // (1, 1), (1, 3) and (0, 4)
    EXPECT_TRUE(at(0, 4)->isSelected());
}

// A rainbow widens the chain to every red piece of the board and empties the sweep: the
// records take what was erased, not what was traced, and the chain counter's place is the
// widened chain's last piece.
TEST_F(QuestBattleChainTest, ARainbowChainRecordsEveryPieceOfItsColourAndNoneOfTheSweep) {
    config->isPuzzleMission = true;
    giveCharges(kEntrainment, 1);
    load();
    at(0, 2)->kind = PIECE_KIND_RAINBOW;
    std::vector<int> reds;
    for (const PeaceView* p : battle->getPeaceViewList())
        if (p->colorType == 0) reds.push_back(p->getID());
    ASSERT_GE(reds.size(), 5u);
    const int swept = at(1, 1)->getID();
    const int sweptColour = at(1, 1)->colorType;
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 2));
    ASSERT_FALSE(battle->sweep().empty());
    battle->touchEndedOnBoard(pos(0, 2));
    EXPECT_TRUE(battle->sweep().empty());
    auto sorted = [](std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(sorted(battle->getErasedPeaceIdList()[0]), sorted(reds));
    const std::vector<int>& other = battle->getErasedPeaceIdList()[sweptColour];
    EXPECT_EQ(std::count(other.begin(), other.end(), swept), 0);
    ASSERT_EQ(battle->getPanelEraseDataList().size(), 1u);
    EXPECT_EQ(sorted(battle->getPanelEraseDataList()[0].erasedIds[0]), sorted(reds));
    EXPECT_TRUE(battle->getPanelEraseDataList()[0].erasedIds[sweptColour].empty());
    // The judgement's answer is the number of pieces it handled; a refused chain gives 0.
    frames(60);
    EXPECT_EQ(battle->doResultJudge(), 0);
}

TEST_F(QuestBattleChainTest, FlickTakesTheStraightLineInTheFingersDirection) {
    struct Case {
        engine::Vec2 move; // of the finger, after the first move event
        int state;
        int pieces;
        engine::Vec2 start, end;
        int x = 0, y = 4; // the touched cell
    };
    const Case cases[] = {
        {{0, -100}, 1, 6, {0, 0}, {0, 10}}, // down: the whole column
        {{0, 100}, 5, 6, {0, 10}, {0, 0}},  // up
        {{100, 0}, 7, 7, {0, 4}, {6, 4}},   // right: rows 4 and 5 across the board
        {{-100, 0}, 3, 7, {6, 4}, {0, 4}},  // left
        // The diagonals through (2, 4), from the board's edge to its other edge.
        {{-100, -100}, 2, 7, {6, 0}, {0, 6}, 2, 4}, // down-left
        {{100, 100}, 6, 7, {0, 6}, {6, 0}, 2, 4},   // up-right
        {{-100, 100}, 4, 7, {6, 8}, {0, 2}, 2, 4},  // up-left
        {{100, -100}, 8, 7, {0, 2}, {6, 8}, 2, 4},  // down-right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        giveCharges(kFlickLine, 1);
        load();
        const engine::Vec2 touched = pos(c.x, c.y);
        ASSERT_TRUE(battle->touchBeganOnBoard(touched));
        // The direction follows one event late: the first move still sees the touch point.
        battle->touchMovedOnBoard(touched + c.move);
        EXPECT_EQ(battle->flickState(), 0);
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 1);
        battle->touchMovedOnBoard(touched + c.move * 1.5f);
        EXPECT_EQ(battle->flickState(), c.state);
        EXPECT_EQ(battle->getSelTargetPeaceCount(), c.pieces);
        EXPECT_EQ(selectedCount(), c.pieces);
        EXPECT_EQ(battle->flickStart(), c.start);
        EXPECT_EQ(battle->flickEnd(), c.end);
        battle->touchEndedOnBoard(touched);
        // Any length is taken, no piece becomes a bomb, and the charge is used up.
        EXPECT_EQ(battle->getChainCounter(), 1);
        EXPECT_TRUE(battle->getPeaceListWithKind(PIECE_KIND_BOMB).empty());
        EXPECT_FALSE(battle->isActiveFlick());
        frames(60);
        battle->resetChains();
    }
}

TEST_F(QuestBattleChainTest, AShortFlickSelectsOnlyTheTouchedPiece) {
    giveCharges(kFlickLine, 1);
    load();
    const engine::Vec2 touched = pos(0, 4);
    ASSERT_TRUE(battle->touchBeganOnBoard(touched));
    battle->touchMovedOnBoard(touched + engine::Vec2(0, -100));
    battle->touchMovedOnBoard(touched + engine::Vec2(0, -110)); // 100 points from the piece
    ASSERT_EQ(battle->flickState(), 1);
    battle->touchMovedOnBoard(touched + engine::Vec2(0, -5));
    battle->touchMovedOnBoard(touched + engine::Vec2(0, -6)); // within 20 points again
    EXPECT_EQ(battle->flickState(), 0);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 1);
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_TRUE(at(0, 4)->isSelected());
}

TEST_F(QuestBattleChainTest, MissionKeepsOneRecordPerAcceptedChainWithItsCountAndIds) {
    config->isPuzzleMission = true;
    load();
    const std::vector<int> ids = {at(0, 0)->getID(), at(0, 2)->getID(), at(0, 4)->getID()};
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 4));
    battle->touchEndedOnBoard(pos(0, 4));
    ASSERT_EQ(battle->getPanelEraseDataList().size(), 1u);
    const QuestPanelEraseData& record = battle->getPanelEraseDataList()[0];
    EXPECT_EQ(record.eraseTurn, 1);
    EXPECT_EQ(record.chainCount, 1);
    EXPECT_EQ(record.erasedCount[0], 3);
    EXPECT_EQ(record.erasedIds[0], ids);
    frames(60);
    // A refused chain leaves no record.
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 2));
    battle->touchEndedOnBoard(pos(0, 2));
    EXPECT_EQ(battle->getPanelEraseDataList().size(), 1u);
}

TEST_F(QuestBattleChainTest, EveryBurstOfAJudgementShowsTheSheetsFramesInStep) {
    constexpr int kBurstKind = 3, kBurstTag = 3;
    load();
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 4));
    battle->touchEndedOnBoard(pos(0, 4));
    std::vector<engine::RefPtr<engine::Sprite>> bursts; // held: they remove themselves at the end
    for (engine::Node* child : battle->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getTag() == kBurstTag)
            bursts.push_back(sprite);
    ASSERT_EQ(bursts.size(), 3u);
    std::vector<engine::SpriteFrame*> sheet;
    for (const engine::AnimationFrame* f :
         EffectObject::getSpriteSheetEffect(kBurstKind)->getAnimation()->getFrames())
        sheet.push_back(f->getSpriteFrame());
    ASSERT_EQ(sheet.size(), 20u);
    // Started together, the bursts show the same frame at every step, the sheet's in turn.
    auto shownBy = [&](const engine::Sprite* burst) {
        for (std::size_t i = 0; i < sheet.size(); ++i)
            if (burst->isFrameDisplayed(sheet[i])) return static_cast<int>(i);
        return -1;
    };
    std::vector<int> shown;
    for (int step = 0; step < 40 && battle->getChildByTag(kBurstTag); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const int first = shownBy(bursts[0].get());
        for (const engine::RefPtr<engine::Sprite>& burst : bursts)
            EXPECT_EQ(shownBy(burst.get()), first);
        if (shown.empty() || shown.back() != first) shown.push_back(first);
        frames(1);
    }
    // Here the souls' release ends them early, after the sheet's first frames.
    ASSERT_GE(shown.size(), 5u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], static_cast<int>(i));
    EXPECT_EQ(battle->getChildByTag(kBurstTag), nullptr);
}

// A burst releases its soul once, through the battle's own soul step (a kind of battle may
// replace it), and removes itself once it has played.
TEST_F(QuestBattleChainTest, ABurstReleasesItsSoulOnceThroughTheBattleAndRemovesItself) {
    constexpr int kBurstKind = 3, kBurstTag = 3;
    load();
    EffectObject::preloadSpriteSheet(kBurstKind);
    battle->countSoulsOnly = true;
    ++battle->souls();
    battle->showDisappearEffect(engine::Vec2(40, 50), nullptr, 0);
    const engine::RefPtr<engine::Node> burst = battle->getChildByTag(kBurstTag);
    ASSERT_NE(burst, nullptr);
    for (int frame = 0; frame < 120 && burst->getParent(); ++frame)
        frames(1);
    EXPECT_EQ(burst->getParent(), nullptr) << "the burst removes itself";
    EXPECT_FALSE(burst->isVisible());
    EXPECT_EQ(battle->souls(), 0) << "its soul goes exactly once";
    EXPECT_EQ(battle->soulSteps, (std::vector<engine::Node*>{burst.get()}));
    EXPECT_EQ(battle->soulsSent, (std::vector<engine::Vec2>{engine::Vec2(40, 50)}));
}

// Bursts taken off with a leaving battle before their soul's moment still count their souls
// down, and the last of them sends the souls, once.
TEST_F(QuestBattleChainTest, TheLastBurstTakenOffByALeaveStillSendsTheSouls) {
    constexpr int kBurstKind = 3, kBurstTag = 3;
    load();
    EffectObject::preloadSpriteSheet(kBurstKind);
    battle->countSoulsOnly = true;
    battle->souls() = 2;
    battle->showDisappearEffect(engine::Vec2(10, 20), nullptr, 0);
    battle->showDisappearEffect(engine::Vec2(30, 40), nullptr, 0);
    std::vector<engine::Node*> bursts;
    for (engine::Node* child : battle->getChildren())
        if (child->getTag() == kBurstTag) bursts.push_back(child);
    ASSERT_EQ(bursts.size(), 2u);
    battle->setLeaving(true);
    bursts[0]->removeFromParent();
    EXPECT_EQ(battle->souls(), 1);
    EXPECT_TRUE(battle->soulsSent.empty()) << "not the last one";
    bursts[1]->removeFromParent();
    EXPECT_EQ(battle->souls(), 0);
    EXPECT_EQ(battle->soulsSent, (std::vector<engine::Vec2>{engine::Vec2(30, 40)}));
    frames(30);
    EXPECT_EQ(battle->soulsSent.size(), 1u);
    battle->setLeaving(false);
}

// Without the burst's picture the soul goes at once through the same soul step, and is sent
// while leaving as a burst's is.
TEST_F(QuestBattleChainTest, WithoutTheBurstsPictureTheSoulGoesThroughTheSameStep) {
    constexpr int kBurstKind = 3, kBurstTag = 3;
    load();
    EffectObject::unloadSpriteSheet(kBurstKind);
    battle->countSoulsOnly = true;
    battle->souls() = 1;
    battle->setLeaving(true);
    battle->showDisappearEffect(engine::Vec2(60, 70), nullptr, 0);
    battle->setLeaving(false);
    EXPECT_EQ(battle->getChildByTag(kBurstTag), nullptr);
    EXPECT_EQ(battle->souls(), 0);
    EXPECT_EQ(battle->soulSteps.size(), 1u);
    EXPECT_EQ(battle->soulsSent, (std::vector<engine::Vec2>{engine::Vec2(60, 70)}));
}

TEST_F(QuestBattleChainTest, RemovedPiecesCountByKindAndColour) {
    load();
    struct Case {
        int kind, colour, item; // item 0: no measure at all
    };
    const Case cases[] = {
        {PIECE_KIND_NORMAL, 0, 5},    {PIECE_KIND_NORMAL, 4, 9},  {PIECE_KIND_BOMB, 2, 10},
        {PIECE_KIND_RECOVERY, 1, 11}, {PIECE_KIND_RAINBOW, 0, 0}, {PIECE_KIND_NORMAL, 5, 0},
    };
    PeaceView* piece = at(3, 3);
    for (const Case& c : cases) {
        piece->kind = c.kind;
        piece->colorType = c.colour;
        for (int item = 5; item <= 11; ++item) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << c.kind << " colour " << c.colour << " item " << item);
            PuzzleMissionLogic logic = missionMeasuring(item);
            battle->setMission(&logic);
            battle->recordRemovedPeace(piece, 2);
            EXPECT_EQ(logic._progress, item == c.item ? 2 : 0);
        }
    }
    battle->setMission(nullptr);
    battle->recordRemovedPeace(piece, 2); // outside a mission: nothing to record, no crash
}

TEST_F(QuestBattleChainTest, ErasedRedPiecesReachTheMissionWhenTheyLeaveTheBoard) {
    load();
    PuzzleMissionLogic logic = missionMeasuring(PUZZLE_MEASUREMENT_COLOUR_0);
    battle->setMission(&logic);
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 4));
    battle->touchEndedOnBoard(pos(0, 4));
    frames(60);
    EXPECT_EQ(logic._progress, 3);
    battle->setMission(nullptr);
}

TEST_F(QuestBattleChainTest, ScoreModeNextStageReadiesOnlyAfterTheReport) {
    // Without a report the ready step is scheduled at once.
    battle->setNextStagePuzzleModeWithoutReady();
    EXPECT_TRUE(battle->isScheduled("readyFromNextStage"));
    battle->unschedule("readyFromNextStage");

    int earlier = 0;
    QuestBattleScoreReport* report = QuestBattleScoreReport::createScoreMode([&earlier](int) { ++earlier; });
    ASSERT_NE(report, nullptr);
    battle->addChild(report);
    battle->setReport(report);
    battle->setNextStagePuzzleModeWithoutReady();
    EXPECT_FALSE(battle->isScheduled("readyFromNextStage"));
    report->getCompleteCallback()(0);
    EXPECT_EQ(earlier, 1); // the report's own end still runs, first
    EXPECT_EQ(battle->report(), nullptr);
    EXPECT_FALSE(battle->isScheduled("readyFromNextStage")); // the stage cut-in comes first
}
