/*
 * Lets callers start music and effects by name or number without knowing the player behind it.
 */
#pragma once
// The framework's interface for background music and sound effects.

class IAppSoundManager {
public:
    virtual void playBGM(const char* name, bool loop) = 0;
    virtual void playBGM(int number, bool loop) = 0;
    virtual void stopBGM() = 0;
    virtual unsigned int playSE(const char* name, bool loop) = 0;
    virtual unsigned int playSE(int number, bool loop) = 0;
    virtual void stopSE(unsigned int effectId) = 0;
    virtual void stopAllSE() = 0;
    virtual void preloadSE(int number) = 0;
    virtual void unloadSE(int number) = 0;

protected:
    // Protected and not virtual: deleting through this interface does not compile, so an
    // implementation is destroyed by its own type.
    ~IAppSoundManager() = default;
};
