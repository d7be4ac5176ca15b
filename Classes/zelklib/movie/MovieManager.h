/*
 * Keeps the playback state of movies on top of CRI Mana player handles, with a manager that
 * creates the players and takes them back. Each player holds its own file queue, textures and
 * status flags, tells its owner of progress through callbacks, and points back to its manager. The
 * manager tracks players by raw pointer and offers its memory functions in member and static form.
 */
#pragma once
// Any number of movie players, each playing a queue of files back to back (a file may
// come out of its own archive). Main thread only; update once per frame.
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "middleware/CriMana.h"

namespace engine {
class Texture2D;
}

class MovieManager;

class MoviePlayer {
public:
    MoviePlayer() = default;
    ~MoviePlayer();
    // A copy would share the raw Mana handle and texture pointers with its source, so two objects
    // could release the same ones.
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    void initialize(MovieManager* manager);
    void finalize();
    void release();
    void addFile(const std::string& movie) { addFile(movie, ""); }
    void addFile(const std::string& movie, const std::string& archive);
    void setFile();
    void prepare();
    void start();
    void stop();
    void stopAndWaitCompletion();
    void pause(bool flag);
    bool isPaused() const;
    float getVolume() const;
    void setVolume(float volume);
    void update();
    engine::Texture2D* getFrameTexture() const;
    int getStatus() const;
    const std::string& getPlayingFile() const;
    int getCurrentFrame() const;
    int getTotalFrame() const;
    float getCurrentTime() const;
    float getTotalTime() const;

    // These start empty, and calling an empty std::function throws std::bad_function_call: test
    // each before the call.
    std::function<void()> onPrepared;
    std::function<void()> onStart;
    std::function<void()> onPlayEnd;
    std::function<void()> onError;

private:
    // Static, so there is no this: the player object has to come in through obj.
    static void dataRequest(void* obj, CriManaPlayerHn player);
    void updateManaPlayer();
    void updateDecodeHeader();
    void updateWaitPrepare();
    void updatePrepare();
    void updateReady();
    void updatePlaying();
    void updateFrame();
    void createTextureBuffer(CriManaTextureBuffer& buffer, const CriManaMovieInfo& info);
    void releaseTextureBuffer(CriManaTextureBuffer& buffer);
    void createTexture();
    void releaseTexture();

    MovieManager* manager = nullptr;
    std::vector<engine::Texture2D*> textures;
    int currentTexture = 0;
    CriManaPlayerHn player = nullptr;
    // The braces zero the C structs, which would otherwise start with indeterminate contents.
    CriManaMovieInfo movieInfo{};
    CriManaFrameInfo frameInfo{};
    CriManaTextureBuffer textureBuffer{};
    int manaStatus = 0;
    int requestedState = 0;
    bool prepared = false;
    bool frameValid = false;
    bool started = false;
    bool startPending = false;
    bool waitingData = false;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> boundArchives;
    // Signed, while files.size() is unsigned: in a direct comparison a negative index would turn
    // into a huge value.
    int nextFileIndex = 0;
};

class MovieManager {
public:
    MovieManager() = default;
    ~MovieManager();

    void initialize();
    void finalize();
    void update();
    MoviePlayer* createPlayer();
    MoviePlayer* createPlayer(const std::string& movie);
    MoviePlayer* createPlayer(const std::string& movie, const std::string& archive);
    void releasePlayer(MoviePlayer* player);
    // Counts entries of players alone; releaseQueue adds nothing to it.
    size_t getPlayerCount() const { return players.size(); }

    void* memoryAllocate(unsigned size);
    void memoryFree(void* memory);
    static void* memoryAllocateFunc(void* manager, unsigned size);
    static void memoryFreeFunc(void* manager, void* memory);

private:
    // Raw pointers: destroying or clearing either list deletes no player.
    std::list<MoviePlayer*> players;
    std::list<MoviePlayer*> releaseQueue;
};
