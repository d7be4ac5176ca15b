#pragma once
// The app's sound interface and its plain implementation over the engine's own audio.
// The game's sound manager overrides what it plays through the sound middleware.
class IAppSoundManager {
public:
    virtual ~IAppSoundManager() = default;
    virtual void playBGM(const char* cue, bool loop) = 0;
    virtual void playBGM(int id, bool loop) = 0;
    virtual void stopBGM() = 0;
    virtual void playSE(const char* cue, bool loop) = 0;
    virtual void playSE(int id, bool loop) = 0;
    virtual void stopSE(unsigned int id) = 0;
    virtual void stopAllSE() = 0;
    virtual void preloadSE(int id) = 0;
    virtual void unloadSE(int id) = 0;
};

// The engine has no audio of its own here; these play nothing.
class AppSoundManager : public IAppSoundManager {
public:
    void playBGM(const char*, bool) override {}
    void playBGM(int, bool) override {}
    void stopBGM() override {}
    void playSE(const char*, bool) override {}
    void playSE(int, bool) override {}
    void stopSE(unsigned int) override {}
    void stopAllSE() override {}
    void preloadSE(int) override {}
    void unloadSE(int) override {}
    virtual bool init() { return true; }
};
