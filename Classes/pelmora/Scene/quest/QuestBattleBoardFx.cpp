// How the board shows what happens on it: white flash, shake, dim, the odds and guard
// backdrops and the ready state.
#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
constexpr int kFlashZOrder = 39;
// All three shaken nodes carry this tag, so a shake can be stopped without ending the other
// actions on the same node.
constexpr int kQuakeTag = 1010;
constexpr int kGuardBackdropNumber = 7;
// Both backdrop pictures are children of puzzleBack(): at 2 the odds picture draws over the guard
// picture at 1.
constexpr int kBackdropEffectZOrder = 2;
constexpr int kGuardBackdropZOrder = 1;
constexpr int kBoardEffectZOrder = 18;

// The number is padded to two digits, so 7 gives "images/ui/q001_puzzleBG_07.png". The longest int
// still makes a path of under 64 characters.
std::string backdropImage(int n) {
    char path[64];
    std::snprintf(path, sizeof path, "images/ui/q001_puzzleBG_%02d.png", n);
    return path;
}
} // namespace

// Must run before setupRenderEffectNode, which does nothing until _boardEffectClipNode is set. The
// container is given to the board first, so the board has one even when the clipping node cannot
// be made. A second call finds that container and stops.
void QuestBattleBoardFx::createBoardEffectNodes() {
    if (!_effectRoot) _effectRoot = engine::Node::create();
    if (board().getPieceContainer()) return;
    auto* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0.5f, 0));
    container->setPosition(engine::Vec2::ZERO);
    board().setPieceContainer(container);
    // Pieces outside the board's frame are not drawn. Without the frame's picture no
    // render-effect node will take the pieces to the backdrop's edge, and left in the piece
    // layer they would sit half a board off it: ensurePieceBoard keeps them, unclipped, in
    // the board frame.
    engine::Sprite* stencil = board().peaceLayerNode() ? engine::Sprite::create(kBoardFrameImage) : nullptr;
    engine::ClippingNode* clip = stencil ? engine::ClippingNode::create(stencil) : nullptr;
    if (!clip) return;
    // Stencil and container share the bottom-centre anchor and the same origin, so the mask lies
    // where the pieces are laid out.
    stencil->setScale(kBoardFrameScale);
    stencil->setAnchorPoint(engine::Vec2(0.5f, 0));
    clip->setAlphaThreshold(0.01f);
    clip->addChild(container);
    board().peaceLayerNode()->addChild(clip, kBoardEffectZOrder);
    // This holds the container inside the clipping node, not the clipping node itself:
    // setupRenderEffectNode later lifts the container out of it.
    _boardEffectClipNode = container;
}

// Call this only while the board is at rest: a place read in the middle of a shake would become
// the home that every later reset returns to. A missing node leaves its saved place as it was.
void QuestBattleBoardFx::saveBoardBasePositions() {
    if (renderEffectNode()) _homeEffectNodePos = renderEffectNode()->getPosition();
    if (board().peaceBoardNode()) _homePeaceBoardPos = board().peaceBoardNode()->getPosition();
    if (puzzleBoardDim()) _homeBoardDimPos = puzzleBoardDim()->getPosition();
}

void QuestBattleBoardFx::resetBoardToBasePositions() {
    if (renderEffectNode()) {
        // The shake is stopped before the position is set; the other way round, its next step
        // could move the node off home again.
        renderEffectNode()->stopActionByTag(kQuakeTag);
        renderEffectNode()->setPosition(_homeEffectNodePos);
    }
    if (board().peaceBoardNode()) {
        board().peaceBoardNode()->stopActionByTag(kQuakeTag);
        board().peaceBoardNode()->setPosition(_homePeaceBoardPos);
    }
    if (puzzleBoardDim()) {
        puzzleBoardDim()->stopActionByTag(kQuakeTag);
        puzzleBoardDim()->setPosition(_homeBoardDimPos);
    }
}

// The layer starts fully opaque, fades in 0.15 seconds and removes itself, so no member has to
// keep track of it.
void QuestBattleBoardFx::flashWhiteLayer() {
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (!flash) return;
    screenLayer()->addChild(flash, kFlashZOrder);
    flash->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.15f), engine::RemoveSelf::create(), nullptr));
}

