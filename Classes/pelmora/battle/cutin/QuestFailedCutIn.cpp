#include "Classes/pelmora/battle/cutin/QuestFailedCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

QuestFailedCutIn* QuestFailedCutIn::create(const std::function<void(int)>& onComplete) {
    auto* cutIn = new QuestFailedCutIn();
    if (!cutIn->init()) {
        delete cutIn;
        return nullptr;
    }
    cutIn->setCompleteCallback(onComplete);
    cutIn->autorelease();
    return cutIn;
}

QuestFailedCutIn::QuestFailedCutIn() {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.2f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

void QuestFailedCutIn::buildViews() {
    if (_built) return;
    _built = true;
    _parts = DispUtils::PartsCreate(kLayoutPath);
    if (!_parts) return;
    _parts->setAnimCallback([](const char*) {});
    addChild(_parts);
    engine::Node* root = DispUtils::PartsGetRootNode(_parts);
    if (!root) return;
    for (engine::Node* n : {root, static_cast<engine::Node*>(_parts)}) {
        n->setCascadeColorEnabled(true);
        n->setColor(engine::Color3B(0, 0, 0));
        n->runAction(engine::TintTo::create(0.2f, 255, 255, 255));
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _parts->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    PelmoraSoundManager::getInstance()->playSE("13011", false);
}

void QuestFailedCutIn::start() {
    CutInLayer::start();
    // It stays as the backdrop of the popup that follows. Without its layout there is
    // nothing to wait for: whoever waits hears of it on the next frame, once.
    if (!_parts)
        scheduleOnce(
            [this](float) {
                if (_reported) return;
                _reported = true;
                executeCompleteFunc();
            },
            0.0f, "failedWithoutLayout");
}

void QuestFailedCutIn::startAnimation() {
    setVisible(true);
}

void QuestFailedCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this] {
                                           retain();
                                           dispose();
                                           if (!_reported) executeCompleteFunc();
                                           _reported = true;
                                           release();
                                       })));
}

void QuestFailedCutIn::removeEffectAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}
