/*
 * Runs several movie players under one manager, each with its own library player, file queue,
 * pixel buffer and pair of textures. The manager sets up the library, updates its players every
 * tick and deletes released ones at the end of that tick. A player combines what was asked for, in
 * requestedState, with the library's last known state, in manaStatus, to choose its next step.
 * Files are handed over one by one, the later ones when the library requests more data.
 */
#include "Classes/zelklib/movie/MovieManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/renderer/Texture2D.h"
#include "file-magic-pro/VireDarodAraCommon.h"

// --- manager ---

MovieManager::~MovieManager() {
    finalize();
}

void* MovieManager::memoryAllocate(unsigned size) {
    return std::malloc(size);
}
void MovieManager::memoryFree(void* memory) {
    std::free(memory);
}
// The library calls back with the object registered beside the function, here the manager; a null
// object falls back to plain malloc.
void* MovieManager::memoryAllocateFunc(void* manager, unsigned size) {
    return manager ? static_cast<MovieManager*>(manager)->memoryAllocate(size) : std::malloc(size);
}
void MovieManager::memoryFreeFunc(void* manager, void* memory) {
    if (manager)
        static_cast<MovieManager*>(manager)->memoryFree(memory);
    else
        std::free(memory);
}

void MovieManager::initialize() {
    criMana_SetUserAllocator(memoryAllocateFunc, memoryFreeFunc, this);
    CriManaLibConfig config;
    criMana_SetDefaultLibConfig(&config);
    config.max_decoder_handles = 4;
    config.thread_model = CRIMANA_THREAD_MODEL_MULTI;
    config.version = CRIMANA_VERSION;
    criMana_Initialize(&config, nullptr, 0);
    criMana_InitializeFrameRGB565();
}

void MovieManager::finalize() {
    // Makes a repeated call harmless, such as the destructor running after an explicit finalize.
    if (players.empty() && releaseQueue.empty() && !criMana_IsInitialized()) return;
    // Players go before the library is finalized, because their destructors still stop and destroy
    // library handles.
    for (MoviePlayer* p : players)
        delete p;
    players.clear();
    releaseQueue.clear();
    criMana_Finalize();
}

void MovieManager::update() {
    for (MoviePlayer* p : players)
        p->update();
    // Deletion waits until the update loop is over, so a player may be released from its own
    // callback without being destroyed while its method runs. A player queued twice is no longer
    // found the second time and is skipped.
    for (MoviePlayer* p : releaseQueue) {
        auto it = std::find(players.begin(), players.end(), p);
        if (it == players.end()) continue;
        players.erase(it);
        delete p;
    }
    releaseQueue.clear();
}

MoviePlayer* MovieManager::createPlayer() {
    auto* p = new MoviePlayer();
    p->initialize(this);
    players.push_back(p);
    return p;
}

MoviePlayer* MovieManager::createPlayer(const std::string& movie) {
    return createPlayer(movie, "");
}

// The file is added first because prepare needs a source to read. An empty archive name leaves the
// binder null.
MoviePlayer* MovieManager::createPlayer(const std::string& movie, const std::string& archive) {
    MoviePlayer* p = createPlayer();
    p->addFile(movie, archive);
    p->prepare();
    return p;
}

void MovieManager::releasePlayer(MoviePlayer* player) {
    releaseQueue.push_back(player);
}

// --- player ---

MoviePlayer::~MoviePlayer() {
    finalize();
}

void MoviePlayer::initialize(MovieManager* owner) {
    manager = owner;
    player = criManaPlayer_Create(nullptr, 0);
    criManaPlayer_SetMetaDataWorkAllocator(player, MovieManager::memoryAllocateFunc,
                                           MovieManager::memoryFreeFunc, manager, CRIMANA_META_FLAG_ALL);
    criManaPlayer_SetNumberOfFramePools(player, 3);
    criManaPlayer_SetNumberOfFramesForPrep(player, 1);
    // Registers this object as the callback argument, which is how the static dataRequest finds
    // its player.
    criManaPlayer_SetDataRequestCallback(player, dataRequest, this);
}

