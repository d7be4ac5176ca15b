#pragma once
// The one driver of the sound middleware: the ACF, the banks with reference counts,
// the BGM, SE and VOICE players, volumes by category, and stopping and restarting
// the output with the app. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

struct CriAtomExAcbTag;

// Path helper of the set-up; no path mapping on this platform.
class Resource {
public:
    virtual ~Resource() = default;
    // dst holds 256 bytes; longer paths are refused (dst left empty).
    static void getResourcePath(char* dst, const char* src);
    static bool init() { return true; }
};

class Adx2Manager : public engine::Node {
public:
    struct AcbHandleInfo {
        CriAtomExAcbTag* handle = nullptr;
        int32_t workSize = 0;
        void* work = nullptr;
        std::string name;
        int32_t refCount = 0;
    };

    static Adx2Manager* getInstance();
    // Tests: release everything and drop the instance.
    static void destroyInstance();
    static bool hasInstance() { return _sharedCriManager != nullptr; }

    void initializeADX();
    void app_init();
    void exec(float dt);
    void unInitializeADX();
    void app_term();
    void enterBackground();
    void enterForeground();

    CriAtomExAcbTag* loadAcb(std::string acbPath, std::string awbPath);
    CriAtomExAcbTag* loadAcb(std::string acbPath);
    void releaseAcb(CriAtomExAcbTag* handle);
    void releaseAcbImmediate(CriAtomExAcbTag* handle);
    void releaseAcbImmediate(std::string name);
    void releaseAcbAll();
    const std::vector<AcbHandleInfo>& getAcbList() const { return _acbList; }

    uint32_t playADXBGM(const char* cue, bool loop = false, int unused = 0, int fadeInMs = 0);
    uint32_t playADXSE(const char* cue, bool loop = false, float pitch = 0.0f);
    uint32_t playADXVOICE(const char* cue, bool loop = false, int unused = 0);

    void stopADXBGM(int unused = 0);
    void forceStopADXSE();
    void forceStopADXVOICE();
    void stopBgmNoWait(bool withRelease);
    void stopSeNoWait(bool withRelease);
    void stopVoiceNoWait(bool withRelease);
    void stopSeNoWaitWithPlaybackIdList(const std::vector<unsigned int>& ids, bool withRelease);

    bool playingBGM();
    bool playingSE();
    bool playingVOICE();
    std::string getCurrentBgmCueName() const;
    std::string getCurrentSeCueName() const;
    int64_t getMELength(const char* cue);
    bool isExistSoundData(const char* cue);

    void setADXBGMVolume(float volume);
    void setADXSEVolume(float volume);
    void setADXVOICEVolume(float volume);
    float getADXBGMVolume();
    void setPlayerSeVolume(float volume);
    void setPlayerVoiceVolume(float volume);

    void pause();
    void resume();

    bool soundStopped = true;

private:
    Adx2Manager() = default;
    CriAtomExAcbTag* load(const std::string& acbPath, const char* awbPath);
    void freeEntry(const AcbHandleInfo& info);

    static Adx2Manager* _sharedCriManager;
    std::vector<AcbHandleInfo> _acbList;
};
