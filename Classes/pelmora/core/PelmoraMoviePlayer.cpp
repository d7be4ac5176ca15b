/*
 * Plays a queue of movie files, fetching the missing ones into the cache on the way. addFile
 * queues a pair and calls feed, which hands over files already on disk and starts one download at
 * a time; the download's callback hands over its file and calls feed again, so the queue drains
 * itself in order. pendingFiles also tells the play-end handler and the music logic whether more
 * parts are to come. initialize must run before anything plays, because it creates the movie
 * player and the downloader; without them the playback calls do nothing or return zero or empty
 * values.
 */
#include "Classes/pelmora/core/PelmoraMoviePlayer.h"

#include <climits>
#include <filesystem>

#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/movie/MovieManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// Compared with the movie player's getStatus(): a frame texture is handed out in this state alone,
// and a pending file does not count as waiting while it lasts.
constexpr int kStatusPlaying = 5;

} // namespace

namespace {
// The local file of a pair and what the movie player is given.
struct Names {
    // Where the file lies in the cache; its existence decides whether feed downloads it.
    std::string local;
    // Server address plus the same file name.
    std::string remote;
    // First argument for the player: the bare movie name when there is an archive, otherwise the
    // full local path.
    std::string movie;
    // Stays empty for a movie without an archive.
    std::string archive;
};
// False when the file's name (master text) would reach outside the cache.
bool namesOf(const std::pair<std::string, std::string>& pair, Names& n) {
    // The archive, when given, is the file that is fetched and stored. ("a1.usm", "a1.cpk") looks
    // for a1.cpk in the cache and leaves "a1.usm" as the movie name; ("a.usm", "") looks for a.usm
    // and passes its local path as the movie.
    const std::string& file = pair.second.empty() ? pair.first : pair.second;
    if (!SafePathJoin::join(PelmoraDownloader::getCachePath(), file, n.local)) return false;
    n.remote = PelmoraDownloader::getServerUrl() + file;
    if (!pair.second.empty()) {
        n.movie = pair.first;
        n.archive = n.local;
    } else {
        n.movie = n.local;
    }
    return true;
}
PelmoraSoundManager* sound() {
    return PelmoraSoundManager::getInstance();
}
} // namespace

PelmoraMoviePlayer::~PelmoraMoviePlayer() {
    finalize();
}

namespace {
// The manager destroys a released player at its next update, but updates it once more first:
// its callbacks, bound to this object, must not run then (on a freed or re-initialised one).
void releaseQuietly(MoviePlayer* player) {
    if (!player) return;
    player->onPrepared = nullptr;
    player->onStart = nullptr;
    player->onPlayEnd = nullptr;
    player->onError = nullptr;
    player->release();
}
} // namespace

void PelmoraMoviePlayer::initialize(MovieManager* manager) {
    // May be called again: the old player loses its callbacks and is released before a new one is
    // made.
    releaseQuietly(moviePlayer);
    moviePlayer = nullptr;
    movieManager = manager;
    if (manager) moviePlayer = manager->createPlayer();
    if (moviePlayer) {
        // The handlers read the public onPrepared, onCompletion and onError when they fire, so the
        // owner may set those after initialize.
        moviePlayer->onPrepared = [this] {
            if (onPrepared) onPrepared();
        };
        moviePlayer->onStart = [this] {
            if (!bgmCue.empty()) sound()->playBGM(bgmCue.c_str(), false);
        };
        moviePlayer->onPlayEnd = [this] {
            // With files still queued this is only the gap between two parts, so the music goes on
            // and no completion is reported. The end that finds the queue empty stops the cue and
            // calls onCompletion.
            if (!pendingFiles.empty()) return;
            if (!bgmCue.empty()) sound()->stopBGM();
            if (onCompletion) onCompletion();
        };
        moviePlayer->onError = [this] {
            if (!bgmCue.empty()) sound()->stopBGM();
            if (onError) onError();
        };
        moviePlayer->setVolume(sound()->getBGMVolume());
    }
    if (downloader) downloader->release();
    downloader = new PelmoraDownloader();
}

