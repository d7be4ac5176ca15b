#include "Classes/pelmora/option/PelmoraOptionManager.h"

#include <string>

#include "engine/platform/UserDefault.h"

namespace {
constexpr const char* kBgm = "pelmora:bgm_volume";
constexpr const char* kSe = "pelmora:se_volume";
constexpr const char* kVoice = "pelmora:voice_volume";

bool hasKey(const char* key) {
    static const std::string missing = "\x01missing";
    return engine::UserDefault::getInstance()->getStringForKey(key, missing) != missing;
}

float volume(const char* key) {
    float fallback = (hasKey(kBgm) || hasKey(kSe)) ? 1.0f : 0.5f;
    return engine::UserDefault::getInstance()->getFloatForKey(key, fallback);
}
} // namespace

PelmoraOptionManager* PelmoraOptionManager::getInstance() {
    static PelmoraOptionManager* instance = new PelmoraOptionManager();
    return instance;
}

float PelmoraOptionManager::getBGMVolume() {
    return volume(kBgm);
}
float PelmoraOptionManager::getSEVolume() {
    return volume(kSe);
}
float PelmoraOptionManager::getVoiceVolume() {
    return engine::UserDefault::getInstance()->getFloatForKey(kVoice, 1.0f);
}

bool PelmoraOptionManager::getAutoResourceDelete() {
    return engine::UserDefault::getInstance()->getBoolForKey("pelmora:auto_resource_delete", true);
}