void MoviePlayer::finalize() {
    if (player) {
        criManaPlayer_StopAndWaitCompletion(player);
        criManaPlayer_Destroy(player);
        player = nullptr;
    }
    manager = nullptr;
    releaseTextureBuffer(textureBuffer);
    releaseTexture();
}

// Unbinds once for each bind made by setFile, then queues the player for deletion. The pointer
// stays valid until the manager's next update has run; without a manager nothing is queued.
void MoviePlayer::release() {
    for (const std::string& a : boundArchives)
        VireDarodAraCommon::unbind(a);
    boundArchives.clear();
    if (manager) manager->releasePlayer(this);
}

void MoviePlayer::dataRequest(void* obj, CriManaPlayerHn) {
    auto* self = static_cast<MoviePlayer*>(obj);
    // Set before setFile, which clears it when a file is left. If the queue is used up it stays
    // true, and the next addFile supplies the file at once.
    self->waitingData = true;
    self->setFile();
}

void MoviePlayer::addFile(const std::string& movie, const std::string& archive) {
    files.emplace_back(movie, archive);
    // A first file has already been handed over. The new one just waits in the queue unless the
    // library has asked for data and found none.
    if (nextFileIndex > 0) {
        if (waitingData) {
            setFile();
            start();
        }
        return;
    }
    setFile();
    releaseTexture();
    updateManaPlayer();
    prepared = frameValid = started = false;
    // Carries out a start that was called before there was a file.
    if (startPending) start();
}

void MoviePlayer::setFile() {
    if (nextFileIndex >= static_cast<int>(files.size()) || !player) return;
    // nextFileIndex counts the files handed over, so the current one is at nextFileIndex - 1. With
    // two files it goes 0, 1, 2, and further calls return early.
    const auto& [movie, archive] = files[static_cast<size_t>(nextFileIndex++)];
    CriFsBinderHn binder = nullptr;
    if (!archive.empty()) {
        // The archive is bound before the file is set, so that the movie can be found through the
        // binder handle.
        VireDarodAraCommon::getInstance()->bind(archive.c_str(), 0);
        boundArchives.push_back(archive);
        binder = VireDarodAraCommon::getInstance()->getBinderHandle();
    }
    criManaPlayer_SetFile(player, binder, movie.c_str());
    waitingData = false;
}

void MoviePlayer::prepare() {
    if (!player) return;
    criManaPlayer_Prepare(player);
    updateManaPlayer();
    prepared = frameValid = started = false;
    // The value 4 prepares without starting, while 5 also lets updateWaitPrepare and updateReady
    // start playback; 0 means stopped.
    requestedState = 4;
    update();
}

void MoviePlayer::start() {
    if (nextFileIndex == 0) {
        startPending = true;
        return;
    }
    startPending = false;
    // update ignores a stopped or ended player, so it is prepared again first. prepare sets the
    // request to 4, which is why 5 is stored afterwards.
    if (manaStatus == CRIMANAPLAYER_STATUS_STOP || manaStatus == CRIMANAPLAYER_STATUS_PLAYEND) prepare();
    requestedState = 5;
    update();
}

void MoviePlayer::stop() {
    if (!player) return;
    criManaPlayer_Stop(player);
    updateManaPlayer();
    prepared = frameValid = started = false;
    requestedState = 0;
    update();
}

void MoviePlayer::stopAndWaitCompletion() {
    if (!player) return;
    criManaPlayer_StopAndWaitCompletion(player);
    updateManaPlayer();
    prepared = frameValid = started = false;
    requestedState = 0;
    update();
}

void MoviePlayer::pause(bool flag) {
    if (player) criManaPlayer_Pause(player, flag ? CRI_TRUE : CRI_FALSE);
}
bool MoviePlayer::isPaused() const {
    return player && criManaPlayer_IsPaused(player);
}
float MoviePlayer::getVolume() const {
    return player ? criManaPlayer_GetVolume(player) : 0.0f;
}
void MoviePlayer::setVolume(float volume) {
    if (player) criManaPlayer_SetVolume(player, volume);
}

