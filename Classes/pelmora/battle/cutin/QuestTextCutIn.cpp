/*
 * Builds a text layout as its Look describes, tints it up from black and plays its sound. There
 * are three ways to the end: a kind that ends after its timeline waits one second and finishes,
 * one without a layout is ended on the next frame, and the others stay until their owner acts.
 * endAnimation fades the layer and calls leave, which takes it off the scene and reports once.
 */
#include "Classes/pelmora/battle/cutin/QuestTextCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"

QuestTextCutIn::QuestTextCutIn(const Look& look) : _look(look) {
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.2f;
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
}

void QuestTextCutIn::buildViews() {
    if (_built) return;
    _built = true;
    _parts = DispUtils::PartsCreate(_look.layoutPath);
    if (!_parts) return;
    if (_look.endsAfterTimeline) {
        _parts->setAnimCallback([this](const char*) {
            runAction(
                engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                             // The part is removed and its pointer cleared before
                                             // finish, so getParts gives null from here on.
                                             DispUtils::PartsRemove(_parts);
                                             _parts = nullptr;
                                             finish();
                                         })));
        });
    } else {
        // This kind takes no action when its timeline ends; its owner decides when it goes.
        _parts->setAnimCallback([](const char*) {});
    }
    addChild(_parts);
    // Mends a stranding: a layout that plays no timeline never reports an end, and in automatic
    // play no one taps, so the battle would wait on this cut-in for ever. It ends next frame.
    if (_look.endsAfterTimeline)
        DispUtils::PartsRunSequenceOrEnd(_parts, "",
                                         {.end = nullptr, .start = DispUtils::SequenceStart::kAnyRunning});
    // The text comes out of black: root and part each tinted with their own action.
    const auto fromBlack = [this](engine::Node* n) {
        n->setCascadeColorEnabled(true);
        n->setColor(engine::Color3B(0, 0, 0));
        n->runAction(engine::TintTo::create(_look.tintSeconds, 255, 255, 255));
    };
    engine::Node* root = DispUtils::PartsGetRootNode(_parts);
    if (root) fromBlack(root);
    // Without a root, a kind that does not set placedWithoutRoot stops here: its part is not
    // tinted, centred or heard.
    if (!root && !_look.placedWithoutRoot) return;
    fromBlack(_parts);
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _parts->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    PelmoraSoundManager::getInstance()->playSE(_look.se, false);
}

void QuestTextCutIn::start() {
    CutInLayer::start();
    // The zero delay puts the end on a later frame, so it cannot happen inside start itself.
    if (!_parts) scheduleOnce([this](float) { endWithoutLayout(); }, 0.0f, _look.emptyKey);
}

void QuestTextCutIn::startAnimation() {
    setVisible(true);
}

void QuestTextCutIn::endAnimation() {
    // The fade acts on the whole layer, and leave runs only when it is over.
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f),
                                       engine::CallFunc::create([this] { leave(); })));
}

void QuestTextCutIn::leave() {
    // Holds the layer through dispose, which may drop the last other reference, so that reportOnce
    // still has a live object.
    retain();
    dispose();
    reportOnce();
    release();
}

void QuestTextCutIn::reportOnce() {
    if (_reported) return;
    // Set before the call, so a callback that leads back here cannot report twice.
    _reported = true;
    executeCompleteFunc();
}

void QuestTextCutIn::removeEffectAction(engine::Node* node) {
    CutInSteps::removeEffectAction(node);
}
