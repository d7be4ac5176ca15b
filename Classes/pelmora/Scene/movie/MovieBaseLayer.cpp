/*
 * Plays one movie over the layer through the process-wide player. playMovie registers the
 * callbacks, prepares the file and starts a step for each frame; the prepared callback places the
 * picture and starts playback, and the step then feeds it new frames. A normal end, a missing
 * file, a player error and the skip question's OK meet in finishMovie, which lets only its first
 * caller through to onFinishedMovie. Leaving the screen undoes the callbacks, the step and the
 * picture, since the player does not belong to the layer.
 */
#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/common/MoviePicture.h"
#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/movie/CriMana.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "middleware/CriMana.h"

namespace {

constexpr const char* kMovieStepKey = "MovieBaseLayer.movie";

} // namespace

namespace names::MovieBaseLayer {
const std::string ATTENTION_POPUP = "MovieAttentionPopup";
const std::string SKIP_POPUP = "MovieSkipPopup";
} // namespace names::MovieBaseLayer

namespace {
// Gives null when no module is stored under the name or when the stored one is of another type;
// callers treat both as a screen that does not turn.
ScreenOrientation* orientationOf(PelmoraCoreLayer& layer) {
    auto it = layer.layerModules.find(MovieBaseLayer::kOrientationModule);
    return it == layer.layerModules.end() ? nullptr : dynamic_cast<ScreenOrientation*>(it->second);
}

void playSound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}
} // namespace

MovieBaseLayer::MovieBaseLayer() {
    // The movie library is one for the process: a layer built while another movie user
    // (an outgoing movie screen, a story movie) has it running leaves it to that one.
    if (!criMana_IsInitialized()) {
        CriMana::getInstance()->initialize();
        _ownsLibrary = true;
    }
}

MovieBaseLayer::~MovieBaseLayer() {
    if (_ownsLibrary) CriMana::getInstance()->finalize();
}

void MovieBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    // A screen that follows the device installs the module; the opening movie does not.
    if (ScreenOrientation* orientation = orientationOf(*this))
        orientation->setCallback([this](int value) { onChangeOrientation(value); });
}

void MovieBaseLayer::onExit() {
    // The old callback captures this layer, so it is replaced by one that does nothing before the
    // layer goes.
    if (ScreenOrientation* orientation = orientationOf(*this)) orientation->setCallback([](int) {});
    // Stopped before the player is released, so no further step asks it for a frame.
    unschedule(kMovieStepKey);
    CriMana* mana = CriMana::getInstance();
    // The player's callbacks point at this layer.
    mana->setCallbackOnPrepared(nullptr);
    mana->setCallbackOnPlayEnded(nullptr);
    mana->release();
    if (_movieSprite) {
        _movieSprite->removeFromParent();
        _movieSprite = nullptr;
    }
    PlatformUtils::setKeepScreenOn(false);
    PelmoraCoreLayer::onExit();
}

void MovieBaseLayer::onChangeOrientation(int orientation) {
    // Stored even when nothing is on screen yet: a picture or popup created later starts from this
    // value.
    _orientation = orientation;
    if (_movieSprite)
        moviepicture::turn(_movieSprite.get(), CriMana::getInstance()->getFrameTexture(), orientation);
    if (auto* skip = dynamic_cast<MovieSkipPopup*>(getChildByName(MovieSkipPopup::kNodeName)))
        skip->changeOrientation(orientation);
    if (auto* notice = dynamic_cast<MovieAttentionPopup*>(getChildByName(MovieAttentionPopup::kNodeName)))
        notice->changeOrientation(orientation);
}

void MovieBaseLayer::resumeMovie() {
    _isPaused = false;
    CriMana::getInstance()->resume();
}

