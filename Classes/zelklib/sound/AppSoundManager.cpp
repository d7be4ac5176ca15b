/*
 * Turns a track name or number into a file name and hands it to the engine's audio player, which
 * does the actual playing. The only state here is the shared instance and its two extensions. init
 * sets these, and getInstance runs it right after construction; before that, built names would end
 * in a bare dot.
 */
#include "Classes/zelklib/sound/AppSoundManager.h"

#include <cstdio>

#include "engine/audio/SimpleAudio.h"

namespace {
AppSoundManager* s_appSoundManager = nullptr;

// A null name gives just the extension, ".mp3" after init.
std::string fileName(const char* name, const std::string& extension) {
    return std::string(name ? name : "") + "." + extension;
}

// Pads with spaces, not zeros: 42 gives "   42.mp3", while 123456 keeps its six digits. Playing,
// preloading and unloading an effect all build the name here, so they agree on the file.
std::string fileName(int number, const std::string& extension) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5d", number);
    return std::string(buf) + "." + extension;
}
} // namespace

AppSoundManager* AppSoundManager::getInstance() {
    if (!s_appSoundManager) {
        s_appSoundManager = new AppSoundManager();
        s_appSoundManager->init();
    }
    return s_appSoundManager;
}

// Pointers taken from getInstance earlier dangle after this.
void AppSoundManager::destroyInstance() {
    delete s_appSoundManager;
    s_appSoundManager = nullptr;
}

bool AppSoundManager::init() {
    m_bgmExtension = "mp3";
    m_seExtension = "mp3";
    return true;
}

void AppSoundManager::playBGM(const char* name, bool loop) {
    engine::SimpleAudio::getInstance()->playBackgroundMusic(fileName(name, m_bgmExtension), loop);
}
void AppSoundManager::playBGM(int number, bool loop) {
    engine::SimpleAudio::getInstance()->playBackgroundMusic(fileName(number, m_bgmExtension), loop);
}
void AppSoundManager::stopBGM() {
    engine::SimpleAudio::getInstance()->stopBackgroundMusic(false);
}
unsigned int AppSoundManager::playSE(const char* name, bool loop) {
    return engine::SimpleAudio::getInstance()->playEffect(fileName(name, m_seExtension), loop, 1.0f, 0.0f,
                                                          1.0f);
}
unsigned int AppSoundManager::playSE(int number, bool loop) {
    return engine::SimpleAudio::getInstance()->playEffect(fileName(number, m_seExtension), loop, 1.0f, 0.0f,
                                                          1.0f);
}
void AppSoundManager::stopSE(unsigned int effectId) {
    engine::SimpleAudio::getInstance()->stopEffect(effectId);
}
void AppSoundManager::stopAllSE() {
    engine::SimpleAudio::getInstance()->stopAllEffects();
}
void AppSoundManager::preloadSE(int number) {
    engine::SimpleAudio::getInstance()->preloadEffect(fileName(number, m_seExtension));
}
void AppSoundManager::unloadSE(int number) {
    engine::SimpleAudio::getInstance()->unloadEffect(fileName(number, m_seExtension));
}
