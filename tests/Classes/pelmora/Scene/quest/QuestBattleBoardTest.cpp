// The battle's board inside the battle scene: a new board from the piece library, a
// saved board read back, chains traced by touch positions, and the refill after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
// Column 0 red (rows 0-10), everything else in colours that never touch their own.
std::string boardText(const PeaceBoardLayer& board) {
    std::string text;
    for (const PeaceBoardLayer::Cell& c : board.columnWalk()) {
        const int colour = c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4;
        text += std::to_string(colour) + "0";
    }
    return text;
}
} // namespace

class QuestBattleBoardTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        config = std::make_shared<ConfigQuestBattle>();
        config->setupPuzzleLib();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle.reset(QuestBattle::create());
        battle->setConfig(config);
        board = PeaceBoardLayer::createWithConfig(config->puzzleLib.get()->getBoard());
        container = engine::Node::create();
        board->addChild(container);
        scene->addChild(board);
        testsupport::TestAccess::setPieceBoard(*battle, board, container);
        // The board's frame, at the screen's origin: without it the board takes no touch.
        battle->onAssignCCBMemberVariable(battle.get(), "_peaceBoard", engine::Node::create());
    }
    void TearDown() override {
        battle.reset();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }

    PeaceView* at(int x, int y) { return battle->getPeaceFromCell(x, y); }
    // A fresh board, a chain of the three bottom red pieces traced and the column refilled.
    void chainOfThreeAndRefill() {
        battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
        ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 10)));
        battle->touchMovedOnBoard(pos(0, 8));
        battle->touchMovedOnBoard(pos(0, 6));
        battle->touchEndedOnBoard(pos(0, 6));
        frames(30);
        ASSERT_EQ(battle->getMovingPeaceCount(), 0);
    }
    engine::Vec2 pos(int x, int y) { return battle->getPeacePosition(at(x, y)); }

    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
    PeaceBoardLayer* board = nullptr;
    engine::Node* container = nullptr;
    std::vector<std::string> oldPaths;
};

TEST_F(QuestBattleBoardTest, NewBoardFillsEveryCellOnce) {
    battle->setupPuzzlePeace();
    const std::vector<PeaceView*> pieces = battle->getPeaceViewList();
    ASSERT_EQ(pieces.size(), 39u);
    EXPECT_TRUE(battle->isDoubleCheck());
    std::set<int> ids;
    for (const PeaceView* p : pieces) {
        ids.insert(p->getID());
        EXPECT_TRUE(board->isCell(p->column, p->row));
        EXPECT_LE(p->colorType, 4);
        EXPECT_EQ(p->getParent(), container);
    }
    EXPECT_EQ(ids.size(), 39u);
    EXPECT_EQ(battle->serializePuzzlePeace().size(), 78u);
    EXPECT_FALSE(battle->isBoardShown()); // shown by the slide-in
    EXPECT_TRUE(battle->checkAvailablePeace());

    // The slide-in drops column 6 first and column 0 last: 7 x 4 + 18 frames in all.
    const float t = battle->slideInPuzzlePeace();
    EXPECT_NEAR(t, 46.0f / 30.0f, 1e-4);
    EXPECT_TRUE(battle->isBoardShown());
    frames(2);
    const PeaceView* first = at(0, 0);
    const PeaceView* last = at(6, 0);
    EXPECT_GT(first->getPositionY(), last->getPositionY()); // column 0 has not started yet
    frames(120);                                            // the battle runs its frames at 1/60 s
    for (const PeaceView* p : battle->getPeaceViewList()) {
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->getPosition().equals(battle->getPeaceCenter(engine::Vec2(p->column, p->row))));
    }
}

TEST_F(QuestBattleBoardTest, NoPieceChancesGiveNoBoardAndNoEndlessShuffle) {
    config->configPanelProbs.clear();
    battle->setupPuzzlePeace();
    EXPECT_TRUE(battle->getPeaceViewList().empty());
    EXPECT_TRUE(battle->checkAvailablePeace());
}