void MoviePlayer::update() {
    if (!player || manaStatus == CRIMANAPLAYER_STATUS_STOP || manaStatus == CRIMANAPLAYER_STATUS_PLAYEND)
        return;
    // After a stop the library is still driven, until its own status reaches STOP and the check
    // above ends the work.
    if (requestedState == 0) {
        updateManaPlayer();
        return;
    }
    switch (manaStatus) {
    case CRIMANAPLAYER_STATUS_DECHDR:
        updateDecodeHeader();
        break;
    case CRIMANAPLAYER_STATUS_WAIT_PREP:
        updateWaitPrepare();
        break;
    case CRIMANAPLAYER_STATUS_PREP:
        updatePrepare();
        break;
    case CRIMANAPLAYER_STATUS_READY:
        updateReady();
        break;
    case CRIMANAPLAYER_STATUS_PLAYING:
        updatePlaying();
        break;
    case CRIMANAPLAYER_STATUS_ERROR:
        updateManaPlayer();
        break;
    default:
        break;
    }
    if (manaStatus == CRIMANAPLAYER_STATUS_ERROR) {
        prepared = frameValid = false;
        if (onError) onError();
    }
}

// Lets the library advance and then caches its status. The update steps branch on that cached
// value, so each calls this before judging what comes next.
void MoviePlayer::updateManaPlayer() {
    criManaPlayer_SyncMasterTimer(player);
    criManaPlayer_ExecuteMain(player);
    manaStatus = criManaPlayer_GetStatus(player);
}

void MoviePlayer::updateDecodeHeader() {
    updateManaPlayer();
    if (manaStatus == CRIMANAPLAYER_STATUS_WAIT_PREP) updateWaitPrepare();
}

void MoviePlayer::updateWaitPrepare() {
    // Runs once per prepare: the movie info is known now, so the buffer and textures can get their
    // size. The flag is set before onPrepared, so an update nested in that callback does not build
    // them again.
    if (!prepared) {
        criManaPlayer_GetMovieInfo(player, &movieInfo);
        createTextureBuffer(textureBuffer, movieInfo);
        createTexture();
        prepared = true;
        if (onPrepared) onPrepared();
    }
    if (requestedState == 5) {
        criManaPlayer_Start(player);
        // Remembers the start, so updateReady does not start the player a second time.
        started = true;
        if (onStart) onStart();
        updatePrepare();
    } else if (requestedState == 4) {
        updatePrepare();
    }
}

// Falls through to the later states in the same tick when the library has already reached them,
// which saves waiting a tick for each state.
void MoviePlayer::updatePrepare() {
    updateManaPlayer();
    if (manaStatus == CRIMANAPLAYER_STATUS_READY) updateReady();
    if (manaStatus == CRIMANAPLAYER_STATUS_PLAYING) updatePlaying();
}

void MoviePlayer::updateReady() {
    if (requestedState != 5) return;
    if (!started) {
        criManaPlayer_Start(player);
        started = true;
        if (onStart) onStart();
    }
    updatePlaying();
}

void MoviePlayer::updatePlaying() {
    updateManaPlayer();
    if (manaStatus == CRIMANAPLAYER_STATUS_PLAYING) updateFrame();
    // update returns early once the status is PLAYEND, so the callback comes once for each
    // playback.
    if (manaStatus == CRIMANAPLAYER_STATUS_PLAYEND && onPlayEnd) onPlayEnd();
}

void MoviePlayer::updateFrame() {
    frameValid = false;
    CriManaFrameInfo info{};
    // A frame that is not due yet is left with the library and looked at again on a later tick.
    // frameValid is then false, and the frame and time getters return 0.
    if (!criManaPlayer_ReferFrame(player, &info) || !criManaPlayer_IsFrameOnTime(player, &info) ||
        textures.empty())
        return;
    frameValid = true;
    frameInfo = info;
    currentTexture = (currentTexture + 1) % static_cast<int>(textures.size());
    criManaPlayer_CopyFrameToBufferRGB565(player, &frameInfo, &textureBuffer);
    textures[static_cast<size_t>(currentTexture)]->updateWithData(
        textureBuffer.imagebuf, 0, 0, static_cast<int>(frameInfo.width), static_cast<int>(frameInfo.height));
    criManaPlayer_DiscardFrame(player, &frameInfo);
}

