#pragma once
// The title screen. Only its login-progress flags are here so far.
class StartPelmoraLayer {
public:
    // Clears the two login-progress flags so the next touch starts a new SDK login.
    static void resetLoginStatus();

    static bool s_loginTouchTaken;
    static bool s_sdkLoginStarted;
};
