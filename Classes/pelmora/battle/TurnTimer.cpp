/*
 * Keeps the turn and fever clocks as frame counts, converting from seconds on the way in and
 * rounding down on the way out. What remains is held as a float, so parts of a frame are not lost
 * between reads.
 */
#include "Classes/pelmora/battle/TurnTimer.h"

#include <algorithm>
#include <cmath>

#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TimeUtil.h"

namespace {

// Two seconds at 30 frames per second without a cleared piece.
constexpr int kHintFrames = 60;

} // namespace

TurnTimer::TurnTimer(double turnSeconds, double feverSeconds, double feverExtensionSeconds) {
    // The initial length stays fixed as the base of getRemainingRate; setTurnTime changes only
    // turnFrames, which the next startTurn picks up.
    initialTurnFrames = turnFrames = secondsToFrames(turnSeconds);
    feverFrames = secondsToFrames(feverSeconds);
    feverExtensionFrames = secondsToFrames(feverExtensionSeconds);
    startTurn();
}

int TurnTimer::secondsToFrames(double seconds) {
    // Turn times of skill data may pass INT_MAX / 30 s: clamped before the conversion.
    return saturate::clamp<int>(std::floor(seconds * kFps));
}

void TurnTimer::startTurn() {
    inFever = false;
    framesSinceClear = 0;
    remainingFrames = static_cast<float>(turnFrames);
    resetPrevFrameRealTime();
}

void TurnTimer::resetPrevFrameRealTime() {
    prevFrameRealTime = TimeUtil::getTime();
}

void TurnTimer::startFever() {
    inFever = true;
    feverRemainingFrames = static_cast<float>(feverFrames);
    remainingFrames += static_cast<float>(feverExtensionFrames);
}

void TurnTimer::turnBack(double seconds) {
    // Time given back never passes the turn's length: 280 frames left of 300 plus 2 s gives 300,
    // not 340.
    remainingFrames = std::min(remainingFrames + static_cast<float>(secondsToFrames(seconds)),
                               static_cast<float>(turnFrames));
}

bool TurnTimer::isShowHint() const {
    return std::floor(framesSinceClear) >= kHintFrames;
}

int TurnTimer::getRemainingFrames() const {
    // A clamped skill turn time (INT_MAX frames) is 2^31 as a float: clamped, not converted.
    return saturate::clamp<int>(std::floor(remainingFrames));
}

int TurnTimer::getTotalFrames() const {
    return saturate::add(turnFrames, inFever ? feverExtensionFrames : 0);
}

int TurnTimer::getRemainingSecondsForCountdownClock() const {
    // The added frame makes a number last until its second is fully used: of 300 frames, 270 left
    // gives 271 / 30, shown as 10, and 269 gives 9.
    const int frames = std::min(saturate::add(getRemainingFrames(), 1), getTotalFrames());
    return static_cast<int>(std::ceil(frames / static_cast<double>(kFps)));
}

float TurnTimer::getRemainingRate() const {
    if (initialTurnFrames <= 0) return 0;
    return std::clamp(static_cast<float>(getRemainingFrames()) / static_cast<float>(initialTurnFrames), 0.0f,
                      1.0f);
}

float TurnTimer::getFeverProgressRate() const {
    // The battle reads the rate only during a fever, whose length is never 0.
    if (feverFrames <= 0) return 0;
    return feverRemainingFrames / static_cast<float>(feverFrames);
}

void TurnTimer::forceFinishTurn() {
    remainingFrames = 0;
    feverRemainingFrames = 0;
}
