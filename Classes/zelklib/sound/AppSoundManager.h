#pragma once
// Music and effects as plain audio files through the engine's simple audio player.
// Numbered files are named "%5d.<ext>" (space-padded); the game's sound manager
// derives from this and replaces the music with its own.
#include <string>

#include "Classes/zelklib/sound/IAppSoundManager.h"

class AppSoundManager : public IAppSoundManager {
public:
    static AppSoundManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void playBGM(const char* name, bool loop) override;
    void playBGM(int number, bool loop) override;
    void stopBGM() override;
    unsigned int playSE(const char* name, bool loop) override;
    unsigned int playSE(int number, bool loop) override;
    void stopSE(unsigned int effectId) override;
    void stopAllSE() override;
    void preloadSE(int number) override;
    void unloadSE(int number) override;
    virtual ~AppSoundManager() = default;
    virtual bool init();

protected:
    std::string m_bgmExtension;
    std::string m_seExtension;
};
