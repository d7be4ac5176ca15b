// The ring piece's entry on the last stage: a jewel at the top of the screen, then the
// ring panel flies onto the chosen cell, which becomes the ring piece.
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/Scene/quest/QuestBattleViewRing.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/OrbitCamera.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {
constexpr const char* kJewelLayout = "ccbi/parts/quest/juelEffects/BigJuelEffects";
constexpr const char* kRingPanelFrame = "q101_ringpanel.png";
constexpr const char* kRingPanelFile = "pelmora/images/quest/q101_ringpanel.png";
constexpr int kRingPanelZOrder = 100;

// Uses the sprite sheet's frame when it is loaded and the single image otherwise; the caller
// handles a null result.
engine::Sprite* ringPanel() {
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kRingPanelFrame))
        return engine::Sprite::createWithSpriteFrameName(kRingPanelFrame);
    return engine::Sprite::create(kRingPanelFile);
}
} // namespace

// Event 30 ends this phase, so each early exit posts it at once; otherwise appearRingPeace
// receives it as the callback to run when the ring has landed.
void QuestBattleViewRing::playRingPieceAppearAnimation() {
    const PeaceBoardLayer* grid = board().getPieceBoard();
    const auto end = [] { QuestBattleView::postViewEventNumber(30); };
    const bool lastStage = getStageCounter() >= 1 && currentStageIndex() == getStageNum();
    if (!lastStage) {
        end();
        return;
    }
    // Comes before the next check, so the last stage asks for its music even when no ring appears.
    playStageBgm();
    if (isScoreModeBattle() || !grid) {
        end();
        return;
    }
    engine::Vec2 cell = getEntryRingTargetMatrix();
    // A negative x means that no cell suited. A random column's start cell is used instead: with 7
    // columns, a draw of 10 gives column 3, which is odd and takes the odd start index. The max
    // keeps the modulo from dividing by zero.
    if (cell.x < 0) {
        const int x = engine::random::rand() % std::max(1, grid->column);
        cell = engine::Vec2(static_cast<float>(x), static_cast<float>(x % 2 ? grid->oddColumnStartIndex
                                                                            : grid->evenColumnStartIndex));
    }
    appearRingPeace(cell, end);
}

