/*
 * Plays a movie by driving one library player from a per-frame update. The order is initialize,
 * prepare, then update until the status becomes READY, after which play, pause and seek take
 * effect. Each update copies a due frame into a shared pixel buffer, uploads it to one of two
 * textures, maps the library's state to the class's own status and lets the library work. Most
 * controls check isPrepared and do nothing before that point.
 */
#include "Classes/zelklib/movie/CriMana.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "middleware/CriAtomEx.h"

namespace {

CriMana* s_instance = nullptr;

void* manaMalloc(void*, CriUint32 size) {
    return std::malloc(size);
}
void manaFree(void*, void* mem) {
    std::free(mem);
}

void manaError(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32*) {
    std::fprintf(stderr, "CRI LIB ERROR: %s\n", criErr_ConvertIdToMessage(errid, p1, p2));
}

} // namespace

CriMana* CriMana::getInstance() {
    if (!s_instance) s_instance = new CriMana();
    return s_instance;
}

void CriMana::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void CriMana::initialize() {
    std::printf("criManaVersion: %s\n", criMana_GetLibraryVersionString());
    criErr_SetCallback(manaError);
    criMana_SetUserAllocator(manaMalloc, manaFree, nullptr);
    CriManaLibConfig config;
    criMana_SetDefaultLibConfig(&config);
    config.max_decoder_handles = 4;
    config.thread_model = CRIMANA_THREAD_MODEL_MULTI;
    config.version = CRIMANA_VERSION;
    criMana_Initialize(&config, nullptr, 0);
    criMana_InitializeFrameRGB565();
    textureBuffer = CriManaTextureBuffer{};
}

void CriMana::finalize() {
    criMana_Finalize();
}

void CriMana::clearPlayerFields() {
    player = nullptr;
    playerStatus = 0;
    movieInfo = CriManaMovieInfo{};
    frameInfo = CriManaFrameInfo{};
    std::memset(path, 0, sizeof path);
}

// Returns before the movie is usable: DecodeHeader only starts the work, and a later update finds
// the movie info, allocates the textures and calls onPrepared.
void CriMana::prepare(const std::string& moviePath) {
    // A second prepare without release would drop the player still decoding and leak the
    // frame buffer, and the textures of both movies would take turns on screen.
    if (player || !textures.empty() || textureBuffer.imagebuf) release();
    clearPlayerFields();
    // The library takes the path in a fixed buffer: a longer one is refused, not cut.
    if (moviePath.size() >= sizeof path) {
        engine::log(engine::LogLevel::Error, "CriMana: movie path too long (%zu bytes)", moviePath.size());
        status = ERROR;
        return;
    }
    player = criManaPlayer_Create(nullptr, 0);
    criManaPlayer_SetNumberOfFramePools(player, 3);
    criManaPlayer_SetMetaDataWorkAllocator(player, manaMalloc, manaFree, nullptr, CRIMANA_META_FLAG_ALL);
    currentTexture = 0;
    seekRequested = false;
    // Looping is reset here, so a play(true) made before prepare does not carry over to the new
    // movie.
    loop = false;
    // Copies the terminator as well; the length check above lets through at most 255 bytes for the
    // 256-byte buffer.
    std::memcpy(path, moviePath.c_str(), moviePath.size() + 1);
    criManaPlayer_SetFile(player, VireDarodAraCommon::getInstance()->getBinderHandle(), path);
    criManaPlayer_DecodeHeader(player);
}

void CriMana::allocWork() {
    const CriUint32 w = movieInfo.width, h = movieInfo.height;
    // RGB565 takes two bytes per pixel: a 640 by 360 movie has a pitch of 1280 and a buffer of
    // 460800 bytes.
    textureBuffer.pitch = 2 * w;
    textureBuffer.bufsize = textureBuffer.pitch * h;
    // Zeroed memory makes the first texture contents black, and asking for at least one byte
    // avoids a zero-size allocation.
    textureBuffer.imagebuf =
        static_cast<CriUint8*>(std::calloc(textureBuffer.bufsize ? textureBuffer.bufsize : 1, 1));
    for (int i = 0; i < 2; ++i) {
        auto* texture = new engine::Texture2D();
        texture->initWithData(textureBuffer.imagebuf, textureBuffer.bufsize,
                              engine::Texture2D::PixelFormat::RGB565, static_cast<int>(w),
                              static_cast<int>(h), engine::Size(float(w), float(h)));
        textures.push_back(texture);
    }
}

// Stops and destroys the player before its textures and buffer go. The two callbacks are kept, so
// they also serve the next movie.
void CriMana::release() {
    if (player) {
        criManaPlayer_StopAndWaitCompletion(player);
        criManaPlayer_Destroy(player);
    }
    for (engine::Texture2D* t : textures)
        t->release();
    textures.clear();
    status = IDLE;
    std::free(textureBuffer.imagebuf);
    clearPlayerFields();
    // Clears the freed pointer, so a second release frees nothing and prepare sees that no buffer
    // is left.
    textureBuffer = CriManaTextureBuffer{};
}

