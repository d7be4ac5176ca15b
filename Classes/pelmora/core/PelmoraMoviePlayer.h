#pragma once
// Story movies from a queue of files: each missing file is fetched into the volatile
// cache before the movie player gets it, so the parts of a split movie play one after
// another; a music cue plays while the movie runs.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

class MovieManager;
class MoviePlayer;
class MStoryMovie;
class PelmoraDownloader;
namespace engine {
class Texture2D;
}

class PelmoraMoviePlayer {
public:
    struct DownloadRecord {
        std::string name;
        std::int64_t totalSize = 0;
        std::int64_t fetchedSize = 0;
        std::int64_t requestResult = 0;
        double startTime = 0;
    };

    PelmoraMoviePlayer() = default;
    ~PelmoraMoviePlayer();

    void initialize(MovieManager* manager);
    void finalize();
    void setBgm(const std::string& cue) { bgmCue = cue; }
    void addFile(const std::string& movie, const std::string& archive);
    void addFile(const std::string& movie) { addFile(movie, ""); }
    void start();
    void stop();
    void stopAndWaitCompletion();
    void pause(bool flag);
    bool isPaused() const;
    int getStatus() const;
    int getCurrentFrame() const;
    int getTotalFrame() const;
    float getCurrentTime() const;
    float getTotalTime() const;
    std::string getPlayingFile() const;
    engine::Texture2D* getFrameTexture() const;
    bool isWaitingDownload() const;
    // Once per frame: with a cue, the sound waits while a file is fetched or the movie pauses.
    void update();
    const DownloadRecord& getDownloadRecord() const { return download; }

    static std::vector<std::pair<std::string, std::string>>
    getStoryMovieFileNameList(const MStoryMovie& storyMovie);
    static void removeStoryMovieFile(const MStoryMovie& storyMovie);
    static void removeStoryMovieFile(std::int64_t storyMovieId);
    static void removeStoryMovieFile(const std::string& path);
    static void removeAllStoryMovieFiles();

    std::function<void()> onPrepared;
    std::function<void()> onCompletion;
    std::function<void()> onError;

private:
    // Hands every file that is already here to the movie player and fetches the next one.
    void feed();
    void giveToPlayer(const std::pair<std::string, std::string>& names);

    MovieManager* movieManager = nullptr;
    MoviePlayer* moviePlayer = nullptr;
    std::list<std::pair<std::string, std::string>> pendingFiles;
    DownloadRecord download;
    std::string bgmCue;
    PelmoraDownloader* downloader = nullptr;
};
