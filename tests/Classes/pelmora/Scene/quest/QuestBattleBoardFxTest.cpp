// The board's own effects (shake, dim, backdrops, change guards), the ring at the bottom,
// drops flying into their counters and the battle's preloaded resources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// A plain white texture under a resource name, so sprites of that name exist.
engine::Texture2D* fakeImage(const std::string& key, int w = 8, int h = 8) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 255);
    engine::Image image;
    image.initWithRawData(rgba.data(), w, h);
    return engine::TextureCache::getInstance()->addImage(&image, key);
}

engine::Sprite* fakeSprite(const std::string& key) {
    return engine::Sprite::createWithTexture(fakeImage(key));
}

struct FxBattle : QuestBattle {
    static FxBattle* create() { return engine::createAutoreleased<FxBattle>(); }
    using QuestBattle::_absorbingItemCount;
    using QuestBattle::_boardBgEffectNode;
    using QuestBattle::_boardBgGuardEffectNode;
    using QuestBattle::_crownContainer;
    using QuestBattle::_cutInLayer;
    using QuestBattle::_effectLayer;
    using QuestBattle::_hideoutPieceCountLabel;
    using QuestBattle::_hideoutPieceCountMax;
    using QuestBattle::_hideoutPieceIcon;
    using QuestBattle::_itemBoxIcon;
    using QuestBattle::_itemCount;
    using QuestBattle::_itemDropList;
    using QuestBattle::_numItemBox;
    using QuestBattle::_peaceBoard;
    using QuestBattle::_princeTouchLayer;
    using QuestBattle::_puzzleBack;
    using QuestBattle::_puzzleBoardDim;
    using QuestBattle::_puzzleHeader;
    using QuestBattle::_puzzleLayer;
    using QuestBattle::_renderEffectNode;
    using QuestBattle::_ringPeaceNode;
    using QuestBattle::ItemDrop;
};
} // namespace

class QuestBattleBoardFxTest : public EngineFixture {
protected:
    static constexpr const char* kWhiteMask = "pelmora/images/quest/skill_peace_white_mask.png";
    static constexpr const char* kLineStencil = "images/ui/quest_00018.png";
    static constexpr const char* kMaskHolder = "images/quest/quest_00018_inv.png";
    static constexpr const char* kMask = "images/quest/skill_peace_mask.png";
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
        config = std::make_shared<ConfigQuestBattle>();
        battle = FxBattle::create();
        battle->setConfig(config);
        scene->addChild(battle.get());
    }
    void TearDown() override {
        battle->removeFromParent();
        battle = nullptr;
        if (partsLoader) engine::NodeLoaderLibrary::destroyInstance();
        partsLoader = false;
        // The pictures the board effects were given stay out of the next test's cache.
        for (const char* key : {kMaskHolder, kMask, kWhiteMask, kLineStencil})
            engine::TextureCache::getInstance()->removeTextureForKey(key);
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }

    // Parts read from their layouts as parts (effect parts, the pieces' marks).
    void usePartsLoader() {
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        partsLoader = true;
    }
    // The three nodes a shake moves, each at a home of its own.
    void giveShakenNodes() {
        render = RenderEffectNode::create(0, "stencil", 1.0f);
        ASSERT_NE(render, nullptr);
        render->setPosition(100, 200);
        battle->addChild(render);
        battle->_renderEffectNode = render;
        battle->_peaceBoard = engine::Node::create();
        battle->_peaceBoard->setPosition(10, 20);
        battle->addChild(battle->_peaceBoard.get());
        battle->_puzzleBoardDim = fakeSprite("dim");
        battle->_puzzleBoardDim->setPosition(30, 40);
        battle->addChild(battle->_puzzleBoardDim.get());
        battle->saveBoardBasePositions();
    }
    // The shipped board filled with pieces of the five colours, equally likely.
    PeaceBoardLayer* fillNewBoard() {
        config->setupPuzzleLib();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        PeaceBoardLayer* board = PeaceBoardLayer::createWithConfig(config->puzzleLib.get()->getBoard());
        engine::Node* container = engine::Node::create();
        board->addChild(container);
        scene->addChild(board);
        testsupport::TestAccess::setPieceBoard(*battle, board, container);
        battle->setupPuzzlePeace();
        return board;
    }
    // A stencil render node with its mask holder on the battle, over the board's dim.
    void putStencilRender() {
        fakeImage(kMaskHolder);
        fakeImage(kMask);
        render = RenderEffectNode::create(0, "stencil", 1.0f);
        ASSERT_NE(render, nullptr);
        render->setNode(nullptr, nullptr, nullptr);
        ASSERT_NE(testsupport::TestAccess::maskHolderOf(*render), nullptr);
        battle->addChild(render);
        battle->_renderEffectNode = render;
        battle->_puzzleBoardDim = fakeSprite("dim");
        battle->addChild(battle->_puzzleBoardDim.get());
    }
    // The first n cells of the board's column walk.
    static std::vector<engine::Vec2> firstCells(PeaceBoardLayer* board, std::size_t n) {
        std::vector<engine::Vec2> cells;
        for (const PeaceBoardLayer::Cell& c : board->columnWalk())
            if (cells.size() < n) cells.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
        return cells;
    }
    bool allHome() const {
        return render->getPosition().equals(engine::Vec2(100, 200)) &&
               battle->_peaceBoard->getPosition().equals(engine::Vec2(10, 20)) &&
               battle->_puzzleBoardDim->getPosition().equals(engine::Vec2(30, 40));
    }

    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<FxBattle> battle;
    RenderEffectNode* render = nullptr;
    std::vector<std::string> oldPaths;
    bool partsLoader = false;
};

