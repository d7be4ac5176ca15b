// The turn timer's update, built beside the auto-play controller whose speed it reads.
#include <algorithm>

#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/zelklib/utils/TimeUtil.h"

void TurnTimer::update() {
    const double now = TimeUtil::getTime();
    // With no controller attached the turn runs at real speed; otherwise the controller's factor
    // scales both countdowns and the frames since the last clear.
    const float speed = autoBattleController ? autoBattleController->getAutoSpeed() : 1.0f;
    const float delta = static_cast<float>((now - prevFrameRealTime) * kFps) * speed;
    elapsedFrames = delta;
    remainingFrames = std::max(0.0f, remainingFrames - delta);
    if (feverRemainingFrames > 0) feverRemainingFrames = std::max(0.0f, feverRemainingFrames - delta);
    // Moving the base to now makes the next update charge just the time since this one.
    prevFrameRealTime = now;
    framesSinceClear += delta;
}
