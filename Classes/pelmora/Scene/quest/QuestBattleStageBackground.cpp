// The battle's scenery: the scrolling parallax background of the quest and the separate
// background shown during fever.
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/DefineFunc.h"
#include "Classes/pelmora/battle/QuestBackgroundLayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
// Builds two parallax layers and switches them on and off: the quest background, which scrolls
// right, and the fever background, which scrolls up and starts hidden. Each layer is kept as a
// plain node, and this cast turns it back into its real type, giving null while nothing is set up,
// so the start and stop calls then do nothing. Quest and fever layers have separate start and stop
// calls: hiding one does not show the other, so a full switch into or out of fever takes both
// calls.
QuestBackgroundLayer* layerOf(const engine::RefPtr<engine::Node>& node) {
    return dynamic_cast<QuestBackgroundLayer*>(node.get());
}
} // namespace

void QuestBattleStageBackground::setupBackground(const std::string& backgroundId) {
    // The old background goes first, so a second call replaces it instead of stacking another. If
    // creation then fails, no quest background is left at all.
    destroyBackground();
    QuestBackgroundLayer* layer = QuestBackgroundLayer::create();
    if (!layer) return;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    layer->setMoveAcc(0.7f, 0.7f);
    layer->setMoveDirection(ParallaxLayer::kMoveRight);
    const float scale = DefineFunc::getInstance()->isFullScreen() ? 1.6f : 1.43f;
    struct Strip {
        int image;
        engine::Vec2 ratio;
        float y;
        bool reflection;
    };
    // Image 3 is used twice, upright and then as its own mirror image one scaled height lower.
    // With an image 200 high and a scale of 1.43, the mirror is placed at 290 - 286 = 4.
    for (const Strip& strip : {Strip{1, {0.25f, 0}, 457, false}, Strip{2, {0.5f, 0}, 457, false},
                               Strip{3, {1, 0}, 290, false}, Strip{3, {1, 0}, 290, true}}) {
        const std::string file = PelmoraResourceUtil::getQuestBackgroundPath(backgroundId, strip.image);
        // This sprite serves only to test that the image loads and to measure it; it is never
        // added to the scene.
        engine::RefPtr<engine::Sprite> probe(ImageManager::createSprite(file));
        if (!probe) continue; // that strip is left out
        const engine::Size size = probe->getContentSize();
        const float y = strip.reflection ? strip.y - size.height * scale : strip.y;
        ParallaxChildLayer* child = layer->addChildLayer(file, 0, scale, strip.ratio,
                                                         engine::Vec2(visible.width - size.width * scale, y),
                                                         ParallaxLayer::kMoveRight);
        if (strip.reflection && child) {
            for (engine::Node* node : child->getChildList())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlippedY(true);
        }
    }
    layer->setAnchorPoint(engine::Vec2(0.5f, 0));
    layer->setPosition(origin);
    layer->runAction(engine::FadeIn::create(0.1f));
    // The reference is kept even when there is no layer to hang it on, so destroyBackground can
    // still release it.
    _background = layer;
    if (engine::Node* back = questBackLayer()) {
        back->addChild(layer);
        back->setGlobalZOrder(-10);
    }
}

void QuestBattleStageBackground::destroyBackground() {
    if (!_background) return;
    _background->removeFromParent();
    _background = nullptr;
}

void QuestBattleStageBackground::setupFeverBackground() {
    QuestBackgroundLayer* layer = QuestBackgroundLayer::create();
    if (!layer) return;
    engine::Director* director = engine::Director::getInstance();
    layer->setMoveDirection(ParallaxLayer::kMoveUp);
    const float y = boardHeightOnScreen();
    layer->addChildLayer("pelmora/images/quest/q021_fever_bg_bg.png", 0, 2, engine::Vec2(0, 0.75f),
                         engine::Vec2(0, y), ParallaxLayer::kMoveUp);
    layer->addChildLayer("pelmora/images/quest/q021_fever_bg.png", 0, 2, engine::Vec2(0, 1),
                         engine::Vec2(0, y), ParallaxLayer::kMoveUp);
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setPosition(director->getVisibleOrigin());
    layer->setVisible(false);
    // The old fever layer is removed only once its replacement exists, so a failed creation leaves
    // the old one in use.
    if (_feverBackground) _feverBackground->removeFromParent();
    _feverBackground = layer;
    if (engine::Node* fever = feverBackLayer()) fever->addChild(layer);
    // Raises the quest layer from the -10 that setupBackground gives it, so the order of the two
    // setup calls decides its final depth.
    if (engine::Node* back = questBackLayer()) back->setGlobalZOrder(-9);
}

void QuestBattleStageBackground::startBackgroundAnimation() {
    if (auto* layer = layerOf(_background)) layer->startAnimation();
}

void QuestBattleStageBackground::stopBackgroundAnimation() {
    if (auto* layer = layerOf(_background)) layer->stopAnimation();
}

void QuestBattleStageBackground::startBackgroundFeverMode() {
    if (auto* layer = layerOf(_background)) {
        layer->setFeverMode(true);
        // Only hidden, not destroyed, so stopBackgroundFeverMode can bring the same layer back.
        layer->setVisible(false);
    }
}

void QuestBattleStageBackground::stopBackgroundFeverMode() {
    if (auto* layer = layerOf(_background)) {
        layer->setFeverMode(false);
        layer->setVisible(true);
    }
}

void QuestBattleStageBackground::startFeverBackgroundFeverMode() {
    if (auto* layer = layerOf(_feverBackground)) {
        layer->setVisible(true);
        layer->startAnimation();
    }
}

void QuestBattleStageBackground::stopFeverBackgroundFeverMode() {
    if (auto* layer = layerOf(_feverBackground)) {
        layer->setVisible(false);
        layer->stopAnimation();
    }
}