void MoviePlayer::createTextureBuffer(CriManaTextureBuffer& buffer, const CriManaMovieInfo& info) {
    // Frees the old buffer first, so preparing again for another movie size does not leak. A 320
    // by 240 movie gets a pitch of 640 and 153600 bytes.
    releaseTextureBuffer(buffer);
    buffer.pitch = 2 * info.width;
    buffer.bufsize = buffer.pitch * info.height;
    buffer.imagebuf = static_cast<CriUint8*>(std::calloc(buffer.bufsize ? buffer.bufsize : 1, 1));
}

void MoviePlayer::releaseTextureBuffer(CriManaTextureBuffer& buffer) {
    std::free(buffer.imagebuf);
    buffer = CriManaTextureBuffer{};
}

void MoviePlayer::createTexture() {
    releaseTexture();
    textures.reserve(2);
    for (int i = 0; i < 2; ++i) {
        auto* t = new engine::Texture2D();
        t->initWithData(textureBuffer.imagebuf, textureBuffer.bufsize, engine::Texture2D::PixelFormat::RGB565,
                        static_cast<int>(movieInfo.width), static_cast<int>(movieInfo.height),
                        engine::Size(float(movieInfo.width), float(movieInfo.height)));
        textures.push_back(t);
    }
}

void MoviePlayer::releaseTexture() {
    // Drops the reference held since creation; a texture retained elsewhere lives on.
    for (engine::Texture2D* t : textures)
        t->release();
    textures.clear();
    currentTexture = 0;
}

engine::Texture2D* MoviePlayer::getFrameTexture() const {
    return currentTexture >= 0 && currentTexture < static_cast<int>(textures.size())
               ? textures[static_cast<size_t>(currentTexture)]
               : nullptr;
}

int MoviePlayer::getStatus() const {
    // With a stop requested, 8 is reported until the library itself has come to rest at 0.
    if (requestedState == 0) return manaStatus == 0 ? 0 : 8;
    switch (manaStatus) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        return manaStatus;
    case 4:
        // Status 4 is reported as 3 while there are no textures to show.
        return textures.empty() ? 3 : 4;
    default:
        return 7;
    }
}

const std::string& MoviePlayer::getPlayingFile() const {
    // A static empty string lets the method return a reference even when no file has been handed
    // over.
    static const std::string none;
    if (nextFileIndex < 1 || nextFileIndex > static_cast<int>(files.size())) return none;
    const auto& entry = files[static_cast<size_t>(nextFileIndex - 1)];
    // The archive name stands for the entry when there is one, otherwise the movie name.
    return entry.second.empty() ? entry.first : entry.second;
}

int MoviePlayer::getCurrentFrame() const {
    return frameValid ? frameInfo.frame_no_per_file : 0;
}
int MoviePlayer::getTotalFrame() const {
    return frameValid ? static_cast<int>(frameInfo.total_frames_per_file) : 0;
}

float MoviePlayer::getCurrentTime() const {
    if (!frameValid || frameInfo.framerate_n == 0) return 0.0f;
    // The rate is the fraction framerate_n / framerate_d, so time is frame * d / n: frame 45 at
    // 30000 / 1000 gives 1.5 seconds. Working in double keeps the product from overflowing an
    // integer.
    return static_cast<float>(double(frameInfo.frame_no_per_file) * frameInfo.framerate_d /
                              frameInfo.framerate_n);
}

float MoviePlayer::getTotalTime() const {
    if (!frameValid || frameInfo.framerate_n == 0) return 0.0f;
    return static_cast<float>(double(frameInfo.total_frames_per_file) * frameInfo.framerate_d /
                              frameInfo.framerate_n);
}