TEST_F(QuestBattleBoardFxTest, ShakesStartFromHomeAndTheDimEndsOne) {
    giveShakenNodes();
    battle->quakePuzzleBoard();
    frames(5);
    EXPECT_FALSE(allHome()); // the first shake is under way
    battle->quakePuzzleBoard();
    frames(40); // past the second's 0.4 s
    EXPECT_TRUE(allHome()) << render->getPositionX() << "," << battle->_peaceBoard->getPositionX();

    battle->quakePuzzleBoard();
    frames(5);
    battle->showPuzzleBoardDim(false, 0.15f);
    EXPECT_TRUE(allHome());
    EXPECT_EQ(battle->_peaceBoard->getNumberOfRunningActions(), 0u);
    frames(20);
    EXPECT_FALSE(battle->_puzzleBoardDim->isVisible());
}

TEST_F(QuestBattleBoardFxTest, BackdropsAreRecordedAlsoWithoutTheirImage) {
    battle->_puzzleBack = engine::Node::create();
    battle->addChild(battle->_puzzleBack.get());
    // No image for backdrop 3: nothing shows, the number is kept for the resume file.
    battle->applyBoardBgEffect(3);
    EXPECT_EQ(battle->getBoardBgEffect(), 3);
    EXPECT_FALSE(battle->_boardBgEffectNode);

    fakeImage("images/ui/q001_puzzleBG_09.png");
    battle->applyBoardBgEffect(9);
    ASSERT_TRUE(battle->_boardBgEffectNode);
    EXPECT_EQ(battle->_boardBgEffectNode->getParent(), battle->_puzzleBack.get());
    battle->applyBoardBgEffect(0);
    EXPECT_FALSE(battle->_boardBgEffectNode);
    EXPECT_EQ(battle->getBoardBgEffect(), 0);
    EXPECT_TRUE(battle->_puzzleBack->getChildren().empty());

    fakeImage("images/ui/q001_puzzleBG_07.png");
    battle->applyBoardBgGuardEffect(QuestBattle::CHANGE_GUARD_SHOWN_FLIPPED);
    ASSERT_TRUE(battle->_boardBgGuardEffectNode);
    EXPECT_TRUE(battle->_boardBgGuardEffectNode->isFlippedY());
    EXPECT_EQ(battle->getBoardBgGuardEffect(), 2);
    battle->applyBoardBgGuardEffect(QuestBattle::CHANGE_GUARD_NONE);
    EXPECT_FALSE(battle->_boardBgGuardEffectNode);
    EXPECT_TRUE(battle->_puzzleBack->getChildren().empty());
}

TEST_F(QuestBattleBoardFxTest, TheGuardBackdropGoesWhenTheLastGuardIsUsed) {
    battle->_puzzleBack = engine::Node::create();
    battle->addChild(battle->_puzzleBack.get());
    fakeImage("images/ui/q001_puzzleBG_07.png");
    ASSERT_EQ(config->setChangeGuard(83, 595, 0, 2), 2);
    battle->applyBoardBgGuardEffect(QuestBattle::CHANGE_GUARD_SHOWN);
    battle->decChangeGuardCount(83, 0, 1);
    EXPECT_TRUE(battle->_boardBgGuardEffectNode); // one use left
    battle->decChangeGuardCount(83, 0, 1);
    EXPECT_FALSE(battle->_boardBgGuardEffectNode);
    EXPECT_EQ(battle->getBoardBgGuardEffect(), 0);
}

