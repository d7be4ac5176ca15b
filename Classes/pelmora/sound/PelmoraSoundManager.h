#pragma once
// The game's single entry for sound: music, effects and voices by cue name through
// the middleware front, the player's three volumes, muted music while another app
// plays audio, time-limited music per screen and group stops of limited effects.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/zelklib/sound/AppSoundManager.h"

namespace testsupport {
struct TestAccess;
}

class PelmoraSoundManager : public AppSoundManager {
public:
    static PelmoraSoundManager* getInstance();

    using AppSoundManager::playBGM;

    void playBGM(const char* cue, bool loop) override;
    void stopBGM() override;
    ~PelmoraSoundManager() override = default;
    bool init() override;

    virtual void playLimitedBGM(const char* cue, const std::string& key, bool loop);
    virtual void playFadeinBGM(const char* cue, int fadeInMs, bool loop);
    virtual void setBGMVolume(float volume);
    virtual float getBGMVolume();
    virtual void stopBGMNoWait(bool withRelease);
    // Hides the base's file-name forms: every effect is a cue of the middleware.
    virtual void playSE(const char* cue, bool loop, float pitch = 0.0f);
    virtual void playLimitedSE(const char* cue, bool loop, float pitch);
    virtual void setSEVolume(float volume);
    virtual float getSEVolume();
    virtual void stopSE();
    virtual void stopSENoWait(bool withRelease);
    virtual void stopLimitedSENoWait(bool withRelease);
    virtual void playVOICE(const char* cue);
    virtual void setVoiceVolume(float volume);
    virtual float getVoiceVolume();
    virtual void stopVOICE();
    virtual void stopVOICENoWait(bool withRelease);
    virtual void setOtherAudioPlaying(bool playing);

    bool isPlayingBGM();
    bool isPlayingSE();
    bool isPlayingVOICE();
    void pause();
    void resume();
    std::string getLimitedPlayBgmId(const std::string& key);
    std::string getCurrentBgmCueName();
    std::string getCurrentSeCueName();
    int64_t getSoundLength(const std::string& cue);
    bool isExistSoundData(const std::string& cue);
    void setPlayerSeVolume(float volume);
    void setPlayerVoiceVolume(float volume);

private:
    friend struct testsupport::TestAccess;
    PelmoraSoundManager() = default;

    float bgmVolume = 1.0f;
    float seVolume = 1.0f;
    float voiceVolume = 1.0f;
    bool otherAudioPlaying = false;
    std::unordered_map<std::string, std::vector<uint32_t>> limitedSeIds;

    // Drops the instance so the next getInstance reads the options again.
    static void destroyInstance();
};