// The tuning entry that recolours the board: every normal piece takes the entry's colour,
// held to the five piece colours; a bomb keeps its kind and its own colour.
TEST_F(QuestBattleBoardTest, TheRecolourTuningTurnsEveryNormalPieceAndLeavesTheBomb) {
    struct Case {
        const char* value;
        char colour;
    };
    for (const Case c : {Case{"0002.0000", '2'}, Case{"0009.0000", '4'}, Case{"0000.0000", '0'}}) {
        SCOPED_TRACE(c.value);
        std::string text = boardText(*board);
        text[3] = '2'; // (0, 2) a bomb
        battle->loadPuzzlePeaceFromData(text, {}, {});
        std::vector<DebugParamInfo> entries = testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>();
        entries.push_back({"ChangeAllColor 0-4", c.value, {}});
        DebugParam::getInstance()->setup(nullptr, entries, 0, 0);
        ASSERT_TRUE(testsupport::TestAccess::screenDebugParamChanged(*battle, "ChangeAllColor 0-4",
                                                                     *DebugParam::getInstance()));
        const std::string after = battle->serializePuzzlePeace();
        ASSERT_EQ(after.size(), 78u);
        for (std::size_t cell = 0; cell < 39; ++cell) {
            SCOPED_TRACE(cell);
            if (cell == 1) {
                EXPECT_EQ(after.substr(2, 2), "62"); // the bomb: colour none, kind bomb
                continue;
            }
            EXPECT_EQ(after[2 * cell], c.colour);
            EXPECT_EQ(after[2 * cell + 1], '0');
        }
    }
    DebugParam::destroyInstance();
}

TEST_F(QuestBattleBoardTest, SavedBoardComesBackWithIdsAndBombs) {
    std::string text = boardText(*board);
    text[3] = '2'; // (0, 2) becomes a bomb
    std::vector<int> ids;
    for (int i = 0; i < 39; ++i)
        ids.push_back(500 + i);
    battle->loadPuzzlePeaceFromData(text, ids, {501});
    ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
    // A bomb takes the bomb's own colour, none, whatever colour it was saved with.
    std::string restored = text;
    restored[2] = '6';
    EXPECT_EQ(battle->serializePuzzlePeace(), restored);
    PeaceView* bomb = at(0, 2);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->kind, PIECE_KIND_BOMB);
    EXPECT_EQ(bomb->colorType, PEACE_COLOR_NONE);
    EXPECT_TRUE(bomb->isEnhancedBomb());
    EXPECT_EQ(bomb->getID(), 501);
    EXPECT_EQ(at(6, 10)->getID(), 538);
    // A saved text shorter than the board restores what it holds.
    battle->loadPuzzlePeaceFromData(text.substr(0, 10), {}, {});
    EXPECT_EQ(battle->getPeaceViewList().size(), 5u);
}

// A saved piece of a kind the library does not define leaves its cell empty; a bomb too,
// though it is made from its colour's normal piece, and the cells after it keep their ids.
TEST_F(QuestBattleBoardTest, ASavedKindWithoutItsDefinitionLeavesTheCellEmpty) {
    std::string text = boardText(*board);
    text[3] = '2'; // (0, 2) a bomb
    text[5] = '3'; // (0, 4) a recovery piece
    std::vector<int> ids;
    for (int i = 0; i < 39; ++i)
        ids.push_back(500 + i);
    struct Case {
        int undefinedKind;
        bool bombThere, recoveryThere;
    };
    for (const Case c :
         {Case{-1, true, true}, Case{PIECE_KIND_BOMB, false, true}, Case{PIECE_KIND_RECOVERY, true, false}}) {
        SCOPED_TRACE(c.undefinedKind);
        config->setupPuzzleLib();
        engine::ValueMap library = config->puzzleLib.get()->putBack();
        for (Value& entry : library["peacelist"].asValueVector()) {
            engine::ValueMap& fields = entry.asValueMap();
            if (fields["kind"].asInt() == c.undefinedKind) fields["kind"] = Value(99);
        }
        config->puzzleLib.get()->setup(library);
        battle->loadPuzzlePeaceFromData(text, ids, {});
        EXPECT_EQ(battle->getPeaceViewList().size(), (c.bombThere && c.recoveryThere) ? 39u : 38u);
        EXPECT_EQ(at(0, 2) != nullptr, c.bombThere);
        if (at(0, 2)) {
            EXPECT_EQ(at(0, 2)->kind, PIECE_KIND_BOMB);
        }
        EXPECT_EQ(at(0, 4) != nullptr, c.recoveryThere);
        ASSERT_NE(at(0, 6), nullptr);
        EXPECT_EQ(at(0, 6)->getID(), 503);
    }
    config->setupPuzzleLib();
}