TEST_F(QuestBattleBoardFxTest, ARingReachesTheBottomByItsColumnsParity) {
    engine::RefPtr<PeaceBoardLayer> board(PeaceBoardLayer::create());
    board->row = 10;
    board->column = 7;
    testsupport::TestAccess::setPieceBoard(*battle, board.get(), engine::Node::create());
    struct Case {
        int x, y, kind;
        bool bottom;
    } cases[] = {
        {2, 9, PIECE_KIND_RING, true},  {3, 8, PIECE_KIND_RING, true},    {3, 9, PIECE_KIND_RING, false},
        {2, 7, PIECE_KIND_RING, false}, {2, 9, PIECE_KIND_NORMAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        battle->setRingReachedBottom(false);
        engine::RefPtr<PeaceView> piece(PeaceView::create());
        piece->column = c.x;
        piece->row = c.y;
        piece->kind = c.kind;
        EXPECT_EQ(battle->checkRingReachBottom(piece.get()), c.bottom);
        EXPECT_EQ(battle->isRingReachedBottom(), c.bottom);
    }
}

// The ring flies to the top left and stays there for the ring attack; a second ring in the same
// turn takes its place, so no stray sprite is left at the top left. The cell's piece comes back.
TEST_F(QuestBattleBoardFxTest, AFlyingRingEndsAtTheTopLeftAndOnlyTheLatestStays) {
    engine::Texture2D* sheet = fakeImage("test/ring_panel.png", 4, 4);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 4, 4)), "q101_ringpanel.png");
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 2);
    ASSERT_EQ(cells.size(), 2u);
    const float s = battle->getBoardScale();
    const engine::Vec2 topLeft(s * 120, engine::Director::getInstance()->getVisibleSize().height - s * 90);
    engine::RefPtr<engine::Node> first;
    for (const engine::Vec2& cell : cells) {
        SCOPED_TRACE(cell.x);
        PeaceView* piece = battle->getPeaceFromMatrix(cell);
        ASSERT_NE(piece, nullptr);
        battle->moveRingPeaceToTopLeft(cell);
        ASSERT_NE(battle->_ringPeaceNode, nullptr);
        if (!first) first = battle->_ringPeaceNode;
        EXPECT_FALSE(piece->isVisible());
        frames(150); // the turn and the flight take under 2 s
        EXPECT_TRUE(piece->isVisible());
        EXPECT_NEAR(battle->_ringPeaceNode->getPosition().x, topLeft.x, 0.01f);
        EXPECT_NEAR(battle->_ringPeaceNode->getPosition().y, topLeft.y, 0.01f);
        EXPECT_NE(battle->_ringPeaceNode->getParent(), nullptr);
    }
    EXPECT_NE(first.get(), battle->_ringPeaceNode);
    EXPECT_EQ(first->getParent(), nullptr) << "the earlier ring is gone";
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("q101_ringpanel.png");
}

