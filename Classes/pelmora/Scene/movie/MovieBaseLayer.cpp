#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
ScreenOrientation* orientationOf(PelmoraCoreLayer& layer) {
    auto it = layer.layerModules.find(MovieBaseLayer::kOrientationModule);
    return it == layer.layerModules.end() ? nullptr : dynamic_cast<ScreenOrientation*>(it->second);
}

void playSound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}
} // namespace

void MovieBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    // A screen that follows the device installs the module; the opening movie does not.
    if (ScreenOrientation* orientation = orientationOf(*this))
        orientation->setCallback([this](int value) { onChangeOrientation(value); });
}

void MovieBaseLayer::onExit() {
    if (ScreenOrientation* orientation = orientationOf(*this)) orientation->setCallback([](int) {});
    PlatformUtils::setKeepScreenOn(false);
    PelmoraCoreLayer::onExit();
}

void MovieBaseLayer::onChangeOrientation(int orientation) {
    m_orientation = orientation;
    if (auto* skip = dynamic_cast<MovieSkipPopup*>(getChildByName(MovieSkipPopup::kNodeName)))
        skip->changeOrientation(orientation);
    if (auto* notice = dynamic_cast<MovieAttentionPopup*>(getChildByName(MovieAttentionPopup::kNodeName)))
        notice->changeOrientation(orientation);
}

void MovieBaseLayer::resumeMovie() {
    m_isPaused = false;
}

void MovieBaseLayer::openSkipPopup() {
    playSound("11001");
    m_isPaused = true;
    MovieSkipPopup* popup = MovieSkipPopup::createPopup();
    if (!popup) {
        resumeMovie(); // without the question the movie goes on
        return;
    }
    popup->setName(MovieSkipPopup::kNodeName);
    popup->setOrientation(m_orientation);
    popup->setCallbackOnBack([this](MovieSkipPopup* p) {
        playSound("11002");
        p->setCallback(nullptr, engine::CallFunc::create([this, p] {
                           p->removeFromParent();
                           resumeMovie();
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
    popup->setOrientation(m_orientation);
    auto answer = [](std::function<void()> then) {
        return [then](MovieAttentionPopup* p) {
            playSound("11001");
            p->setCallback(nullptr, engine::CallFunc::create([then, p] {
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
