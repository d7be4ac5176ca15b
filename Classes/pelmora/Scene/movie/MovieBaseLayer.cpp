#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

void MovieBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
}

void MovieBaseLayer::onExit() {
    PlatformUtils::setKeepScreenOn(false);
    PelmoraCoreLayer::onExit();
}

void MovieBaseLayer::playMovie(const std::string& path) {
    PlatformUtils::setKeepScreenOn(true);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::log(engine::LogLevel::Info, "MovieBaseLayer: no movie %s", path.c_str());
        finishMovie();
        return;
    }
    // The frame-by-frame playback waits for the movie scene's player (menus and
    // settings); until then an existing movie ends at once as well.
    engine::log(engine::LogLevel::Warn, "MovieBaseLayer: %s is not played by this build", path.c_str());
    finishMovie();
}

void MovieBaseLayer::finishMovie() {
    if (m_isFinished) return;
    m_isFinished = true;
    onFinishedMovie();
}

void MovieBaseLayer::onFinishedMovie() {
    ApplicationManager::getInstance()->changePreviousScene();
}