// The landed piece shows the mark its id has when the ring arrives, not the one it had when the
// ring took off.
TEST_F(QuestBattleBoardFxTest, ALandedRingPieceShowsTheMarkItHasOnLanding) {
    engine::Texture2D* sheet = fakeImage("test/ring_panel.png", 4, 4);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 4, 4)), "q101_ringpanel.png");
    usePartsLoader();
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 2);
    ASSERT_EQ(cells.size(), 2u);
    struct Case {
        const char* name;
        bool markedAtTakeOff;
        bool markedInFlight;
    } cases[] = {{"given in flight", false, true}, {"taken in flight", true, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        PeaceView* piece = battle->getPeaceFromMatrix(cells[i]);
        ASSERT_NE(piece, nullptr);
        const int id = piece->getID();
        auto mark = [&](bool on) {
            if (on)
                config->configPeaceSkillStatus.applySkillStatus(id, ConfigPeaceSkillStatus::Strengthening,
                                                                5000, SKILL_SLOT_ACTIVE, true, 0, 0);
            else
                config->configPeaceSkillStatus.removeSkillStatus(id);
        };
        mark(c.markedAtTakeOff);
        battle->moveRingPeaceToTopLeft(cells[i]);
        frames(10);
        mark(c.markedInFlight);
        frames(150); // the turn and the flight take under 2 s
        ASSERT_EQ(piece->kind, PIECE_KIND_NORMAL);
        EXPECT_EQ(testsupport::TestAccess::skillStatusEffectOf(*piece) != nullptr, c.markedInFlight);
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("q101_ringpanel.png");
}

TEST_F(QuestBattleBoardFxTest, TheBottomRowsAreSearchedOncePerTurn) {
    PeaceBoardLayer* board = fillNewBoard();
    EXPECT_EQ(battle->checkRingReachBottomWithRow(), nullptr);
    // A ring in the lowest row of an odd column.
    PeaceView* ring = nullptr;
    for (PeaceView* piece : battle->getPeaceViewList())
        if (piece->column == 1 && piece->row + 2 >= board->row && (!ring || piece->row > ring->row))
            ring = piece;
    ASSERT_NE(ring, nullptr);
    ring->kind = PIECE_KIND_RING;
    EXPECT_EQ(battle->checkRingReachBottomWithRow(), ring);
    EXPECT_EQ(battle->checkRingReachBottomWithRow(), nullptr); // already found this turn
}

TEST_F(QuestBattleBoardFxTest, AnAbsorbFlightWithoutTimeOrScaleTakesTheDefaults) {
    engine::Node* drop = engine::Node::create();
    battle->addChild(drop);
    bool started = false, ended = false;
    drop->runAction(battle->createAbsorbAction(
        engine::Vec2(50, 60), 0, [&] { started = true; }, [&] { ended = true; }, 0, -1));
    frames(1);
    EXPECT_TRUE(started);
    frames(20); // 0.35 s of 0.4
    EXPECT_FALSE(ended);
    frames(10);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(drop->getPosition().equals(engine::Vec2(50, 60)));
    EXPECT_FLOAT_EQ(drop->getScale(), 0.1f);
}

TEST_F(QuestBattleBoardFxTest, DropsLandInTheBoxCounterAndTheIconHopsOnce) {
    battle->_numItemBox = engine::Label::create();
    battle->addChild(battle->_numItemBox.get());
    battle->_itemBoxIcon = fakeSprite("box");
    battle->addChild(battle->_itemBoxIcon.get());
    battle->_itemCount = 5;
    std::vector<engine::RefPtr<engine::Node>> dropNodes;
    for (int count : {1, 2, 1}) {
        PartsBase* box = PartsBase::create();
        engine::Node* shadow = engine::Node::create();
        battle->addChild(box);
        battle->addChild(shadow);
        dropNodes.emplace_back(box);
        dropNodes.emplace_back(shadow);
        battle->_itemDropList.push_back({count, box, shadow});
    }
    battle->absrbItemDropsForget(0);
    EXPECT_EQ(battle->_absorbingItemCount, 3);
    frames(30); // the flights (0.4 s) are over, the hop (0.3 s) is not
    EXPECT_EQ(battle->_itemCount, 9);
    EXPECT_EQ(battle->_numItemBox->getString(), "9");
    EXPECT_EQ(battle->_itemBoxIcon->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(battle->_itemDropList.empty());
    for (const auto& node : dropNodes)
        EXPECT_EQ(node->getParent(), nullptr); // boxes and shadows are gone

    // The next stage settles drops at once.
    battle->_itemDropList.push_back({4, nullptr, nullptr});
    battle->absrbItemDropsDel();
    EXPECT_EQ(battle->_numItemBox->getString(), "13");
}

TEST_F(QuestBattleBoardFxTest, HideoutCounterShowsTheNumberOrTheMaxMark) {
    battle->_hideoutPieceCountLabel = engine::Label::create();
    battle->_hideoutPieceCountMax = fakeSprite("max");
    battle->_hideoutPieceIcon = fakeSprite("icon");
    for (engine::Node* n : {static_cast<engine::Node*>(battle->_hideoutPieceCountLabel.get()),
                            static_cast<engine::Node*>(battle->_hideoutPieceCountMax.get()),
                            static_cast<engine::Node*>(battle->_hideoutPieceIcon.get())})
        battle->addChild(n);
    battle->setNumHideoutPiece(3, 3, false);
    EXPECT_FALSE(battle->_hideoutPieceCountLabel->isVisible());
    EXPECT_TRUE(battle->_hideoutPieceCountMax->isVisible());
    EXPECT_EQ(battle->_hideoutPieceIcon->getNumberOfRunningActions(), 0u);
    battle->setNumHideoutPiece(2, 3, true);
    EXPECT_TRUE(battle->_hideoutPieceCountLabel->isVisible());
    EXPECT_EQ(battle->_hideoutPieceCountLabel->getString(), "2");
    EXPECT_FALSE(battle->_hideoutPieceCountMax->isVisible());
    EXPECT_EQ(battle->_hideoutPieceIcon->getNumberOfRunningActions(), 1u);
}

TEST_F(QuestBattleBoardFxTest, AnUnregisteredAccountPreloadsOnlyTheSheets) {
    // Entering the scene preloaded without accounts: everything, the particle pools last.
    EXPECT_FALSE(testsupport::TestAccess::particlePoolOf(*battle, 0).empty());
    battle->unloadItems();
    EXPECT_TRUE(testsupport::TestAccess::particlePoolOf(*battle, 0).empty());

    TAccount account;
    account.accountId = 1;
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    battle->preloadItems();
    EXPECT_TRUE(testsupport::TestAccess::particlePoolOf(*battle, 0).empty());
    TAccountDao::destroyInstance();
}

// A soul stops emitting before its flight's action ends. Taken again in that time, it is the
// new soul's: the old action must not take it off the battle when it ends.
TEST_F(QuestBattleBoardFxTest, AParticleTakenAgainIsNotRemovedByItsOldAction) {
    engine::ParticleSystem* soul = battle->takeParticle(0);
    ASSERT_NE(soul, nullptr);
    scene->addChild(soul);
    bool oldActionEnded = false;
    soul->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([&] {
                                                 oldActionEnded = true;
                                                 soul->removeFromParentAndCleanup(false);
                                             })));
    soul->stopSystem(); // done emitting, its action still waiting
    ASSERT_EQ(battle->takeParticle(0), soul);
    scene->addChild(soul);
    frames(60);
    EXPECT_FALSE(oldActionEnded);
    EXPECT_EQ(soul->getParent(), scene);
}

