/*
 * Shows the quest-start title by animating one container that holds the layout. buildViews must
 * run before startAnimation, because it creates that container, small and hidden. The container's
 * own action sequence sets the timing and its last step calls finish. endAnimation then waits a
 * moment, takes the cut-in off the scene and reports to the caller.
 */
#include "Classes/pelmora/battle/cutin/QuestStartCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

QuestStartCutIn* QuestStartCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestStartCutIn(), onComplete);
}

QuestStartCutIn::QuestStartCutIn() {
    m_startAnimationTime = 0.001f;
    m_endAnimationTime = 0.001f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_updateEnabled = false;
}

void QuestStartCutIn::buildViews() {
    // A second call would otherwise add a second container and leave the first one on screen.
    if (_built) return;
    _built = true;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _container = engine::Node::create();
    _container->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    _container->setScale(0.01f);
    _container->setVisible(false);
    // Opacity has to cascade through the container and the layout's root, or the final fade would
    // not reach the pictures inside.
    _container->setCascadeOpacityEnabled(true);
    addChild(_container);
    if (PartsBase* part = DispUtils::PartsCreate(kLayoutPath)) {
        if (engine::Node* root = DispUtils::PartsGetRootNode(part)) root->setCascadeOpacityEnabled(true);
        _container->addChild(part);
    }
}

void QuestStartCutIn::startAnimation() {
    setVisible(true);
    if (!_container) return;
    _container->setVisible(true);
    // Runs for about 1.53 s: 0.2 s growing from 1% to full size, 1.1 s drifting on to 110%, then
    // 0.23 s shooting up to 350% while fading out.
    _container->runAction(engine::Sequence::create(
        engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.2f, 1.0f)),
        engine::ScaleTo::create(1.1f, 1.1f),
        engine::Spawn::create(engine::EaseCubicActionIn::create(engine::ScaleTo::create(0.23333f, 3.5f)),
                              engine::FadeOut::create(0.23333f)),
        engine::CallFunc::create([this] { timeUpActionHandle(_container); })));
}

void QuestStartCutIn::endAnimation() {
    // Stops the actions of this layer only; the container's are separate. The wait is then 0.001 +
    // 0.01 = 0.011 s.
    stopAllActions();
    // Leaves the scene first, then reports.
    runAction(engine::Sequence::create(engine::DelayTime::create(m_endAnimationTime + 0.01f),
                                       engine::CallFunc::create([this] {
                                           // Leaving the scene may drop the last reference, so the
                                           // cut-in holds itself until the report has been made.
                                           retain();
                                           dispose();
                                           executeCompleteFunc();
                                           release();
                                       })));
}

engine::Node* QuestStartCutIn::createStageInfoLabel(const std::string& text, const std::string& font) {
    // Sizes are divided by the content scale: at a factor of 2 the font is 24 and the box 40 high.
    // The box is as wide as the visible screen, which centres the text across it.
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::Label* label = engine::Label::createWithSystemFont(text, font, 48.0f / s);
    if (!label) return nullptr;
    label->setDimensions(size.width, 80.0f / s);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    return label;
}

void QuestStartCutIn::removeNodeAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}
