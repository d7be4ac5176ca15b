/*
 * Defines the two static login flags, both initially false, and clears them together.
 */
#include "Classes/pelmora/Scene/title/StartPelmoraLayer.h"

bool StartPelmoraLayer::s_loginTouchTaken = false;
bool StartPelmoraLayer::s_sdkLoginStarted = false;

void StartPelmoraLayer::resetLoginStatus() {
    s_loginTouchTaken = false;
    s_sdkLoginStarted = false;
}
