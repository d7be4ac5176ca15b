/*
 * Counts a turn and its fever down in frames, taking the real time between updates so that a slow
 * frame costs its full length. startTurn and startFever load the counters, update drains them, and
 * the getters turn what is left into frames, seconds or a rate. Counts are kept as floats and
 * rounded down on reading, so fractions of a frame are not lost between updates.
 */
#include "Classes/pelmora/Scene/quest/TurnTimer.h"

#include <algorithm>
#include <cmath>

#include "Classes/zelklib/utils/TimeUtil.h"

TurnTimer::TurnTimer(double turnSeconds, double feverSeconds, double feverExtensionSeconds) {
    _initialTurnFrames = _turnFrames = secondsToFrames(turnSeconds);
    _feverFrames = secondsToFrames(feverSeconds);
    _feverExtensionFrames = secondsToFrames(feverExtensionSeconds);
    startTurn();
}

int TurnTimer::secondsToFrames(double seconds) {
    // A small tolerance keeps 0.1 s × 30 at 3 frames despite binary fractions.
    return static_cast<int>(std::floor(seconds * kFps + 1e-9));
}

void TurnTimer::attachAutoBattleController(AutoBattleController* controller, std::function<float()> speed) {
    _autoBattleController = controller;
    _autoSpeed = std::move(speed);
}

void TurnTimer::startTurn() {
    _inFever = false;
    _framesSinceClear = 0;
    _remainingFrames = static_cast<float>(_turnFrames);
    // Without a new time base the first update would charge the turn for the time that passed
    // before it began.
    resetPrevFrameRealTime();
}

void TurnTimer::resetPrevFrameRealTime() {
    _prevFrameRealTime = TimeUtil::getTime();
}

void TurnTimer::update() {
    const double now = TimeUtil::getTime();
    const float speed = _autoSpeed ? _autoSpeed() : 1.0f;
    // At 30 frames a second and speed 2, a real gap of 0.1 s takes 6 frames off the turn.
    const float delta = static_cast<float>((now - _prevFrameRealTime) * kFps) * speed;
    _elapsedFrames = delta;
    _remainingFrames = std::max(0.0f, _remainingFrames - delta);
    if (_feverRemainingFrames > 0) _feverRemainingFrames = std::max(0.0f, _feverRemainingFrames - delta);
    _prevFrameRealTime = now;
    _framesSinceClear += delta;
}

void TurnTimer::startFever() {
    _inFever = true;
    _feverRemainingFrames = static_cast<float>(_feverFrames);
    _remainingFrames += static_cast<float>(_feverExtensionFrames);
}

void TurnTimer::turnBack(double seconds) {
    _remainingFrames = std::min(_remainingFrames + static_cast<float>(secondsToFrames(seconds)),
                                static_cast<float>(_turnFrames));
}

bool TurnTimer::isShowHint() const {
    return std::floor(_framesSinceClear) >= kHintFrames;
}

int TurnTimer::getRemainingFrames() const {
    return static_cast<int>(std::floor(_remainingFrames));
}

int TurnTimer::getTotalFrames() const {
    // The extension counts until the next startTurn, even after the fever's own frames have run
    // out.
    return _turnFrames + (_inFever ? _feverExtensionFrames : 0);
}

int TurnTimer::getRemainingSecondsForCountdownClock() const {
    // The added frame keeps a number up until its second is fully over: in a 90-frame turn at 30 a
    // second, 60 frames left give 61 and show 3, while 59 show 2. The cap stops a full turn from
    // showing 4, and 0 frames left still show 1.
    const int frames = std::min(getRemainingFrames() + 1, getTotalFrames());
    return static_cast<int>(std::ceil(frames / static_cast<double>(kFps)));
}

float TurnTimer::getRemainingRate() const {
    if (_initialTurnFrames <= 0) return 0;
    // The fever extension can lift the remaining frames above the initial turn, so the rate is
    // held at 1 until they fall below it.
    return std::clamp(static_cast<float>(getRemainingFrames()) / static_cast<float>(_initialTurnFrames), 0.0f,
                      1.0f);
}

float TurnTimer::getFeverProgressRate() const {
    // The battle reads the rate only during a fever, whose length is never 0.
    if (_feverFrames <= 0) return 0;
    return _feverRemainingFrames / static_cast<float>(_feverFrames);
}

void TurnTimer::forceFinishTurn() {
    _remainingFrames = 0;
    _feverRemainingFrames = 0;
}