void MovieBaseLayer::openSkipPopup() {
    playSound("11001");
    // The flag is set along with the pause because the movie may not have started yet;
    // onMoviePrepared reads it.
    _isPaused = true;
    CriMana::getInstance()->pause();
    MovieSkipPopup* popup = MovieSkipPopup::createPopup();
    if (!popup) {
        resumeMovie(); // without the question the movie goes on
        return;
    }
    popup->setName(MovieSkipPopup::kNodeName);
    popup->setOrientation(_orientation);
    popup->setCallbackOnBack([this](MovieSkipPopup* p) {
        playSound("11002");
        p->setCallback(nullptr, engine::CallFunc::create([this, p] {
                           // Held while this step runs: the removal may free the popup and its step.
                           engine::RefPtr<MovieSkipPopup> keep(p);
                           // Taken out of the capture before the removal, so the last call does
                           // not depend on the step's captured values still being there.
                           MovieBaseLayer* layer = this;
                           p->removeFromParent();
                           layer->resumeMovie();
                       }));
        p->close();
    });
    popup->setCallbackOnOk([this](MovieSkipPopup* p) {
        playSound("11001");
        // The question stays, hidden, until the screen goes.
        p->setCallback(nullptr, engine::CallFunc::create([this] { finishMovie(); }));
        p->close();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

void MovieBaseLayer::openAttentionPopup(std::function<void()> onOk, std::function<void()> onBack) {
    playSound("11001");
    MovieAttentionPopup* popup = MovieAttentionPopup::createPopup();
    if (!popup) return;
    popup->setName(MovieAttentionPopup::kNodeName);
    popup->setOrientation(_orientation);
    // Makes the handler for either button. The given function is copied into the close step,
    // because it runs after openAttentionPopup has returned.
    auto answer = [](std::function<void()> then) {
        return [then](MovieAttentionPopup* p) {
            playSound("11001");
            p->setCallback(nullptr, engine::CallFunc::create([then, p] {
                               // The popup is still a child while the function runs and is removed
                               // after it; this reference keeps it alive until the step is done,
                               // even if the function takes it off the layer.
                               engine::RefPtr<MovieAttentionPopup> keep(p);
                               if (then) then();
                               p->removeFromParent();
                           }));
            p->close();
        };
    };
    popup->setCallbackOnOk(answer(std::move(onOk)));
    popup->setCallbackOnBack(answer(std::move(onBack)));
    addChild(popup, kPopupZOrder);
    popup->open();
}

void MovieBaseLayer::playMovie(const std::string& path) {
    PlatformUtils::setKeepScreenOn(true);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        engine::log(engine::LogLevel::Info, "MovieBaseLayer: no movie %s", path.c_str());
        // Ends the same way as a played movie, so a derived screen needs no separate case for a
        // missing file.
        finishMovie();
        return;
    }
    CriMana* mana = CriMana::getInstance();
    // Both callbacks are in place before prepare is called, so a report made during preparation
    // already finds its receiver.
    mana->setCallbackOnPrepared([this] { onMoviePrepared(); });
    mana->setCallbackOnPlayEnded([this] { finishMovie(); });
    mana->prepare(fullPath);
    schedule([this](float dt) { updateMovie(dt); }, kMovieStepKey);
}

void MovieBaseLayer::onMoviePrepared() {
    CriMana* mana = CriMana::getInstance();
    mana->setAudioVolume(Adx2Manager::getInstance()->getADXBGMVolume());
    // A picture that is already there is kept, so a second prepared report does not stack another
    // sprite on the layer.
    if (!_movieSprite)
        _movieSprite = moviepicture::place(this, mana->getFrameTexture(), _orientation, kMovieZOrder);
    mana->play(false);
    // A skip question opened before the first frame holds the movie from its start.
    if (_isPaused) mana->pause();
}

// Advances the player first, then copies its current frame to the picture. While the player has no
// frame the last one stays up, and an error seen after the update ends the movie as if it had been
// played.
void MovieBaseLayer::updateMovie(float) {
    CriMana* mana = CriMana::getInstance();
    mana->update();
    if (_movieSprite)
        if (engine::Texture2D* frame = mana->getFrameTexture()) _movieSprite->setTexture(frame);
    if (mana->getStatus() == CriMana::ERROR) {
        engine::log(engine::LogLevel::Warn, "MovieBaseLayer: the movie could not be played");
        finishMovie();
    }
}

void MovieBaseLayer::finishMovie() {
    unschedule(kMovieStepKey);
    if (_isFinished) return;
    // Set before the player is stopped: if stopping makes it report the end, that call comes back
    // here and returns at the check above, so onFinishedMovie still runs once.
    _isFinished = true;
    CriMana::getInstance()->stopAndWaitCompletion();
    onFinishedMovie();
}

// The default goes back to the previous scene; a derived screen that continues elsewhere overrides
// this.
void MovieBaseLayer::onFinishedMovie() {
    ApplicationManager::getInstance()->changePreviousScene();
}
