/*
 * Spells out the clear message in separate letter sprites that drop into place one after another,
 * with sparkles around them. buildViews creates and places the letters hidden and starts the 3.2 s
 * timer that ends the cut-in; startAnimation then animates what buildViews left in _letters, so it
 * has to run second. The closing fade hands over to disposal and then to the completion report.
 */
#include "Classes/pelmora/battle/cutin/QuestClearCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

QuestClearCutIn* QuestClearCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestClearCutIn(), onComplete);
}

QuestClearCutIn::QuestClearCutIn() {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.2f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

// Listed in reading order, which gives both the position and the delay of a letter. The repeated
// picture yields two separate sprites.
const std::vector<std::string>& QuestClearCutIn::letterPaths() {
    static const std::vector<std::string> paths = {
        "pelmora/images/quest/questclear_text_q.png", "pelmora/images/quest/questclear_text_u.png",
        "pelmora/images/quest/questclear_text_e.png", "pelmora/images/quest/questclear_text_s.png",
        "pelmora/images/quest/questclear_text_t.png", "pelmora/images/quest/questclear_text_c.png",
        "pelmora/images/quest/questclear_text_l.png", "pelmora/images/quest/questclear_text_e.png",
        "pelmora/images/quest/questclear_text_a.png", "pelmora/images/quest/questclear_text_r.png",
    };
    return paths;
}

void QuestClearCutIn::buildViews() {
    if (_built) return;
    _built = true;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    int index = 0;
    int total = 0;
    for (const std::string& path : letterPaths()) {
        engine::Sprite* letter = engine::Sprite::create(path);
        // Counted before the null check, so a letter keeps the z order of its place in the list
        // even when an earlier one is missing. Later letters draw over earlier ones.
        const int z = index++;
        // A missing letter is left out; the word closes up around it.
        if (!letter) continue;
        letter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        letter->setVisible(false);
        addChild(letter, z);
        _letters.push_back(letter);
        // The sum is cut to a whole number after each letter. Two letters 50.5 wide give 50, then
        // 100, not 101; on a 640 wide screen the word starts at x = 270 and the centres fall at
        // 295.25 and 345.75.
        total = static_cast<int>(static_cast<float>(total) + letter->getContentSize().width);
    }
    float x = (size.width - static_cast<float>(total)) * 0.5f;
    for (engine::Sprite* letter : _letters) {
        const float w = letter->getContentSize().width;
        letter->setPosition(engine::Vec2(x + 0.5f * w, 0.75f * size.height));
        x += w;
    }
    // Started here and not in startAnimation, so the cut-in ends by itself even when no letter
    // loads and startAnimation returns early.
    runAction(engine::Sequence::create(engine::DelayTime::create(3.2f),
                                       engine::CallFunc::create([this] { timeUpActionHandle(this); })));
}

void QuestClearCutIn::startAnimation() {
    if (_letters.empty()) return;
    setVisible(true);
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        engine::Sprite* letter = _letters[i];
        // Large and transparent to begin with: the letter appears at 2.5 times its size and lands
        // at normal size.
        letter->setScale(2.5f);
        letter->setOpacity(0);
        letter->setVisible(true);
        // Letters start 1/12 s apart. The tenth waits 9 * 2.5 / 30 = 0.75 s and has landed at 0.96
        // s, well within the 3.2 s. The index counts loaded letters, so a missing one leaves no
        // pause.
        letter->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * 2.5f / 30.0f),
            engine::FadeTo::create(0.01f, 255),
            engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.2f, 1.0f))));
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // The same height as the letters in buildViews; change both together or the sparkles leave the
    // word.
    const engine::Vec2 c(0.5f * size.width, 0.75f * size.height);
    // Four entries are read, two for each effect kind; the second of a pair is mirrored and starts
    // 0.1 s later.
    const engine::Vec2* offsets = palette::QuestClearCutIn::OFFSETS;
    showKiraKiraEffect(1, c + offsets[0], 0, false);
    showKiraKiraEffect(1, c + offsets[1], 0.1f, true);
    showKiraKiraEffect(2, c + offsets[2], 0, false);
    showKiraKiraEffect(2, c + offsets[3], 0.1f, true);
}

void QuestClearCutIn::endAnimation() {
    // Leaves the battle first, then reports: keep the layer alive until the report is done.
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this] {
                                           retain();
                                           dispose();
                                           executeCompleteFunc();
                                           // Must stay the last statement: it may free the layer,
                                           // and nothing may touch a member after it.
                                           release();
                                       })));
}

void QuestClearCutIn::removeEffectAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}

void QuestClearCutIn::showKiraKiraEffect(int effectKind, const engine::Vec2& position, float delay,
                                         bool flip) {
    CutInSteps::showKiraKiraEffect(this, effectKind, position.x, position.y, delay, flip, 3.0f, 2);
}