TEST_F(QuestBattleBoardTest, TracedChainIsErasedAndTheColumnRefills) {
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    PeaceView* top = at(0, 6);
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 10)));
    battle->touchMovedOnBoard(pos(0, 8));
    battle->touchMovedOnBoard(pos(0, 6));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 3);
    battle->touchEndedOnBoard(pos(0, 6));
    EXPECT_EQ(battle->getChainCounter(), 1);
    EXPECT_EQ(battle->getErasePeaceCount()[0], 3);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_TRUE(top->erasing);
    EXPECT_GT(battle->getMovingPeaceCount(), 0);
    frames(30);
    EXPECT_EQ(battle->getMovingPeaceCount(), 0);
    const std::vector<PeaceView*> pieces = battle->getPeaceViewList();
    EXPECT_EQ(pieces.size(), 39u);
    EXPECT_TRUE(battle->isDoubleCheck());
    // The three red pieces above fell three cells; three new pieces sit at the top.
    EXPECT_EQ(at(0, 10)->colorType, 0);
    EXPECT_EQ(at(0, 6)->colorType, 0);
    for (const PeaceView* p : pieces) {
        EXPECT_FALSE(p->erasing);
        EXPECT_FLOAT_EQ(p->getPositionY(), battle->getPeaceCenter(engine::Vec2(p->column, p->row)).y);
    }
}

// A ring that falls onto the bottom row has reached it once it lands (the flight to the top
// left needs the ring picture, which this board has not).
TEST_F(QuestBattleBoardTest, ARingFallingToTheBottomFliesOff) {
    std::string text = boardText(*board);
    text[5] = '1'; // (0, 4) is the ring
    battle->loadPuzzlePeaceFromData(text, {}, {});
    ASSERT_EQ(at(0, 4)->kind, PIECE_KIND_RING);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 10)));
    battle->touchMovedOnBoard(pos(0, 8));
    battle->touchMovedOnBoard(pos(0, 6));
    battle->touchEndedOnBoard(pos(0, 6));
    // Noted as its fall starts, not once it has landed.
    for (int i = 0; i < 60 && battle->getMovingPeaceCount() == 0; ++i) {
        EXPECT_FALSE(battle->isRingReachedBottom()) << "before the refill, frame " << i;
        frames(1);
    }
    ASSERT_GT(battle->getMovingPeaceCount(), 0);
    EXPECT_TRUE(battle->isRingReachedBottom());
    frames(60);
    ASSERT_EQ(battle->getMovingPeaceCount(), 0);
    EXPECT_TRUE(battle->isRingReachedBottom());
}

// The recolouring that avoids a shuffle plays its change effect once: the effect leaves the
// piece when it ends.
TEST_F(QuestBattleBoardTest, TheAvoidShuffleEffectLeavesWhenItEnds) {
    auto* loaders = engine::NodeLoaderLibrary::getInstance();
    const bool added = loaders->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    auto effects = [this] {
        std::size_t n = 0;
        for (const PeaceView* p : battle->getPeaceViewList())
            for (const engine::Node* child : p->getChildren())
                n += dynamic_cast<const PartsBase*>(child) ? 1 : 0;
        return n;
    };
    const std::size_t before = effects();
    ASSERT_TRUE(battle->changePeaceForAvoidShuffle());
    EXPECT_GT(effects(), before);
    frames(600);
    EXPECT_EQ(effects(), before);
    if (added) loaders->unregisterNodeLoader("PartsBase");
}