void QuestBattleBoardFx::quakePuzzleBoard() {
    // All three nodes shake or none does, so the backdrop, the pieces and the dim cannot drift
    // apart.
    if (!renderEffectNode() || !board().peaceBoardNode() || !puzzleBoardDim()) return;
    // A shake still running would leave the board off its place: each starts from home.
    resetBoardToBasePositions();
    QuestDamage* shake = QuestDamage::create(0.4f, 0, 10, 10, true);
    if (!shake) return;
    shake->setTag(kQuakeTag);
    // A running action drives one node, so the piece board and the dim get clones and the
    // render-effect node takes the original. Each clone is tagged here, because
    // resetBoardToBasePositions finds it by that tag alone.
    for (engine::Node* node : {static_cast<engine::Node*>(board().peaceBoardNode()),
                               static_cast<engine::Node*>(puzzleBoardDim())}) {
        engine::Action* copy = shake->clone();
        copy->setTag(kQuakeTag);
        node->runAction(copy);
    }
    renderEffectNode()->runAction(shake);
}

void QuestBattleBoardFx::showPuzzleBoardDim(bool show, float seconds) {
    if (!puzzleBoardDim()) return;
    // This ends an earlier fade together with its pending Hide, which would otherwise make a dim
    // that is shown again vanish. It also ends the dim's part of a shake, so the other two nodes
    // are sent home with it below.
    puzzleBoardDim()->stopAllActions();
    if (renderEffectNode() && board().peaceBoardNode()) resetBoardToBasePositions();
    if (show) {
        puzzleBoardDim()->setVisible(true);
        puzzleBoardDim()->runAction(engine::FadeIn::create(seconds));
    } else {
        puzzleBoardDim()->runAction(
            engine::Sequence::create(engine::FadeOut::create(seconds), engine::Hide::create(), nullptr));
    }
}

// Number 0 only takes the picture away. The old sprite goes first, so there is one at most, and
// passing the same number again restarts the pulse.
void QuestBattleBoardFx::applyBoardBgEffect(int n) {
    if (_boardBgEffectNode) {
        _boardBgEffectNode->removeFromParentAndCleanup(true);
        _boardBgEffectNode = nullptr;
    }
    if (n != 0 && puzzleBack()) {
        if (engine::Sprite* sprite = engine::Sprite::create(backdropImage(n))) {
            // One pulse lasts 1.1 seconds: a slow fade out and a quick return.
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeOut::create(1.0f), engine::FadeIn::create(0.1f), nullptr)));
            sprite->setAnchorPoint(engine::Vec2::ZERO);
            puzzleBack()->addChild(sprite, kBackdropEffectZOrder);
            _boardBgEffectNode = sprite;
        }
    }
    // The number is kept even when no sprite could be shown, so getBoardBgEffect tells what was
    // asked for, not what is drawn.
    setBoardBgEffect(n);
}

void QuestBattleBoardFx::applyBoardBgGuardEffect(QuestBattleSkillGuard::ChangeGuardState state) {
    if (_boardBgGuardEffectNode) {
        _boardBgGuardEffectNode->removeFromParentAndCleanup(true);
        _boardBgGuardEffectNode = nullptr;
    }
    // Both shown states use picture 7, and the flipped one turns it upside down. Any other state
    // leaves the board without a guard backdrop.
    if ((state == QuestBattleSkillGuard::CHANGE_GUARD_SHOWN ||
         state == QuestBattleSkillGuard::CHANGE_GUARD_SHOWN_FLIPPED) &&
        puzzleBack()) {
        if (engine::Sprite* sprite = engine::Sprite::create(backdropImage(kGuardBackdropNumber))) {
            sprite->setAnchorPoint(engine::Vec2::ZERO);
            if (state == QuestBattleSkillGuard::CHANGE_GUARD_SHOWN_FLIPPED) sprite->setFlippedY(true);
            puzzleBack()->addChild(sprite, kGuardBackdropZOrder);
            _boardBgGuardEffectNode = sprite;
        }
    }
    setBoardBgGuardEffect(state);
}