TEST_F(QuestBattleBoardFxTest, ScreenPartsGoBackOnTopOfAGuideInTheirOwnOrder) {
    // Bound in a shuffled order, with a guide part added over them afterwards.
    engine::RefPtr<engine::Node>* members[] = {&battle->_cutInLayer,       &battle->_puzzleHeader,
                                               &battle->_effectLayer,      &battle->_puzzleLayer,
                                               &battle->_princeTouchLayer, &battle->_crownContainer};
    for (engine::RefPtr<engine::Node>* member : members) {
        *member = engine::Node::create();
        battle->addChild(member->get());
    }
    engine::Node* guide = engine::Node::create();
    battle->addChild(guide);
    battle->resetPartsZOrder();
    battle->sortAllChildren();
    std::vector<engine::Node*> order;
    for (engine::Node* child : battle->getChildren())
        if (child->getLocalZOrder() == 0) order.push_back(child);
    const std::vector<engine::Node*> expected = {guide,
                                                 battle->_puzzleLayer.get(),
                                                 battle->_puzzleHeader.get(),
                                                 battle->_princeTouchLayer.get(),
                                                 battle->_crownContainer.get(),
                                                 battle->_effectLayer.get(),
                                                 battle->_cutInLayer.get()};
    ASSERT_GE(order.size(), expected.size());
    const std::vector<engine::Node*> last(order.end() - static_cast<long>(expected.size()), order.end());
    EXPECT_EQ(last, expected);
}

// The fast erase with the default tuning: from 0.5 s on one piece goes every 0.5 s, each
// under a render mask that stays; the gap is filled at 3.0 s and done comes at 3.2 s.
TEST_F(QuestBattleBoardFxTest, TheFastEraseTakesOnePieceAtATimeEachUnderAMaskThatStays) {
    putStencilRender();
    ASSERT_FALSE(HasFatalFailure());
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 4);
    auto taken = [&] {
        std::size_t n = 0;
        for (const engine::Vec2& cell : cells) {
            const PeaceView* piece =
                battle->getPeaceFromCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
            if (!piece || piece->erasing) ++n;
        }
        return n;
    };
    int done = 0;
    battle->applySkillEraseFastPeace(0, cells, nullptr, false, nullptr, [&done] { ++done; });
    struct Moment {
        float at; // seconds since the call
        std::size_t masks, taken;
        int done;
    };
    const Moment moments[] = {{0.45f, 0, 0, 0}, {0.55f, 1, 1, 0}, {1.05f, 2, 2, 0}, {1.55f, 3, 3, 0},
                              {2.05f, 4, 4, 0}, {2.95f, 4, 4, 0}, {3.15f, 4, 0, 0}, {3.3f, 4, 0, 1}};
    float now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        frames(static_cast<int>((m.at - now) / interval + 0.5));
        now = m.at;
        EXPECT_EQ(testsupport::TestAccess::maskHolderOf(*render)->getChildrenCount(), m.masks);
        EXPECT_EQ(taken(), m.taken);
        EXPECT_EQ(done, m.done);
    }
}