// A bomb comes back enhanced when its id is listed, or when a skill makes every bomb so.
TEST_F(QuestBattleBoardTest, SavedBombsAreEnhancedByTheListOrByTheSkill) {
    std::string text = boardText(*board);
    text[3] = '2'; // (0, 2) becomes a bomb
    QuestSkill::SkillCorrectInfo every;
    every.targetKind = 20; // every new bomb enhanced
    struct Case {
        const char* what;
        std::vector<int> listed;
        bool skill, enhanced;
    } cases[] = {{"listed", {1}, false, true}, {"skill", {}, true, true}, {"neither", {}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->skillCorrect[0].clear();
        if (c.skill) config->skillCorrect[0][1] = every;
        std::vector<int> ids;
        for (int i = 0; i < 39; ++i)
            ids.push_back(i);
        battle->loadPuzzlePeaceFromData(text, ids, c.listed);
        ASSERT_NE(at(0, 2), nullptr);
        EXPECT_EQ(at(0, 2)->kind, PIECE_KIND_BOMB);
        EXPECT_EQ(at(0, 2)->isEnhancedBomb(), c.enhanced);
    }
    config->skillCorrect[0].clear();
}

// A resumed board shows each normal piece's skill status as the configuration holds it.
TEST_F(QuestBattleBoardTest, ResumedPiecesShowTheirSkillStatus) {
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                    "/tests/fixtures/Classes/pelmora/");
    const std::map<int, ConfigPeaceSkillStatus::SkillStatus> marked = {
        {501, ConfigPeaceSkillStatus::Strengthening},
        {502, ConfigPeaceSkillStatus::Heart},
        {503, ConfigPeaceSkillStatus::Poison}};
    for (const auto& [id, status] : marked)
        config->configPeaceSkillStatus.applySkillStatus(id, status, 5000, SKILL_SLOT_ACTIVE, true, 0, 0);
    std::vector<int> ids;
    for (int i = 0; i < 39; ++i)
        ids.push_back(500 + i);
    battle->loadPuzzlePeaceFromData(boardText(*board), ids, {});
    ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
    for (const PeaceView* piece : battle->getPeaceViewList()) {
        SCOPED_TRACE(piece->getID());
        EXPECT_EQ(testsupport::TestAccess::skillStatusEffectOf(*piece) != nullptr,
                  marked.count(piece->getID()) == 1);
    }
    config->configPeaceSkillStatus = ConfigPeaceSkillStatus();
    battle->loadPuzzlePeaceFromData("", {}, {});
    engine::NodeLoaderLibrary::destroyInstance();
}

// A skill's changed piece chances last a number of refills; the refill that ends them
// puts the quest's own chances back and takes the board's backdrop down.
TEST_F(QuestBattleBoardTest, ChangedChancesEndWithTheirLastRefill) {
    for (int type = 0; type < 5; ++type)
        MPanelProbDao::updateEntity({0, type, 1000 + type});
    config->panelProbChangeCounter = 2;
    battle->applyBoardBgEffect(5);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    struct Step {
        int counterAfter;
        int backdropAfter;
    } steps[] = {{1, 5}, {0, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.counterAfter);
        ASSERT_NO_FATAL_FAILURE(chainOfThreeAndRefill());
        EXPECT_EQ(config->panelProbChangeCounter, step.counterAfter);
        EXPECT_EQ(battle->getBoardBgEffect(), step.backdropAfter);
    }
    ASSERT_EQ(config->configPanelProbs.size(), 5u);
    EXPECT_EQ(config->configPanelProbs[1].panelProb, 1001);
    MPanelProbDao::destroyInstance();
}