// guardType only decides whether the count may be lowered; the count itself is kept by skillType.
// The backdrop goes when the lowered count comes back as exactly 0.
void QuestBattleBoardFx::decChangeGuardCount(int skillType, int guardType, int count) {
    if (!getConfig() || !getConfig()->hasChangeGuard(skillType, guardType)) return;
    if (getConfig()->decChangeGuardCount(skillType, count) == 0)
        applyBoardBgGuardEffect(QuestBattleSkillGuard::CHANGE_GUARD_NONE);
}

void QuestBattleBoardFx::hideReadyEffect() {
    // The loop goes over the addresses of the members so that it can null them too; a second call
    // then finds nothing to remove.
    for (engine::Node** node : {&_readyEffect1, &_readyEffect2}) {
        if (*node) removeEffectAction(*node);
        *node = nullptr;
    }
}

// The node stays with its parent and can be shown again.
void QuestBattleBoardFx::hideEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

void QuestBattleBoardFx::removePeaceViewSkillStatusEffect(const std::vector<int>& ids) {
    for (PeaceView* piece : board().getPeaceViewList()) {
        if (piece && std::find(ids.begin(), ids.end(), piece->getID()) != ids.end())
            piece->removeSkillStatusEffect();
    }
}

float QuestBattleBoardFx::markScale() const {
    const float m = puzzleBoardDim() ? puzzleBoardDim()->getScale() : 1.0f;
    // addRenderMask divides by this scale, hence never 0.
    return m != 0 ? m : 1.0f;
}

// The cell's centre is brought into the unscaled space of the mask: a centre at x 200 with scale 2
// is masked at x 100.
void QuestBattleBoardFx::addRenderMask(const engine::Vec2& cell, float scale) {
    if (renderEffectNode())
        renderEffectNode()->addMask(board().getPeaceCenter(cell) / (scale != 0 ? scale : 1.0f));
}

// With 5 on the counter and drops of 2 and 3 on the ground this gives 10, while _itemCount stays
// 5. The sum stops at the int's limit instead of overflowing.
int QuestBattleBoardFx::getItemCountWithDrops() const {
    int items = _itemCount;
    for (const ItemDrop& drop : _itemDropList)
        saturate::addTo(items, drop.count);
    return items;
}

QuestBattleBoardFx::~QuestBattleBoardFx() = default;

void QuestBattleBoardFx::setBoardEffectClipNode(engine::Node* node) {
    _boardEffectClipNode = node;
}

// Runs once: it needs the backdrop in a parent and the clipped container from
// createBoardEffectNodes, and changes nothing if either is missing.
void QuestBattleBoardFx::setupRenderEffectNode() {
    engine::Node* const backdrop = puzzleBack();
    if (_renderEffectNode || !backdrop || !_boardEffectClipNode) return;
    engine::Node* parent = backdrop->getParent();
    if (!parent) return;
    RenderEffectNode* node = RenderEffectNode::create(0, kBoardFrameImage, kBoardFrameScale);
    if (!node) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // Fix the drawing order before two of the children leave.
    int index = 0;
    // Children sharing a z-order get distinct ones in list order: 0, 0, 5 becomes 0, 1, 2. The
    // walk uses a copy of the list, since changing z-orders may reorder the original.
    for (engine::Node* child : std::vector<engine::Node*>(parent->getChildren()))
        child->setLocalZOrder(index++);
    const int z = backdrop->getLocalZOrder();
    // These references keep both nodes alive while they have no parent. Removal without cleanup
    // leaves their running actions in place.
    engine::RefPtr<engine::Node> back(backdrop), clip(_boardEffectClipNode.get());
    back->removeFromParentAndCleanup(false);
    clip->removeFromParentAndCleanup(false);
    // The new node stands where the piece layer stands, so the pieces keep their place on screen
    // after moving under it.
    const engine::Vec2 home =
        board().peaceLayerNode() ? board().peaceLayerNode()->getPosition() : engine::Vec2::ZERO;
    node->setPosition(home);
    node->setOrigPos(home);
    parent->addChild(node, z);
    if (!_effectRoot) _effectRoot = engine::Node::create();
    node->setNode(back.get(), _effectRoot.get(), clip.get());
    _renderEffectNode = node;
}
