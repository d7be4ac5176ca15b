/*
 * Shows a list of battle scores that slide in one after another while their numbers count up. The
 * scores have to be added before startAnimation, which loads the layout, finds a label for each
 * score by name and starts the actions. Two counters, _slidIn and _counted, track how many labels
 * have arrived and finished counting. A tap before both are full jumps to the final state; a later
 * tap goes on to the base layer.
 */
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"

#include <cstdio>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
// Formats both the running count and the value set by a skipping tap, so the two end with the same
// text.
std::string grouped(std::int64_t v) {
    // The whole 64-bit score: a narrowing to long cuts totals above 2^31 where long is 32 bits.
    return PartsBaseObj::longToStringWithComma(static_cast<long long>(v), false);
}
} // namespace

QuestBattleScoreReport* QuestBattleScoreReport::create(const char* layoutFile,
                                                       const std::function<void(int)>& onComplete) {
    auto* report = new QuestBattleScoreReport();
    if (!report->init()) {
        delete report;
        return nullptr;
    }
    // A null path becomes an empty one, since a std::string can't be assigned from null.
    report->_layoutFile = layoutFile ? layoutFile : "";
    report->setCompleteCallback(onComplete);
    report->autorelease();
    return report;
}

QuestBattleScoreReport* QuestBattleScoreReport::createScoreMode(const std::function<void(int)>& onComplete) {
    return create("ccbi/parts/quest/QuestBattleScoreReport", onComplete);
}

QuestBattleScoreReport*
QuestBattleScoreReport::createScoreAttackMode(const std::function<void(int)>& onComplete) {
    return create("ccbi/parts/quest/QuestBattleScoreAttackReport", onComplete);
}

QuestBattleScoreReport::QuestBattleScoreReport() {
    m_appearEffectType = kEffectFade;
    m_disappearEffectType = kEffectFade;
    m_startAnimationTime = 0.01f;
    m_endAnimationTime = 0.01f;
}

void QuestBattleScoreReport::setStageNumScore(int current, int total) {
    // Two ints of up to 11 characters, the slash and the end mark need 24 bytes, so 32 always
    // suffice.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", current, total);
    addScore(Score("_stageNum", std::string(text)));
}

void QuestBattleScoreReport::setTurnNumScore(int turns) {
    // The language text is the number's format; the checked formatter gives back a text
    // whose conversions do not fit one whole number as it is.
    addScore(Score("_turnNum",
                   PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01573"), turns)));
}

// An empty list is complete at once. The test uses >= so that it doesn't depend on hitting the
// size exactly.
bool QuestBattleScoreReport::isComplete() const {
    const int n = static_cast<int>(_scores.size());
    return _slidIn >= n && _counted >= n;
}

void QuestBattleScoreReport::startAnimation() {
    setVisible(true);
    PartsBase* part = DispUtils::PartsLoadUI(this, _layoutFile.c_str(), [this](PartsBase*) { finish(); });
    if (!part) return; // finished by the end handler
    part->setTag(kPartTag);
    // A score without a text starts at "0" and is counted up below.
    for (const Score& s : _scores)
        if (s.labelName) part->setText(s.labelName, s.text.empty() ? "0" : s.text);
    _slidIn = _counted = 0;
    // One entry per score, found or not, so that an index into _scores also fits _homes when a tap
    // puts the labels in place.
    _homes.assign(_scores.size(), engine::Vec2::ZERO);
    int k = 0;
    for (std::size_t i = 0; i < _scores.size(); ++i) {
        const Score& s = _scores[i];
        auto* label = s.labelName ? dynamic_cast<engine::Label*>(part->getObject(s.labelName)) : nullptr;
        if (!label) continue;
        // Read before the label is shifted 30 to the right: it is the target of the slide and of a
        // skipping tap.
        const engine::Vec2 home = label->getPosition();
        _homes[i] = home;
        label->setOpacity(0);
        label->setPosition(home + engine::Vec2(30, 0));
        // k counts only the labels found, so a missing one leaves no gap in the rhythm; the third
        // label found waits 0.04 s.
        const float wait = static_cast<float>(k) * 0.02f;
        label->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::Spawn::create(engine::EaseCubicActionOut::create(engine::MoveTo::create(0.2f, home)),
                                  engine::FadeIn::create(0.2f)),
            engine::CallFunc::create([this] { ++_slidIn; })));
        // A fixed text has nothing to count up and is finished right away.
        if (!s.text.empty()) {
            ++_counted;
        } else {
            // A second action beside the slide: both begin after the same wait, but counting takes
            // 0.7 s and the slide 0.2 s.
            label->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                      AnimNumber::create(0.7f, 0, s.value, grouped),
                                                      engine::CallFunc::create([this] { ++_counted; })));
        }
        ++k;
    }
    // Lets the fade of the part reach the labels and other nodes inside it; otherwise they would
    // ignore its opacity.
    DispUtils::setCascadeOpacityEnabled(part, true);
    part->setOpacity(0);
    part->runAction(engine::FadeIn::create(0.2f));
}

void QuestBattleScoreReport::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_touching = false;
    if (!m_finishable) return;
    if (isComplete()) {
        CutInLayer::onTouchEnded(touch, event);
        return;
    }
    // Filled up before the part is looked for, so the next tap counts as complete even when there
    // is no part.
    _slidIn = _counted = static_cast<int>(_scores.size());
    auto* part = dynamic_cast<PartsBase*>(getChildByTag(kPartTag));
    if (!part) return;
    for (std::size_t i = 0; i < _scores.size(); ++i) {
        const Score& s = _scores[i];
        auto* label = s.labelName ? dynamic_cast<engine::Label*>(part->getObject(s.labelName)) : nullptr;
        if (!label) continue;
        // Must come before the final values are set, or the running fade, slide and count would
        // overwrite them in the next frame.
        label->stopAllActions();
        label->setOpacity(255);
        // Guards against scores added after startAnimation, which have no stored position.
        if (i < _homes.size()) label->setPosition(_homes[i]);
        if (s.text.empty()) label->setString(grouped(s.value));
    }
}
