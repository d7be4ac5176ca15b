#pragma once
// One movie at a time, decoded into RGB565 frames double-buffered in two textures,
// with looping, seeking and prepared / play-ended callbacks. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "middleware/CriMana.h"

namespace engine {
class Texture2D;
}

class CriMana {
public:
    enum Status { IDLE = 0, READY = 2, PLAYING = 3, PAUSED = 4, PLAY_END = 5, ERROR = 6 };

    static CriMana* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void initialize();
    void finalize();
    // Reads the movie through the archive binder (archives first, then plain files).
    void prepare(const std::string& path);
    void allocWork();
    void release();
    void play(bool loop);
    void stop();
    void stopAndWaitCompletion();
    void pause();
    void resume();
    void seek(int frame);
    void setAudioVolume(float volume);
    void update();
    void stateDependentOperation();
    void execServer();

    int getStatus() const { return status; }
    bool isPrepared() const { return status >= READY && status <= PLAY_END; }
    bool isPlaying() const { return status == PLAYING; }
    bool isPaused() const { return status == PAUSED; }
    engine::Texture2D* getFrameTexture() const;
    void setCallbackOnPrepared(std::function<void()> callback) { onPrepared = std::move(callback); }
    void setCallbackOnPlayEnded(std::function<void()> callback) { onPlayEnded = std::move(callback); }
    static void stopSound();
    static void restartSound();

private:
    CriMana() = default;
    void clearPlayerFields();

    int status = IDLE;
    std::vector<engine::Texture2D*> textures;
    CriManaPlayerHn player = nullptr;
    int playerStatus = 0;
    CriManaMovieInfo movieInfo{};
    CriManaFrameInfo frameInfo{};
    char path[256] = {};
    CriManaTextureBuffer textureBuffer{};
    unsigned short currentTexture = 0;
    int seekFrame = 0;
    bool seekRequested = false;
    bool loop = false;
    std::function<void()> onPrepared;
    std::function<void()> onPlayEnded;
};