// A hideout piece comes with a refill by its chance for the number that came so far, up to
// the quest's maximum, and only from a library that has one.
TEST_F(QuestBattleBoardTest, HideoutPiecesComeByTheirChanceTableUpToTheMaximum) {
    struct Case {
        const char* name;
        int max;
        std::vector<int> chances;
        bool libraryHasOne;
        std::vector<int> perRefill; // hideout pieces each refill brings
    };
    const Case cases[] = {
        {"a sure first and no second", 2, {10000, 0}, true, {1, 0}},
        {"the maximum stops a sure second", 1, {10000, 10000}, true, {1, 0}},
        {"the table stops before the maximum", 3, {10000}, true, {1, 0}},
        {"maximum 0", 0, {10000}, true, {0, 0}},
        {"no chances", 2, {}, true, {0, 0}},
        {"no hideout piece in the library", 2, {10000}, false, {0, 0}},
    };
    // The shipped library has no hideout piece: a copy with one added at its end.
    ValueVector withHideout = config->puzzleLib.get()->putBack()["peacelist"].asValueVector();
    const ValueVector shipped = withHideout;
    withHideout.push_back(Value(ValueMap{
        {"colorType", Value(PEACE_COLOR_NONE)},
        {"attr", Value(0)},
        {"kind", Value(PIECE_KIND_HIDEOUT)},
        {"patterns", Value(ValueVector{Value(ValueMap{
                         {"type", Value(0)}, {"url", Value("pelmora/images/quest/peace_4.png")}})})}}));
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->puzzleLib.get()->setup(
            ValueMap{{"peacelist", Value(c.libraryHasOne ? withHideout : shipped)}});
        config->_hideoutPieceInfo = ConfigQuestBattle::HideoutPieceInfo{};
        config->_hideoutPieceInfo._max = c.max;
        config->_hideoutPieceInfo._probTable = c.chances;
        EXPECT_EQ(battle->canAppearHideoutPiece(), c.max > 0 && !c.chances.empty());
        std::vector<int> perRefill;
        for (size_t refill = 0; refill < c.perRefill.size(); ++refill) {
            ASSERT_NO_FATAL_FAILURE(chainOfThreeAndRefill());
            ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
            const auto& pieces = battle->getPeaceViewList();
            perRefill.push_back(
                static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const PeaceView* p) {
                    return p->kind == PIECE_KIND_HIDEOUT;
                })));
        }
        EXPECT_EQ(perRefill, c.perRefill);
        EXPECT_EQ(config->_hideoutPieceInfo._appearCount, c.perRefill[0]);
    }
}

