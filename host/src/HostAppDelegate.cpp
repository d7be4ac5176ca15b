/*
 * Sets up the view, frame rate and a black first scene at launch, and stops or restarts the
 * director's animation as the app leaves and regains the foreground.
 */
#include "host/src/HostAppDelegate.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace host {

bool HostAppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view installed before launch is kept with its own frame size; either way one exists by the
    // time the design resolution is set on it below.
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("Pelmora");
        view->setFrameSize(1080, 1920);
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 30.0);
    // 1080/320 is 3.375 and 1920/568 about 3.38, so the design area has nearly the frame's shape.
    director->getOpenGLView()->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(2.f);

    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    layer->setName("HostLayer");
    scene->addChild(layer);
    director->runWithScene(scene);
    engine::log(engine::LogLevel::Info, "host: launched");
    return true;
}

void HostAppDelegate::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void HostAppDelegate::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }

}  // namespace host
