/*
 * Shows the boss-battle banner over a stage counter and finishes when the first of their two
 * timelines runs out. The banner starts its own timeline in buildViews, the counter starts in
 * startAnimation. setStepInfo must come before startAnimation, which reads the text once.
 */
#include "Classes/pelmora/battle/cutin/QuestBossBattleStartCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kBannerPath = "pelmora/images/quest/q032_bossbattle.png";
} // namespace

QuestBossBattleStartCutIn* QuestBossBattleStartCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestBossBattleStartCutIn(), onComplete);
}

QuestBossBattleStartCutIn::QuestBossBattleStartCutIn() {
    m_startAnimationTime = 2.0f;
    m_endAnimationTime = 1.5f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_updateEnabled = false;
}

void QuestBossBattleStartCutIn::setStepInfo(int current, int total) {
    _stepText = CutInSteps::stepText(current, total);
}

void QuestBossBattleStartCutIn::buildViews() {
    if (_built) return;
    _built = true;
    // Without the picture there is no banner timeline, and the counter's alone ends the cut-in.
    if (!(_banner = engine::Sprite::create(kBannerPath))) return;
    _banner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _banner->setPosition(engine::Vec2(engine::Director::getInstance()->getVisibleSize().width / 2, 454));
    _banner->setScale(1);
    _banner->setVisible(true);
    addChild(_banner, 2);
    // Holds for 2.03333 s, then shrinks to half size while fading, so the banner's finish comes
    // about 2.17 s after buildViews.
    _banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f), engine::DelayTime::create(1.83333f),
        engine::Spawn::create(engine::ScaleTo::create(0.13333f, 0.5f), engine::FadeOut::create(0.13333f)),
        engine::CallFunc::create([this] { timeUpActionHandle(_banner); })));
}

void QuestBossBattleStartCutIn::startAnimation() {
    setVisible(true);
    CutInSteps::showStageCounter(this, kLayoutPath, _stepText);
}
