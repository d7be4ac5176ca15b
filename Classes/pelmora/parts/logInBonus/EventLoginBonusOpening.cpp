/*
 * Plays the "opening" timeline on entering, after the base has set the background, and calls the
 * end function when that timeline, and no other, completes.
 */
#include "Classes/pelmora/parts/logInBonus/EventLoginBonusOpening.h"

#include <string_view>

EventLoginBonusOpening::EventLoginBonusOpening() {
    _imageLoader = new LoginBonusImageLoader();
    _imageLoader->release(); // the RefPtr holds the one reference
}

EventLoginBonusOpening::~EventLoginBonusOpening() = default;

void EventLoginBonusOpening::onEnter() {
    LogInBonusOpeningBase::onEnter();
    runAnimationsForSequenceNamedTweenDuration("opening", 0.f);
}

void EventLoginBonusOpening::completedAnimationSequenceNamed(const char* name) {
    LogInBonusOpeningBase::completedAnimationSequenceNamed(name);
    // A null name must not reach string_view.
    if (name && std::string_view(name) == "opening") runEnd();
}
