// How the board shows what happens on it: white flash, shake, dim, the odds and guard
// backdrops and the ready state.
#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
constexpr int kFlashZOrder = 39;
constexpr int kQuakeTag = 1010;
constexpr int kGuardBackdropNumber = 7;
constexpr int kBackdropEffectZOrder = 2;
constexpr int kGuardBackdropZOrder = 1;
constexpr int kBoardEffectZOrder = 18;

std::string backdropImage(int n) {
    char path[64];
    std::snprintf(path, sizeof path, "images/ui/q001_puzzleBG_%02d.png", n);
    return path;
}
} // namespace

void QuestBattle::createBoardEffectNodes() {
    if (!_effectRoot) _effectRoot = engine::Node::create();
    if (_pieceContainer) return;
    auto* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0.5f, 0));
    container->setPosition(engine::Vec2::ZERO);
    _pieceContainer = container;
    // Pieces outside the board's frame are not drawn. Without the frame's picture no
    // render-effect node will take the pieces to the backdrop's edge, and left in the piece
    // layer they would sit half a board off it: ensurePieceBoard keeps them, unclipped, in
    // the board frame.
    engine::Sprite* stencil = _peaceLayer ? engine::Sprite::create(kBoardFrameImage) : nullptr;
    engine::ClippingNode* clip = stencil ? engine::ClippingNode::create(stencil) : nullptr;
    if (!clip) return;
    stencil->setScale(kBoardFrameScale);
    stencil->setAnchorPoint(engine::Vec2(0.5f, 0));
    clip->setAlphaThreshold(0.01f);
    clip->addChild(container);
    _peaceLayer->addChild(clip, kBoardEffectZOrder);
    _boardEffectClipNode = container;
}

void QuestBattle::saveBoardBasePositions() {
    if (_renderEffectNode) _homeEffectNodePos = _renderEffectNode->getPosition();
    if (_peaceBoard) _homePeaceBoardPos = _peaceBoard->getPosition();
    if (_puzzleBoardDim) _homeBoardDimPos = _puzzleBoardDim->getPosition();
}

void QuestBattle::resetBoardToBasePositions() {
    if (_renderEffectNode) {
        _renderEffectNode->stopActionByTag(kQuakeTag);
        _renderEffectNode->setPosition(_homeEffectNodePos);
    }
    if (_peaceBoard) {
        _peaceBoard->stopActionByTag(kQuakeTag);
        _peaceBoard->setPosition(_homePeaceBoardPos);
    }
    if (_puzzleBoardDim) {
        _puzzleBoardDim->stopActionByTag(kQuakeTag);
        _puzzleBoardDim->setPosition(_homeBoardDimPos);
    }
}

void QuestBattle::flashWhiteLayer() {
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (!flash) return;
    addChild(flash, kFlashZOrder);
    flash->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.15f), engine::RemoveSelf::create(), nullptr));
}

void QuestBattle::quakePuzzleBoard() {
    if (!_renderEffectNode || !_peaceBoard || !_puzzleBoardDim) return;
    // A shake still running would leave the board off its place: each starts from home.
    resetBoardToBasePositions();
    QuestDamage* shake = QuestDamage::create(0.4f, 0, 10, 10, true);
    if (!shake) return;
    shake->setTag(kQuakeTag);
    for (engine::Node* node :
         {static_cast<engine::Node*>(_peaceBoard.get()), static_cast<engine::Node*>(_puzzleBoardDim.get())}) {
        engine::Action* copy = shake->clone();
        copy->setTag(kQuakeTag);
        node->runAction(copy);
    }
    _renderEffectNode->runAction(shake);
}

void QuestBattle::showPuzzleBoardDim(bool show, float seconds) {
    if (!_puzzleBoardDim) return;
    _puzzleBoardDim->stopAllActions();
    if (_renderEffectNode && _peaceBoard) resetBoardToBasePositions();
    if (show) {
        _puzzleBoardDim->setVisible(true);
        _puzzleBoardDim->runAction(engine::FadeIn::create(seconds));
    } else {
        _puzzleBoardDim->runAction(
            engine::Sequence::create(engine::FadeOut::create(seconds), engine::Hide::create(), nullptr));
    }
}

void QuestBattle::applyBoardBgEffect(int n) {
    if (_boardBgEffectNode) {
        _boardBgEffectNode->removeFromParentAndCleanup(true);
        _boardBgEffectNode = nullptr;
    }
    if (n != 0 && _puzzleBack) {
        if (engine::Sprite* sprite = engine::Sprite::create(backdropImage(n))) {
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeOut::create(1.0f), engine::FadeIn::create(0.1f), nullptr)));
            sprite->setAnchorPoint(engine::Vec2::ZERO);
            _puzzleBack->addChild(sprite, kBackdropEffectZOrder);
            _boardBgEffectNode = sprite;
        }
    }
    setBoardBgEffect(n);
}

void QuestBattle::applyBoardBgGuardEffect(ChangeGuardState state) {
    if (_boardBgGuardEffectNode) {
        _boardBgGuardEffectNode->removeFromParentAndCleanup(true);
        _boardBgGuardEffectNode = nullptr;
    }
    if ((state == CHANGE_GUARD_SHOWN || state == CHANGE_GUARD_SHOWN_FLIPPED) && _puzzleBack) {
        if (engine::Sprite* sprite = engine::Sprite::create(backdropImage(kGuardBackdropNumber))) {
            sprite->setAnchorPoint(engine::Vec2::ZERO);
            if (state == CHANGE_GUARD_SHOWN_FLIPPED) sprite->setFlippedY(true);
            _puzzleBack->addChild(sprite, kGuardBackdropZOrder);
            _boardBgGuardEffectNode = sprite;
        }
    }
    setBoardBgGuardEffect(state);
}

void QuestBattle::decChangeGuardCount(int skillType, int guardType, int count) {
    if (!_config || !_config->hasChangeGuard(skillType, guardType)) return;
    if (_config->decChangeGuardCount(skillType, count) == 0) applyBoardBgGuardEffect(CHANGE_GUARD_NONE);
}

void QuestBattle::hideReadyEffect() {
    for (engine::Node** node : {&_readyEffect1, &_readyEffect2}) {
        if (*node) removeEffectAction(*node);
        *node = nullptr;
    }
}

void QuestBattle::hideEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

void QuestBattle::removePeaceViewSkillStatusEffect(const std::vector<int>& ids) {
    for (PeaceView* piece : _peaceViewList) {
        if (piece && std::find(ids.begin(), ids.end(), piece->getID()) != ids.end())
            piece->removeSkillStatusEffect();
    }
}

float QuestBattle::markScale() const {
    const float m = _puzzleBoardDim ? _puzzleBoardDim->getScale() : 1.0f;
    return m != 0 ? m : 1.0f;
}

void QuestBattle::addRenderMask(const engine::Vec2& cell) {
    if (_renderEffectNode) _renderEffectNode->addMask(getPeaceCenter(cell) / markScale());
}
