#pragma once
// Whether another app plays sound.
class Audio {
public:
    enum SessionCategory { SESSION_AMBIENT = 0, SESSION_SOLO_AMBIENT, SESSION_PLAYBACK };
    static void initialize(SessionCategory) {}
    static bool isOtherAudioPlaying();
};