// The landing jump's height and length come from the tuning table as it stands at each
// move, also when the table is set up again between two refills.
TEST_F(QuestBattleBoardTest, LandingJumpFollowsTheTuningTableOfTheMoment) {
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    PeaceView* piece = at(0, 0);
    ASSERT_NE(piece, nullptr);
    const engine::Vec2 to = piece->getPosition();
    DebugParam* table = DebugParam::getInstance();
    struct Case {
        const char* duration;
        const char* height;
        float midJumpRise; // half way through a one-second jump
    };
    const Case cases[] = {
        {"0001.0000", "0000.0000", 0}, {"0001.0000", "0050.0000", 50}, {"0001.0000", "0020.0000", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        table->setup(nullptr, {{"PeaceMoveJumpDuration", c.duration, {}}, {"PeaceMoveJumpH", c.height, {}}},
                     0, -1);
        bool settled = false;
        piece->setOpacity(100);
        battle->moveToPeace(piece, to + engine::Vec2(0, 100), to, 0.1f, 0, [&settled] { settled = true; });
        frames(36); // the move's 0.1 s and half the jump
        EXPECT_NEAR(piece->getPositionY() - to.y, c.midJumpRise, 2.0f);
        // The piece counts as landed when the move ends, before its jump.
        EXPECT_TRUE(settled);
        EXPECT_EQ(piece->getOpacity(), 255);
        frames(60);
        EXPECT_FLOAT_EQ(piece->getPositionY(), to.y);
    }
    DebugParam::destroyInstance();
}

// The hint marks a clearable chain of three or more; without one, the bombs (the hideout
// pieces first, which this piece library has none of).
TEST_F(QuestBattleBoardTest, TheHintMarksAChainElseTheSpecialPieces) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> arrange; // on the board text, two digits a cell
        std::function<bool(const PeaceView&)> hinted;
    };
    auto cellIndex = [this](int x, int y) {
        int i = 0;
        for (const PeaceBoardLayer::Cell& c : board->columnWalk()) {
            if (c.x == x && c.y == y) return i;
            ++i;
        }
        return -1;
    };
    // Column 0 red breaks into pairs; the rest never meets its own colour.
    auto noChain = [](std::string& text) {
        for (size_t i = 0; i < 6 && 4 * i < text.size(); ++i)
            text[4 * i] = '5';
    };
    const Case cases[] = {
        {"the red column", [](std::string&) {}, [](const PeaceView& p) { return p.column == 0; }},
        {"a bomb and no chain",
         [&](std::string& text) {
             noChain(text);
             text[2 * cellIndex(3, 5) + 1] = '2';
         },
         [](const PeaceView& p) { return p.kind == PIECE_KIND_BOMB; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = boardText(*board);
        c.arrange(text);
        battle->loadPuzzlePeaceFromData(text, {}, {});
        battle->executeCommand(QuestBattle::COMMAND_HINT, nullptr);
        int marked = 0;
        for (const PeaceView* p : battle->getPeaceViewList()) {
            EXPECT_EQ(p->isHintMode(), c.hinted(*p)) << p->column << "," << p->row;
            marked += p->isHintMode();
        }
        EXPECT_GT(marked, 0);
        battle->resetHintMode();
    }
}

// A refill's fall takes the tuning table's time, and it ends when the pieces' landing jumps
// have ended.
TEST_F(QuestBattleBoardTest, RefillFallTakesTheTuningTablesTime) {
    DebugParam::getInstance()->setup(
        nullptr, {{"PeaceFillDuration", "0001.0000", {}}, {"PeaceMoveJumpDuration", "0000.5000", {}}}, 0, -1);
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    battle->removePeace(at(0, 10));
    battle->fillTheGap(0);
    ASSERT_GT(battle->getMovingPeaceCount(), 0);
    // Frames of 1/60 s; the fall starts (7 - 1) x 0.0125 s late, lasts 1 s, then the jump 0.5 s.
    frames(50);
    EXPECT_GT(battle->getMovingPeaceCount(), 0);
    frames(30); // fallen, still jumping
    EXPECT_GT(battle->getMovingPeaceCount(), 0);
    frames(30);
    EXPECT_EQ(battle->getMovingPeaceCount(), 0);
    DebugParam::destroyInstance();
}

TEST_F(QuestBattleBoardTest, SteppingBackShortensTheChainAndTwoPiecesAreRefused) {
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 2));
    battle->touchMovedOnBoard(pos(0, 4));
    battle->touchMovedOnBoard(pos(0, 2)); // back onto the second-last piece
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 2);
    EXPECT_FALSE(at(0, 4)->isSelected());
    battle->touchMovedOnBoard(pos(1, 1)); // another colour: not taken
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 2);
    battle->touchEndedOnBoard(pos(0, 2));
    EXPECT_EQ(battle->getChainCounter(), 0);
    EXPECT_EQ(battle->getMovingPeaceCount(), 0);
    for (const PeaceView* p : battle->getPeaceViewList()) {
        EXPECT_FALSE(p->erasing);
        EXPECT_FALSE(p->isSelected());
    }
}

TEST_F(QuestBattleBoardTest, FastFingerAddsEveryPieceOnItsPath) {
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
    battle->touchMovedOnBoard(pos(0, 10)); // one move across six pieces
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 6);
    // Outside the player's turn nothing is traced.
    battle->touchEndedOnBoard(pos(0, 10));
    frames(30);
    battle->setQuestMode(QUEST_MODE_READY);
    EXPECT_FALSE(battle->touchBeganOnBoard(pos(0, 0)));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
}

TEST_F(QuestBattleBoardTest, ABoardRebuiltMidTraceLeavesNothingPointingAtOldPieces) {
    battle->loadPuzzlePeaceFromData(boardText(*board), {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    const engine::Vec2 first = pos(0, 0);
    ASSERT_TRUE(battle->touchBeganOnBoard(first));
    battle->touchMovedOnBoard(pos(0, 2));
    battle->setupPuzzlePeace(); // a shuffle while the finger is down
    frames(2);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    // Between pieces the last touched piece would answer: there is none now.
    battle->touchMovedOnBoard(first + engine::Vec2(0, 2000));
    battle->touchEndedOnBoard(first);
    EXPECT_EQ(battle->getChainCounter(), 0);
}
