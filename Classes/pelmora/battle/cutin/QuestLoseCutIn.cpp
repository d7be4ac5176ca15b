#include "Classes/pelmora/battle/cutin/QuestLoseCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
// The text comes out of black: root and part each tinted with their own action.
void tintFromBlack(PartsBase* part, float duration) {
    engine::Node* root = DispUtils::PartsGetRootNode(part);
    if (!root) return;
    for (engine::Node* n : {root, static_cast<engine::Node*>(part)}) {
        n->setCascadeColorEnabled(true);
        n->setColor(engine::Color3B(0, 0, 0));
        n->runAction(engine::TintTo::create(duration, 255, 255, 255));
    }
}
} // namespace

QuestLoseCutIn* QuestLoseCutIn::create(const std::function<void(int)>& onComplete) {
    auto* cutIn = new QuestLoseCutIn();
    if (!cutIn->init()) {
        delete cutIn;
        return nullptr;
    }
    cutIn->setCompleteCallback(onComplete);
    cutIn->autorelease();
    return cutIn;
}

QuestLoseCutIn::QuestLoseCutIn() {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.2f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

void QuestLoseCutIn::buildViews() {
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
    if (DispUtils::PartsGetRootNode(_parts)) {
        tintFromBlack(_parts, 8.0f / 30.0f);
        const engine::Size size = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        _parts->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        PelmoraSoundManager::getInstance()->playSE("13010", false);
    }
}

void QuestLoseCutIn::start() {
    CutInLayer::start();
    // Without its layout nothing would end it but a tap, which automatic play never
    // gives: it ends on its own on the next frame.
    if (!_parts) scheduleOnce([this](float) { finish(); }, 0.0f, "loseWithoutLayout");
}

void QuestLoseCutIn::startAnimation() {
    setVisible(true);
}

void QuestLoseCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this] {
                                           retain();
                                           dispose();
                                           executeCompleteFunc();
                                           release();
                                       })));
}

void QuestLoseCutIn::removeEffectAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}