// A cell emptied between the fast erase's start and its own step is skipped: no render mask
// is left on the empty cell.
TEST_F(QuestBattleBoardFxTest, TheFastEraseMasksNoCellEmptiedBeforeItsStep) {
    putStencilRender();
    ASSERT_FALSE(HasFatalFailure());
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 4);
    battle->applySkillEraseFastPeace(0, cells, nullptr, false, nullptr, [] {});
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    frames(static_cast<int>(0.55 / interval + 0.5)); // the first piece is gone, the rest are booked
    battle->removePeace(battle->getPeaceFromMatrix(cells[2]));
    frames(static_cast<int>(1.5 / interval + 0.5)); // past the last step at 2.0 s
    engine::Node* holder = testsupport::TestAccess::maskHolderOf(*render);
    ASSERT_EQ(holder->getChildrenCount(), 3u);
    const engine::Vec2 emptied = battle->getPeaceCenter(cells[2]);
    for (engine::Node* mask : holder->getChildren())
        EXPECT_FALSE(mask->getPosition().equals(emptied));
    frames(120);
}

// A multicolour replacement whose map lacks a colour treats it as empty: the later colours still
// change, on the marked road and on the one-by-one road.
TEST_F(QuestBattleBoardFxTest, AMulticolourReplacementTakesAColourItsMapLacksAsEmpty) {
    putStencilRender();
    ASSERT_FALSE(HasFatalFailure());
    for (int effectId : {0, 7}) {
        SCOPED_TRACE(effectId);
        PeaceBoardLayer* board = fillNewBoard();
        const std::vector<engine::Vec2> cells = firstCells(board, 2);
        auto colourAt = [&](const engine::Vec2& cell) {
            const PeaceView* piece =
                battle->getPeaceFromCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
            return piece ? piece->colorType : -1;
        };
        const int before = colourAt(cells[1]);
        // Colour 0, then no colour 1: the later colour's cell still changes.
        const int target = before == 2 ? 3 : 2;
        std::map<int, QuestBattle::Cells> byColour = {{0, {cells[0]}}, {target, {cells[1]}}};
        battle->applySkillReplaceMulticoloredPeace(0.1f, byColour, false, effectId, [] {});
        frames(120);
        EXPECT_EQ(colourAt(cells[0]), 0);
        EXPECT_EQ(colourAt(cells[1]), target);
    }
}

// Without a piece board a line recolour shows no line but still ends, so the skill after it runs.
TEST_F(QuestBattleBoardFxTest, ALineWithoutABoardStillEnds) {
    testsupport::TestAccess::setPieceBoard(*battle, nullptr, nullptr);
    int ends = 0;
    auto end = [&ends](PartsBase* part) {
        EXPECT_EQ(part, nullptr);
        ++ends;
    };
    battle->createSkillLineVertical(0, 1, 0, end);
    battle->createSkillLineHorizon(0, 1, 0, end);
    frames(10);
    EXPECT_EQ(ends, 2);
}

// A line's clip over the board stays until the part's key frame, which takes it away and hands
// the part on once; an area whose timeline has no key frame hands on none, once, at its end.
TEST_F(QuestBattleBoardFxTest, LinesAndAreasHandOnOnceAtTheirKeyFrameOrTheirEnd) {
    constexpr int kClipTag = 101010;
    struct Case {
        const char* name;
        std::function<void(FxBattle&, QuestBattleSkillBoard::PartDone)> start;
        bool part;          // handed on with the part (at a key frame) or none (at the end)
        bool clipUntilCall; // the board's clip stands until the hand-on
    } cases[] = {
        {"vertical line",
         [](FxBattle& b, QuestBattleSkillBoard::PartDone then) { b.createSkillLineVertical(0, 1, 0, then); },
         true, true},
        {"area without a key frame",
         [](FxBattle& b, QuestBattleSkillBoard::PartDone then) {
             ASSERT_NE(
                 b.createSkillDesignationArea("ccbi/parts/quest/bombEffects/bombEffectsTap", 1.0f, then),
                 nullptr);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        usePartsLoader();
        fakeImage(kLineStencil);
        fillNewBoard();
        battle->_puzzleBoardDim = fakeSprite("dim");
        battle->addChild(battle->_puzzleBoardDim.get());
        std::vector<PartsBase*> handed;
        c.start(*battle, [&handed](PartsBase* part) { handed.push_back(part); });
        frames(12); // 0.2 s: before the line's key frame (0.4 s) and the area's end (0.5 s)
        EXPECT_TRUE(handed.empty());
        engine::Node* clip = battle->getChildByTag(kClipTag);
        EXPECT_EQ(clip != nullptr, c.clipUntilCall);
        if (clip) {
            EXPECT_EQ(clip->getLocalZOrder(), 34);
        }
        frames(60);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0] != nullptr, c.part);
        EXPECT_EQ(battle->getChildByTag(kClipTag), nullptr);
        frames(60); // the line's and the area's own ends add no call
        EXPECT_EQ(handed.size(), 1u);
    }
}

