/*
 * Plays the transition from one story line to the next and reports once when it has ended.
 * setMStoryText moves the current line into the previous one and derives a fade state per object;
 * playAnimation then turns those states into action sequences on the attached nodes, with the
 * change callbacks running inside them. The background, the mist and the three characters each end
 * with a finish call, and checkFinishAnim reports the line when these five flags are set.
 * Attaching a node clears that object's change callback, so the node setters have to come before
 * the callback setters.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioFader.h"

#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace {

using engine::CallFunc;
using engine::FiniteTimeAction;

constexpr float kBackgroundTime = 0.25f;
constexpr float kPrinceTime = 0.15f;

// Delays and fades are dropped for a missing node, so its calls run synchronously, inside
// playAnimation itself. That is how a line can still finish when the layout lacks the mist or a
// character slot.
void run(engine::Node* node, std::vector<FiniteTimeAction*> steps) {
    if (!node) {
        // Nothing to fade: the steps' calls still run, in order.
        for (FiniteTimeAction* step : steps)
            if (auto* call = dynamic_cast<CallFunc*>(step)) call->execute();
        return;
    }
    node->runAction(engine::Sequence::create(steps));
}

CallFunc* call(std::function<void()> f) {
    return CallFunc::create(std::move(f));
}

} // namespace

std::function<void()> ScenarioFader::_FadeObject::finishFunc(ScenarioFader* fader) {
    return [this, fader] {
        finished = true;
        fader->checkFinishAnim();
    };
}

// The fader comes back autoreleased, so the caller has to retain it, as the reader does with its
// _fader member.
ScenarioFader* ScenarioFader::create() {
    auto* fader = new ScenarioFader();
    fader->autorelease();
    return fader;
}

void ScenarioFader::attach(_FadeObject& object, engine::Node* node, FadeState state, float time) {
    object.node = node;
    object.state = state;
    object.fadeInTime = object.fadeOutTime = time;
    object.changed = false;
    object.finished = false;
    object.change = nullptr;
}

// checkState leaves the background's state alone: FADE_OUT_IN stays in force until
// setBackGroundFadeState replaces it, and the changed flag decides whether it is used at all.
void ScenarioFader::setBackground(engine::Node* node) {
    attach(_background, node, FADE_OUT_IN, kBackgroundTime);
}

void ScenarioFader::setMoya(engine::Node* node) {
    attach(_moya, node, FADE_NONE, kBackgroundTime);
}

void ScenarioFader::setEmotionalPrinces(const std::array<engine::Node*, 3>& nodes) {
    for (std::size_t i = 0; i < 3; ++i)
        attach(_princes[i], nodes[i], FADE_NONE, kPrinceTime);
}

void ScenarioFader::setPrinceBackEffects(const std::array<engine::Node*, 3>& nodes) {
    for (std::size_t i = 0; i < 3; ++i)
        attach(_backEffects[i], nodes[i], FADE_NONE, kPrinceTime);
}

void ScenarioFader::setPrinceFrontEffects(const std::array<engine::Node*, 3>& nodes) {
    for (std::size_t i = 0; i < 3; ++i)
        attach(_frontEffects[i], nodes[i], FADE_NONE, kPrinceTime);
}

void ScenarioFader::setPrinceAnimSpeed(float fadeIn, float fadeOut) {
    for (_FadeObject& prince : _princes) {
        prince.fadeInTime = fadeIn;
        prince.fadeOutTime = fadeOut;
    }
}

void ScenarioFader::setChangePrinceCallback(int slot, LineCallback cb) {
    if (slot >= 0 && slot < 3) _princes[static_cast<std::size_t>(slot)].change = std::move(cb);
}

// The first line is compared with a default-constructed one, so a character it names counts as
// entering. Passing the same line twice makes both sides equal and leaves nothing to fade.
void ScenarioFader::setMStoryText(const MStoryText& line) {
    _previous = _current;
    _current = line;
    checkState();
}

void ScenarioFader::checkState() {
    // The background is compared first, because the mist and the three character states below read
    // its changed flag.
    _background.changed = _current.backgroundImageId != _previous.backgroundImageId;
    const bool on = _current.mist != 0;
    const bool wasOn = _previous.mist != 0;
    // Mist that stays on fades only when the background behind it changes, so that both go out and
    // come back together.
    _moya.state = on && !wasOn                         ? FADE_IN
                  : on && wasOn && _background.changed ? FADE_OUT_IN
                  : !on && wasOn                       ? FADE_OUT
                                                       : FADE_NONE;
    _princes[0].state = checkPrinceFadeState(_current.leftCharaImageId, _previous.leftCharaImageId,
                                             _current.leftCharaEffectId[0], _previous.leftCharaEffectId[0]);
    _princes[1].state =
        checkPrinceFadeState(_current.centerCharaImageId, _previous.centerCharaImageId,
                             _current.centerCharaEffectId[0], _previous.centerCharaEffectId[0]);
    _princes[2].state = checkPrinceFadeState(_current.rightCharaImageId, _previous.rightCharaImageId,
                                             _current.rightCharaEffectId[0], _previous.rightCharaEffectId[0]);
}

ScenarioFader::FadeState ScenarioFader::checkPrinceFadeState(const std::string& current,
                                                             const std::string& previous, int currentEffect,
                                                             int previousEffect) const {
    // An entering character fades in with effect 1 on its own line, a leaving one fades out with
    // effect 2 on the line before; a background change forces either fade. Replacing one character
    // by another over the same background gives FADE_NONE, which swaps the picture without a fade.
    if (!current.empty() && previous.empty())
        return currentEffect == 1 || _background.changed ? FADE_IN : FADE_NONE;
    if (current.empty() && !previous.empty())
        return previousEffect == 2 || _background.changed ? FADE_OUT : FADE_NONE;
    if (!current.empty() && !previous.empty() && _background.changed) return FADE_OUT_IN;
    return FADE_NONE;
}

void ScenarioFader::playAnimation() {
    // Keep the fader while its sequences run.
    engine::RefPtr<ScenarioFader> keep(this);
    // The calls below run after later steps of the sequences, so they hold a copy of the line
    // instead of reading _current at that time.
    const MStoryText line = _current;
    float delay = 0.f;
    auto changeOf = [line](_FadeObject& o) {
        return call([&o, line] {
            if (o.change) o.change(line);
        });
    };
    if (!_background.changed) {
        run(_background.node, {call(_background.finishFunc(this))});
    } else if (_background.state == FADE_NONE) {
        run(_background.node, {changeOf(_background), call(_background.finishFunc(this))});
        // The override without a fade is used up by the first line that really changes the
        // background; the next change fades again.
        _background.state = FADE_OUT_IN;
    } else {
        run(_background.node,
            {engine::FadeOut::create(_background.fadeOutTime), changeOf(_background),
             engine::FadeIn::create(_background.fadeInTime), call(_background.finishFunc(this))});
        // Whatever enters waits until the old background is gone: with the default times, mist and
        // characters start to fade in at 0.25 s, when the new picture is put in. Without a
        // background fade the delay stays 0.
        delay = _background.fadeOutTime;
    }

    engine::Node* mist = _moya.node;
    switch (_moya.state) {
    case FADE_IN:
        run(mist, {engine::DelayTime::create(delay), call([mist] {
                       if (!mist) return;
                       mist->setVisible(true);
                       mist->setOpacity(0);
                   }),
                   engine::FadeIn::create(_moya.fadeInTime), call(_moya.finishFunc(this))});
        break;
    case FADE_OUT:
        run(mist, {engine::FadeOut::create(_moya.fadeOutTime), engine::Hide::create(),
                   call(_moya.finishFunc(this))});
        break;
    case FADE_OUT_IN:
        run(mist, {engine::FadeOut::create(_moya.fadeOutTime), engine::FadeIn::create(_moya.fadeInTime),
                   call(_moya.finishFunc(this))});
        break;
    case FADE_NONE:
        // Unchanged mist still has to set its flag, or checkFinishAnim would wait for it forever.
        run(mist, {call(_moya.finishFunc(this))});
        break;
    }
    for (int slot = 0; slot < 3; ++slot)
        playPrince(slot, delay);
}

void ScenarioFader::playPrince(int slot, float delay) {
    const std::size_t i = static_cast<std::size_t>(slot);
    _FadeObject& prince = _princes[i];
    engine::Node* back = _backEffects[i].node;
    engine::Node* front = _frontEffects[i].node;
    const MStoryText line = _current;
    auto change = [&prince, line] {
        if (prince.change) prince.change(line);
    };
    auto effects = [back, front](float scale) {
        for (engine::Node* n : {back, front})
            if (n) n->runAction(engine::ScaleTo::create(0.f, scale));
    };
    auto hideAll = [back, front, node = prince.node] {
        for (engine::Node* n : {node, back, front})
            if (n) n->setVisible(false);
    };
    switch (prince.state) {
    // A character that leaves gets no change call; hiding it with its two effect nodes is the
    // whole update.
    case FADE_OUT:
        for (engine::Node* n : {back, front})
            if (n) n->runAction(engine::ScaleTo::create(prince.fadeOutTime, 0.f));
        run(prince.node,
            {engine::FadeOut::create(prince.fadeOutTime), call(hideAll), call(prince.finishFunc(this))});
        break;
    case FADE_OUT_IN: {
        for (engine::Node* n : {back, front})
            if (n) n->runAction(engine::ScaleTo::create(prince.fadeOutTime, 0.f));
        // The gaps keep the shorter character fades in step with the background. With 0.15 s
        // against 0.25 s the character is gone at 0.15 and waits 0.10 until the swap at 0.25; it
        // then waits another 0.10 and fades in until 0.50, when the background is done too. The
        // character times must not exceed the background's, or the gaps turn negative.
        const float gapOut = _background.fadeOutTime - prince.fadeOutTime;
        const float gapIn = _background.fadeInTime - prince.fadeInTime;
        ScenarioFader* fader = this;
        _FadeObject* self = &prince;
        auto secondHalf = [fader, self, back, front, gapIn, backIn = _backEffects[i].fadeInTime,
                           frontIn = _frontEffects[i].fadeInTime] {
            run(self->node, {engine::DelayTime::create(gapIn), engine::FadeIn::create(self->fadeInTime),
                             call(self->finishFunc(fader))});
            if (back)
                back->runAction(engine::Sequence::create(engine::DelayTime::create(gapIn),
                                                         engine::FadeIn::create(backIn)));
            if (front)
                front->runAction(engine::Sequence::create(engine::DelayTime::create(gapIn),
                                                          engine::FadeIn::create(frontIn)));
        };
        // hideAll has to precede the change: the reader's updateCharacter treats a hidden picture
        // as a new entrance and resets its scale and opacity for the fade that secondHalf starts.
        run(prince.node, {engine::FadeOut::create(prince.fadeOutTime), engine::DelayTime::create(gapOut),
                          call(hideAll), call(change), call(secondHalf)});
        break;
    }
    case FADE_IN:
        run(prince.node,
            {engine::DelayTime::create(delay), call(change), engine::FadeIn::create(prince.fadeInTime),
             call([effects] { effects(1.f); }), call(prince.finishFunc(this))});
        break;
    case FADE_NONE:
        // The change call is made even when the character stays the same, since the line may bring
        // another face or pose.
        run(prince.node, {call(change), call(prince.finishFunc(this))});
        break;
    }
}

void ScenarioFader::checkFinishAnim() {
    if (!_background.finished || !_moya.finished) return;
    for (const _FadeObject& p : _princes)
        if (!p.finished) return;
    // The flags are cleared before the report, so the callback may start the next line's animation
    // at once.
    _background.finished = _moya.finished = false;
    for (_FadeObject& p : _princes)
        p.finished = false;
    if (_finished) _finished(_current);
}

void ScenarioFader::stopMoya() {
    // This also drops a finish call still pending in the mist's sequence, and checkFinishAnim
    // counts on that call.
    if (_moya.node) _moya.node->stopAllActions();
}

void ScenarioFader::setMoyaVisible(bool visible) {
    if (_moya.node) _moya.node->setVisible(visible);
}
