/*
 * Turns the current and total stage numbers into a text and passes it to the shared stage counter;
 * setStepInfo must come before startAnimation, or the counter gets an empty text.
 */
#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"

QuestStageStepCutIn* QuestStageStepCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestStageStepCutIn(), onComplete);
}

QuestStageStepCutIn::QuestStageStepCutIn() {
    // Entering and leaving take almost no time and have no effect of their own.
    m_startAnimationTime = 0.001f;
    m_endAnimationTime = 0.001f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_updateEnabled = false;
}

void QuestStageStepCutIn::setStepInfo(int current, int total) {
    _stepCurrent = current;
    _stepTotal = total;
    _stepText = CutInSteps::stepText(current, total);
}

void QuestStageStepCutIn::startAnimation() {
    CutInSteps::showStageCounter(this, kLayoutPath, _stepText);
}