// A marked replace gives each of a cell's two white masks its render mask, with or without
// the mask picture (a folder without it stands for the resources).
TEST_F(QuestBattleBoardFxTest, AMarkedReplaceGivesEachWhiteMaskARenderMask) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture);
        TearDown();
        SetUp();
        if (picture) fakeImage(kWhiteMask);
        putStencilRender();
        ASSERT_FALSE(HasFatalFailure());
        PeaceBoardLayer* board = fillNewBoard();
        const std::vector<engine::Vec2> cells = firstCells(board, 3);
        ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
        ASSERT_NE(recovery, nullptr);
        testsupport::TempDir empty("no-mask");
        if (!picture) engine::FileUtils::getInstance()->setSearchPaths({empty.path() + "/"});
        battle->applySkillReplacePeace(0.1f, cells, recovery, false, 0, [] {});
        frames(10);
        std::size_t whiteMasks = 0;
        for (engine::Node* child : battle->_puzzleBoardDim.get()->getChildren())
            if (child->getTag() == 10000) whiteMasks += child->getChildrenCount();
        EXPECT_EQ(whiteMasks, picture ? 2 * cells.size() : 0);
        EXPECT_EQ(testsupport::TestAccess::maskHolderOf(*render)->getChildrenCount(), 2 * cells.size());
        frames(120);
    }
}

// Two replaces in flight mark on a layer each: the first one's closing step takes only its own
// masks away, the second's stay until its own end.
TEST_F(QuestBattleBoardFxTest, OverlappingReplacesCloseOnlyTheirOwnMarks) {
    fakeImage(kWhiteMask);
    putStencilRender();
    ASSERT_FALSE(HasFatalFailure());
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 3);
    ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
    ASSERT_NE(recovery, nullptr);
    engine::Node* dim = battle->_puzzleBoardDim.get();
    auto masks = [dim] {
        std::size_t n = 0;
        for (engine::Node* child : dim->getChildren())
            if (child->getTag() == 10000) n += child->getChildrenCount();
        return n;
    };
    auto wait = [this](double seconds) {
        frames(static_cast<int>(seconds / engine::Director::getInstance()->getAnimationInterval() + 0.5));
    };
    battle->applySkillReplacePeace(0.1f, {cells[0]}, recovery, false, 0, [] {});
    wait(0.5);
    battle->applySkillReplacePeace(0.1f, {cells[1], cells[2]}, recovery, false, 0, [] {});
    wait(0.2);
    EXPECT_EQ(masks(), 6u) << "two masks a cell";
    wait(0.7); // past the first one's end at 1.2 s
    EXPECT_EQ(masks(), 4u);
    wait(0.6);
    EXPECT_EQ(masks(), 0u);
}