void PelmoraMoviePlayer::finalize() {
    // update or pause may have left the sound paused, so it is resumed here. Once both pointers
    // are null a second call, such as the destructor's after an explicit finalize, does not resume
    // again.
    if (!bgmCue.empty() && (moviePlayer || downloader)) sound()->resume();
    releaseQuietly(moviePlayer);
    moviePlayer = nullptr;
    if (downloader) downloader->release();
    downloader = nullptr;
}

void PelmoraMoviePlayer::addFile(const std::string& movie, const std::string& archive) {
    pendingFiles.emplace_back(movie, archive);
    feed();
}

void PelmoraMoviePlayer::giveToPlayer(const std::pair<std::string, std::string>& pair) {
    Names n;
    if (moviePlayer && namesOf(pair, n)) moviePlayer->addFile(n.movie, n.archive);
}

// Loops over files that need no download and leaves at the first that does. It is entered from
// addFile and from the download callback.
void PelmoraMoviePlayer::feed() {
    while (true) {
        // While a download runs, new pairs just stay queued; its callback calls feed again.
        if (!downloader || downloader->isBusy()) return;
        // Cleared on every pass, so the record is blank when nothing is being fetched.
        download = DownloadRecord{};
        if (pendingFiles.empty()) return;
        // A copy, since the queue entry is popped below while the pair is also needed by the
        // callback.
        std::pair<std::string, std::string> pair = pendingFiles.front();
        Names n;
        if (!namesOf(pair, n)) {
            // Neither fetched nor played: a name that reaches outside the cache is dropped.
            engine::log(engine::LogLevel::Warn, "movie file name refused, skipped: %s",
                        (pair.second.empty() ? pair.first : pair.second).c_str());
            pendingFiles.pop_front();
            continue;
        }
        if (engine::FileUtils::getInstance()->isFileExist(n.local)) {
            giveToPlayer(pair);
            pendingFiles.pop_front();
            // After the pop, because update looks at the queue to decide between pause and resume.
            update();
            continue;
        }
        download.name = !pair.second.empty() ? pair.second : pair.first;
        download.startTime = TimeUtil::getTime();
        // The pair stays at the front of the queue until its callback runs. That keeps
        // isWaitingDownload true when playback has run dry, and keeps onPlayEnd from reporting
        // completion too early.
        download.requestResult = downloader->downloadFile(n.remote, n.local, [this, pair] {
            giveToPlayer(pair);
            if (!pendingFiles.empty()) pendingFiles.pop_front();
            update();
            feed();
        });
        return;
    }
}

void PelmoraMoviePlayer::start() {
    if (moviePlayer) moviePlayer->start();
}
void PelmoraMoviePlayer::stop() {
    if (moviePlayer) moviePlayer->stop();
    if (!bgmCue.empty()) sound()->stopBGM();
}
void PelmoraMoviePlayer::stopAndWaitCompletion() {
    if (moviePlayer) moviePlayer->stopAndWaitCompletion();
    if (!bgmCue.empty()) sound()->stopBGM();
}
// Movie and cue pause together; without a cue the sound manager is left alone.
void PelmoraMoviePlayer::pause(bool flag) {
    if (moviePlayer) moviePlayer->pause(flag);
    if (bgmCue.empty()) return;
    if (flag)
        sound()->pause();
    else
        sound()->resume();
}
bool PelmoraMoviePlayer::isPaused() const {
    return moviePlayer && moviePlayer->isPaused();
}
int PelmoraMoviePlayer::getStatus() const {
    return moviePlayer ? moviePlayer->getStatus() : 0;
}
int PelmoraMoviePlayer::getCurrentFrame() const {
    return moviePlayer ? moviePlayer->getCurrentFrame() : 0;
}
int PelmoraMoviePlayer::getTotalFrame() const {
    return moviePlayer ? moviePlayer->getTotalFrame() : 0;
}
float PelmoraMoviePlayer::getCurrentTime() const {
    return moviePlayer ? moviePlayer->getCurrentTime() : 0.f;
}
float PelmoraMoviePlayer::getTotalTime() const {
    return moviePlayer ? moviePlayer->getTotalTime() : 0.f;
}
std::string PelmoraMoviePlayer::getPlayingFile() const {
    return moviePlayer ? moviePlayer->getPlayingFile() : std::string();
}
engine::Texture2D* PelmoraMoviePlayer::getFrameTexture() const {
    return moviePlayer && moviePlayer->getStatus() == kStatusPlaying ? moviePlayer->getFrameTexture()
                                                                     : nullptr;
}
// A download behind a running part is no wait: only a stopped picture with files still queued is.
bool PelmoraMoviePlayer::isWaitingDownload() const {
    if (moviePlayer && moviePlayer->getStatus() == kStatusPlaying) return false;
    return !pendingFiles.empty();
}

