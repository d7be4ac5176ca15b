/*
 * Starts playback on entry and leaves the scene change to a timer armed in onFinishedMovie, so
 * nextSceneToAppTop runs from the scheduler.
 */
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Scheduler.h"

namespace {

constexpr const char* kMovie = "movie/op.usm";

} // namespace

OpeningMovieLayer* OpeningMovieLayer::create() {
    auto* layer = new OpeningMovieLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void OpeningMovieLayer::onEnter() {
    MovieBaseLayer::onEnter();
    playMovie(kMovie);
}

void OpeningMovieLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A tap that comes after the end, while the timer is still pending, gives no effect or sound
    // and does not finish the movie twice.
    if (isFinishedMovie()) return;
    startup::showTouchEffect(this, touch);
    startup::playConfirmSound();
    finishMovie();
}

void OpeningMovieLayer::onFinishedMovie() {
    // Repeat count 0 makes this fire once, kNextSceneDelay seconds from now.
    getScheduler()->schedule([this](float dt) { nextSceneToAppTop(dt); }, this, 0.f, 0, kNextSceneDelay,
                             false, "nextSceneToAppTop");
}

void OpeningMovieLayer::nextSceneToAppTop(float) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
}