// Looks for a normal piece whose loss costs the player little, and returns (-1, -1) if there is
// none. Candidates run from row 0 upwards and are shuffled only within their row, so the lowest
// row index with a normal piece comes first and chance decides the column.
engine::Vec2 QuestBattleViewRing::getEntryRingTargetMatrix() const {
    const PeaceBoardLayer* grid = board().getPieceBoard();
    const engine::Vec2 none(-1, -1);
    if (!grid) return none;
    std::vector<engine::Vec2> candidates;
    for (int y = 0; y < grid->row; ++y) {
        std::vector<engine::Vec2> row;
        for (int x = 0; x < grid->column; ++x) {
            const PeaceView* piece = board().getPeaceFromCell(x, y);
            if (piece && piece->kind == PIECE_KIND_NORMAL)
                row.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
        QuestBattleBoard::s_random.shuffle(row);
        candidates.insert(candidates.end(), row.begin(), row.end());
    }
    if (candidates.empty()) return none;
    const std::map<int, std::vector<engine::Vec2>> groups = board().getEnableToClearPeaceGroupMap();
    int clearable = 0;
    // Adds one for each group of three or more: sizes 2, 3 and 5 give 2.
    for (const auto& group : groups)
        clearable += group.second.size() >= 3;
    // With two such groups the first candidate is taken, whatever its own group.
    if (clearable >= 2) return candidates.front();
    // Keep the ring out of the small groups a player could clear.
    for (const engine::Vec2& c : candidates) {
        for (const auto& group : groups) {
            bool inGroup = false;
            for (const engine::Vec2& member : group.second)
                inGroup |= member == c;
            if (!inGroup) continue;
            const size_t n = group.second.size();
            // Sizes 3 to 6 are refused, while a group of 7 still has six other cells. A candidate
            // that is in no group is passed over as well, so the search can end with none although
            // normal pieces exist.
            if (n <= 2 || n >= 7) return c;
        }
    }
    return none;
}

// Loosens the entry search step by step: first its choice, then a normal piece regardless of
// groups, then a column's start cell whatever piece lies there. With a board it therefore always
// names a cell; only without one can (-1, -1) come back.
engine::Vec2 QuestBattleViewRing::getRingTargetMatrix() const {
    const PeaceBoardLayer* grid = board().getPieceBoard();
    const engine::Vec2 entry = getEntryRingTargetMatrix();
    if (entry.x >= 0 || !grid) return entry;
    // Leaves out the last two rows: with 9 rows it looks at 0 to 6. The first row with a normal
    // piece decides.
    for (int y = 0; y < grid->row - 2; ++y) {
        std::vector<engine::Vec2> row;
        for (int x = 0; x < grid->column; ++x) {
            const PeaceView* piece = board().getPeaceFromCell(x, y);
            if (piece && piece->kind == PIECE_KIND_NORMAL)
                row.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
        if (row.empty()) continue;
        QuestBattleBoard::s_random.shuffle(row);
        return row.front();
    }
    const int x = engine::random::rand() % std::max(1, grid->column);
    return engine::Vec2(static_cast<float>(x),
                        static_cast<float>(x % 2 ? grid->oddColumnStartIndex : grid->evenColumnStartIndex));
}

// Runs jewel, flight and landing in turn, and calls done at the landing. Without a piece at the
// cell, done runs at once and the running flag stays untouched.
void QuestBattleViewRing::appearRingPeace(const engine::Vec2& cell, Done done) {
    PeaceView* target = board().getPeaceFromMatrix(cell);
    if (!target) {
        if (done) done();
        return;
    }
    // Must be set before the jewel is loaded, since the flight returns without calling done when
    // the flag is off, and without a jewel it starts within this call.
    attack().setRingSequenceRunning(true);
    const engine::Vec2 start(engine::Director::getInstance()->getVisibleSize().width / 2, 470);
    engine::RefPtr<PeaceView> piece(target);
    auto fly = std::make_shared<std::function<void()>>();
    // The jewel may outlive a frame of the battle: the flight keeps the battle with it.
    engine::RefPtr<PelmoraCoreLayer> self(screenLayer());
    QuestBattleViewRing* const ring = this;
    *fly = [self, ring, piece, start, done] {
        QuestBattleAttack& attack = ring->attack();
        // The first start clears the flag, so a second one from the other trigger stops here.
        if (!attack.isRingSequenceRunning()) return;
        attack.setRingSequenceRunning(false);
        // The board holds the ring piece from here on, but it stays hidden until the panel reaches
        // it and arrive shows it.
        piece->setVisible(false);
        QuestBattleBoard& board = ring->board();
        board.changePeace(piece.get(), board.getPeaceLibWithKind(PIECE_KIND_RING), false);
        const auto arrive = [piece, done] {
            piece->setVisible(true);
            piece->applyTwinkleEffect();
            piece->applyArrowEffect();
            if (done) done();
        };
        engine::Sprite* panel = ringPanel();
        engine::Node* running = engine::Director::getInstance()->getRunningScene();
        engine::Node* stage = running ? running : static_cast<engine::Node*>(self.get());
        // With no panel to fly, or a piece that is off the board, the landing happens at once so
        // that done still runs.
        if (!panel || !piece->getParent()) {
            arrive();
            return;
        }
        panel->setScale(2);
        panel->setPosition(start);
        stage->addChild(panel, kRingPanelZOrder);
        // The piece's position is relative to its own parent, while the panel hangs from the
        // scene, so the target is converted to world space.
        const engine::Vec2 to = piece->getParent()->convertToWorldSpace(piece->getPosition());
        // The spawn lasts as long as its longest part: the move and the shrink from 2 to 1 take
        // 0.5 s, the four turns 0.4 s. Only then does arrive run, followed by the panel's removal.
        panel->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::EaseCubicActionInOut::create(engine::MoveTo::create(0.5f, to)),
                engine::Repeat::create(engine::OrbitCamera::create(0.1f, 1, 0, 0, 180, 90, 0), 4),
                engine::ScaleTo::create(0.5f, 1)),
            engine::CallFunc::create(arrive), engine::RemoveSelf::create()));
    };
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The jewel's end and a tap on it both start the flight; it runs once.
    PartsBase* jewel = isShowSkillCutIn() && scene
                           ? DispUtils::PartsLoadUI(scene, kJewelLayout, [fly](PartsBase*) { (*fly)(); })
                           : nullptr;
    // Reached when cut-ins are off, no scene is running or the layout gives no part; the panel
    // then flies straight away.
    if (!jewel) {
        (*fly)();
        return;
    }
    jewel->setPosition(start);
    PelmoraSoundManager::getInstance()->playSE("13027", false);
    jewel->setCallbackOnClickBtn([fly](PartsBase* part, engine::Ref*, unsigned int) {
        // Removing the jewel could otherwise free it, and the callback it stores, while that
        // callback is still running.
        engine::RefPtr<PartsBase> keep(part);
        part->removeFromParent();
        (*fly)();
    });
}

QuestBattleViewRing::~QuestBattleViewRing() = default;