// The marks are placed by the dim's scale as it was when the change was asked for: a dim
// rescaled before the mark step (a shake, a zoom) does not move or resize them.
TEST_F(QuestBattleBoardFxTest, TheMarksTakeTheDimsScaleOfTheCall) {
    fakeImage(kWhiteMask);
    putStencilRender();
    ASSERT_FALSE(HasFatalFailure());
    PeaceBoardLayer* board = fillNewBoard();
    const std::vector<engine::Vec2> cells = firstCells(board, 2);
    ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
    ASSERT_NE(recovery, nullptr);
    using Call = std::function<void()>;
    struct Case {
        const char* name;
        Call call;
        bool marks;
        std::size_t renderMasksPerCell;
    };
    const Case cases[] = {
        {"replace, marked", [&] { battle->applySkillReplacePeace(0.1f, cells, recovery, false, 0, [] {}); },
         true, 2},
        {"replace, one by one",
         [&] { battle->applySkillReplacePeace(0.1f, cells, recovery, false, 7, [] {}); }, false, 1},
        {"status",
         [&] { battle->applySkillStatusPeace(0.1f, cells, 7, ConfigPeaceSkillStatus::Strengthening, [] {}); },
         true, 0},
        {"erase", [&] { battle->applySkillErasePeace(0.1f, cells, nullptr, false, nullptr, false, [] {}); },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render->removeAllMask();
        battle->_puzzleBoardDim->setScale(2.f);
        std::vector<engine::Vec2> centres;
        for (const engine::Vec2& cell : cells)
            centres.push_back(battle->getPeaceCenter(cell));
        c.call();
        battle->_puzzleBoardDim->setScale(4.f);
        frames(24); // past the mark step (0.1 s) and the one-by-one steps, before the change (0.6 s)
        if (c.marks) {
            engine::Node* layer = battle->_puzzleBoardDim->getChildByTag(10000);
            ASSERT_NE(layer, nullptr);
            ASSERT_EQ(layer->getChildrenCount(), 2 * cells.size());
            for (std::size_t i = 0; i < layer->getChildrenCount(); ++i) {
                engine::Node* mask = layer->getChildren().at(i);
                EXPECT_FLOAT_EQ(mask->getScale(), 0.5f);
                EXPECT_TRUE(mask->getPosition().equals(centres[i / 2] / 2.f));
            }
        }
        engine::Node* holder = testsupport::TestAccess::maskHolderOf(*render);
        ASSERT_EQ(holder->getChildrenCount(), c.renderMasksPerCell * cells.size());
        for (std::size_t i = 0; i < holder->getChildrenCount(); ++i)
            EXPECT_TRUE(
                holder->getChildren().at(i)->getPosition().equals(centres[i / c.renderMasksPerCell] / 2.f));
        frames(120);
    }
}

// Without the board's dim every board-changing member reports done at once and leaves the
// pieces as they were, whichever road (marked or one by one) it would have taken.
TEST_F(QuestBattleBoardFxTest, WithoutTheBoardsDimTheBoardSkillsAreDoneAtOnceAndChangeNothing) {
    fillNewBoard();
    ASSERT_EQ(battle->_puzzleBoardDim, nullptr);
    std::vector<engine::Vec2> cells;
    std::vector<int> before;
    for (const PeaceView* p : battle->getPeaceViewList()) {
        if (cells.size() < 3) cells.emplace_back(static_cast<float>(p->column), static_cast<float>(p->row));
        before.push_back(p->kind * 10 + p->colorType);
    }
    ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
    ASSERT_NE(recovery, nullptr);
    QuestBattleSkillBoard::ReplaceEntries entries;
    for (const engine::Vec2& cell : cells)
        entries.emplace_back(1, cell);
    const std::map<int, QuestBattle::Cells> byColour = {{1, cells}};
    using Call = std::function<void(QuestBattle::Done)>;
    struct Case {
        const char* name;
        Call call;
    };
    const Case cases[] = {
        {"replace, marked",
         [&](auto d) { battle->applySkillReplacePeace(0.1f, cells, recovery, false, 0, d); }},
        {"replace, one by one",
         [&](auto d) { battle->applySkillReplacePeace(0.1f, cells, recovery, false, 7, d); }},
        {"replace by value",
         [&](auto d) {
             battle->applySkillReplacePeace(
                 0.1f, entries, 7, true, [](PeaceView* p, int) { p->colorType = 4; }, d);
         }},
        {"multicoloured, marked",
         [&](auto d) { battle->applySkillReplaceMulticoloredPeace(0.1f, byColour, false, 0, d); }},
        {"multicoloured, one by one",
         [&](auto d) { battle->applySkillReplaceMulticoloredPeace(0.1f, byColour, false, 7, d); }},
        {"status",
         [&](auto d) {
             battle->applySkillStatusPeace(0.1f, cells, 0, ConfigPeaceSkillStatus::Strengthening, d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        c.call([&done] { ++done; });
        EXPECT_EQ(done, 1);
        frames(90);
        EXPECT_EQ(done, 1);
        std::vector<int> after;
        for (const PeaceView* p : battle->getPeaceViewList())
            after.push_back(p->kind * 10 + p->colorType);
        EXPECT_EQ(after, before);
    }
}