void PelmoraMoviePlayer::update() {
    if (bgmCue.empty()) return;
    if (isWaitingDownload() || isPaused())
        sound()->pause();
    else
        sound()->resume();
}

// Part numbers start at 1 and there is at least one part. A movieFileName of "mv_" with two parts
// gives ("mv_1.usm", "mv_1.cpk") and ("mv_2.usm", "mv_2.cpk").
std::vector<std::pair<std::string, std::string>>
PelmoraMoviePlayer::getStoryMovieFileNameList(const MStoryMovie& m) {
    std::vector<std::pair<std::string, std::string>> files;
    // The part count is the master's: bounded, so a row of 2147483647 parts builds no two
    // billion names.
    const int parts = static_cast<int>(std::max<std::size_t>(
        1, replylimits::bounded(m.splitNum, replylimits::kMaxMovieParts, "story movie splitNum")));
    for (int i = 1; i <= parts; ++i)
        files.emplace_back(engine::StringUtils::format("%s%d.usm", m.movieFileName.c_str(), i),
                           engine::StringUtils::format("%s%d.cpk", m.movieFileName.c_str(), i));
    return files;
}

void PelmoraMoviePlayer::removeStoryMovieFile(const MStoryMovie& m) {
    // Only the archive is deleted, as that is the file feed stores for such a pair.
    for (const auto& [movie, archive] : getStoryMovieFileNameList(m)) {
        // The name is master text: one that reaches outside the cache deletes nothing.
        std::string path;
        if (!SafePathJoin::join(PelmoraDownloader::getCachePath(), archive, path)) {
            engine::log(engine::LogLevel::Warn, "story movie %d: file name refused, nothing deleted: %s",
                        m.storyMovieId, archive.c_str());
            continue;
        }
        removeStoryMovieFile(path);
    }
}
void PelmoraMoviePlayer::removeStoryMovieFile(std::int64_t storyMovieId) {
    // Movie ids are 32-bit; a wider id names no movie.
    if (storyMovieId < INT_MIN || storyMovieId > INT_MAX) return;
    const int id = static_cast<int>(storyMovieId);
    if (MStoryMovieDao::isById(id)) removeStoryMovieFile(MStoryMovieDao::selectById(id));
}
// Takes a finished path; the overload for a movie row does the cache check before it calls this.
// An empty path or a missing file is ignored.
void PelmoraMoviePlayer::removeStoryMovieFile(const std::string& path) {
    auto* fu = engine::FileUtils::getInstance();
    if (!path.empty() && fu->isFileExist(path)) fu->removeFile(path);
}
void PelmoraMoviePlayer::removeAllStoryMovieFiles() {
    auto [begin, end] = MStoryMovieDao::selectAll();
    for (auto it = begin; it != end; ++it)
        removeStoryMovieFile(it->second);
}
