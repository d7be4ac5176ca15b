/*
 * Shows the stage-clear text between two stages. buildViews places the text and starts the timer
 * that calls finish(), startAnimation lifts the text and adds two sparkles, and endAnimation fades
 * the layer, runs the completion callback and disposes of it. The sparkles and node removal are
 * delegated to CutInSteps.
 */
#include "Classes/pelmora/battle/cutin/StageClearCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kTextPath = "pelmora/images/quest/q034_clear_text.png";

} // namespace

StageClearCutIn* StageClearCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new StageClearCutIn(), onComplete);
}

StageClearCutIn::StageClearCutIn() {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.001f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

void StageClearCutIn::buildViews() {
    if (_built) return;
    _built = true;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if ((_text = engine::Sprite::create(kTextPath))) {
        // Starts half a text height under the two-thirds line, which the rise in startAnimation
        // makes up for. On a screen 960 high with a text 100 high, it starts at 640 - 50 = 590 and
        // comes to rest at 640.
        _text->setPosition(
            engine::Vec2(0.5f * size.width, 2 * size.height / 3 - 0.5f * _text->getContentSize().height));
        addChild(_text);
    }
    // Runs on the layer and outside the check above, so the cut-in also ends when the picture
    // fails to load.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
                                       engine::CallFunc::create([this] { timeUpActionHandle(this); })));
}

void StageClearCutIn::startAnimation() {
    if (!_text) return;
    setVisible(true);
    const float h = _text->getContentSize().height;
    _text->runAction(engine::Spawn::create(
        engine::EaseCubicActionOut::create(engine::MoveBy::create(0.4f, engine::Vec2(0, 0.5f * h))),
        engine::FadeIn::create(0.4f)));
    const float cx = 0.5f * engine::Director::getInstance()->getVisibleSize().width;
    // The text has not moved yet, so adding half its height gives the centre of its resting place,
    // around which the sparkles are set.
    const float cy = _text->getPositionY() + 0.5f * h;
    const engine::Vec2 c(cx, cy);
    showKiraKiraEffect(1, c + palette::StageClearCutIn::OFFSETS[0], 0, false);
    showKiraKiraEffect(1, c + palette::StageClearCutIn::OFFSETS[1], 0.1f, true);
}

void StageClearCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this] {
                                           // The callback runs before dispose() because the layer
                                           // holds it.
                                           executeCompleteFunc();
                                           dispose();
                                       })));
}

void StageClearCutIn::removeEffectAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}

void StageClearCutIn::showKiraKiraEffect(int effectKind, const engine::Vec2& position, float delay,
                                         bool flip) {
    CutInSteps::showKiraKiraEffect(this, effectKind, position.x, position.y, delay, flip, 2.0f, 1);
}