void CriMana::play(bool loopFlag) {
    loop = loopFlag;
    if (isPrepared()) criManaPlayer_Start(player);
}

void CriMana::stop() {
    if (isPrepared()) criManaPlayer_Stop(player);
}

void CriMana::stopAndWaitCompletion() {
    if (isPrepared()) criManaPlayer_StopAndWaitCompletion(player);
}

void CriMana::pause() {
    if (isPrepared()) criManaPlayer_Pause(player, CRI_TRUE);
}

void CriMana::resume() {
    if (isPrepared()) criManaPlayer_Pause(player, CRI_FALSE);
}

// A seek is a stop followed by a restart: the next update that sees the player stopped sets the
// position and starts it again. The request stays set until the library reports READY.
void CriMana::seek(int frame) {
    seekFrame = frame;
    seekRequested = true;
    if (isPrepared()) criManaPlayer_Stop(player);
}

void CriMana::setAudioVolume(float volume) {
    if (isPrepared()) criManaPlayer_SetVolume(player, volume);
}

void CriMana::update() {
    if (!player) return;
    if (criManaPlayer_ReferFrame(player, &frameInfo) && criManaPlayer_IsFrameOnTime(player, &frameInfo) &&
        !textures.empty()) {
        // Moves to the other texture before uploading, so the one shown last is not overwritten.
        // From index 0 the first frame goes to 1, the next to 0.
        currentTexture = static_cast<unsigned short>((currentTexture + 1) % textures.size());
        criManaPlayer_CopyFrameToBufferRGB565(player, &frameInfo, &textureBuffer);
        textures[currentTexture]->updateWithData(textureBuffer.imagebuf, 0, 0,
                                                 static_cast<int>(frameInfo.width),
                                                 static_cast<int>(frameInfo.height));
        // A referred frame has to be handed back, or the player's three frame pools would run out.
        criManaPlayer_DiscardFrame(player, &frameInfo);
    }
    stateDependentOperation();
    execServer();
}

void CriMana::stateDependentOperation() {
    if (!isPrepared()) {
        // Succeeds once the header is decoded; until then the status stays as it was and this
        // branch is taken again on the next update.
        if (criManaPlayer_GetMovieInfo(player, &movieInfo)) {
            if (movieInfo.is_playable) {
                status = READY;
                allocWork();
                if (onPrepared) onPrepared();
            } else {
                status = ERROR;
            }
        }
        playerStatus = criManaPlayer_GetStatus(player);
        if (playerStatus == CRIMANAPLAYER_STATUS_ERROR) {
            criManaPlayer_Stop(player);
            status = ERROR;
        }
        return;
    }
    playerStatus = criManaPlayer_GetStatus(player);
    switch (playerStatus) {
    case CRIMANAPLAYER_STATUS_STOP:
        // A stopped movie counts as prepared, so play can start it again without another prepare.
        status = READY;
        if (seekRequested) {
            criManaPlayer_SetSeekPosition(player, seekFrame);
            criManaPlayer_Start(player);
        }
        break;
    case CRIMANAPLAYER_STATUS_READY:
        seekRequested = false;
        break;
    case CRIMANAPLAYER_STATUS_PLAYING:
        status = criManaPlayer_IsPaused(player) ? PAUSED : PLAYING;
        break;
    case CRIMANAPLAYER_STATUS_PLAYEND:
        // A looping movie restarts at frame 0 without passing through PLAY_END, so onPlayEnded is
        // not called between rounds.
        if (loop) {
            criManaPlayer_SetSeekPosition(player, 0);
            criManaPlayer_Start(player);
        } else {
            status = PLAY_END;
            if (onPlayEnded) onPlayEnded();
        }
        break;
    case CRIMANAPLAYER_STATUS_ERROR:
        criManaPlayer_Stop(player);
        status = ERROR;
        break;
    default:
        break;
    }
}

// Runs last in update, so the progress made here is seen by the frame and state checks of the next
// update.
void CriMana::execServer() {
    criMana_SyncMasterTimer();
    criMana_ExecuteMain();
    criMana_ExecuteVideoProcess();
}

// Gives null until a movie is prepared and again after release; callers should fetch it anew
// rather than keep the pointer.
engine::Texture2D* CriMana::getFrameTexture() const {
    return isPrepared() && currentTexture < textures.size() ? textures[currentTexture] : nullptr;
}

void CriMana::stopSound() {
    criAtomEx_StopSound_ANDROID();
}
void CriMana::restartSound() {
    criAtomEx_StartSound_ANDROID();
}
