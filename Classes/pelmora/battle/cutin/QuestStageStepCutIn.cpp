#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"

#include <cstdio>

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/scene/Director.h"

QuestStageStepCutIn* QuestStageStepCutIn::create(const std::function<void(int)>& onComplete) {
    auto* cutIn = new QuestStageStepCutIn();
    if (!cutIn->init()) {
        delete cutIn;
        return nullptr;
    }
    cutIn->setCompleteCallback(onComplete);
    cutIn->autorelease();
    return cutIn;
}

QuestStageStepCutIn::QuestStageStepCutIn() {
    m_startAnimationTime = 0.001f;
    m_endAnimationTime = 0.001f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_updateEnabled = false;
}

void QuestStageStepCutIn::setStepInfo(int current, int total) {
    _stepCurrent = current;
    _stepTotal = total;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", current, total);
    _stepText = text;
}

void QuestStageStepCutIn::startAnimation() {
    // An unloadable layout finishes at once (its callback runs with none).
    PartsBase* part = DispUtils::PartsLoadUI(this, kLayoutPath, [this](PartsBase*) { finish(); });
    if (!part) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    part->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    part->setText("_txtStep", _stepText);
}
