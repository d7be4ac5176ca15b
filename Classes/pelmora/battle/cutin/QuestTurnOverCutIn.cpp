#include "Classes/pelmora/battle/cutin/QuestTurnOverCutIn.h"

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

QuestTurnOverCutIn* QuestTurnOverCutIn::create(const std::function<void(int)>& onComplete) {
    auto* cutIn = new QuestTurnOverCutIn();
    if (!cutIn->init()) {
        delete cutIn;
        return nullptr;
    }
    cutIn->setCompleteCallback(onComplete);
    cutIn->autorelease();
    return cutIn;
}

QuestTurnOverCutIn::QuestTurnOverCutIn() {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.2f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

void QuestTurnOverCutIn::buildViews() {
    if (_built) return;
    _built = true;
    _parts = DispUtils::PartsCreate(kLayoutPath);
    if (!_parts) return;
    _parts->setAnimCallback([this](const char*) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                               DispUtils::PartsRemove(_parts);
                                               _parts = nullptr;
                                               finish();
                                           })));
    });
    addChild(_parts);
    if (engine::Node* root = DispUtils::PartsGetRootNode(_parts)) {
        for (engine::Node* n : {root, static_cast<engine::Node*>(_parts)}) {
            n->setCascadeColorEnabled(true);
            n->setColor(engine::Color3B(0, 0, 0));
            n->runAction(engine::TintTo::create(0.2f, 255, 255, 255));
        }
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _parts->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    PelmoraSoundManager::getInstance()->playSE("12040", false);
}

void QuestTurnOverCutIn::start() {
    CutInLayer::start();
    // Without its layout only a tap would end it; it ends on its own instead.
    if (!_parts) scheduleOnce([this](float) { finish(); }, 0.0f, "turnOverWithoutLayout");
}

void QuestTurnOverCutIn::startAnimation() {
    setVisible(true);
}

void QuestTurnOverCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this] {
                                           executeCompleteFunc();
                                           dispose();
                                       })));
}
