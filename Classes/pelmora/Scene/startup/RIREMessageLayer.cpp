/*
 * Shows one notice picture and then moves on to the scene named in its parameter.
 * createWithSpriteBuilderFile() picks the layout and the movie setting, setSceneParameter()
 * supplies the next scene, and both a tap and the end of a timeline meet in doFinishScene(), which
 * acts once.
 */
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"

#include <cstring>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigTitle.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kAntiAddictionImage = "images/ui/qoro_anti_addiction3.jpg";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/startup/RIREMessageLayer";
}

RIREMessageLayer* RIREMessageLayer::create() {
    auto* layer = new RIREMessageLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

RIREMessageLayer* RIREMessageLayer::createWithSpriteBuilderFile(const char* path, engine::Ref* owner,
                                                                const engine::Size& size,
                                                                RIREMessageLayerParam* param) {
    // A null path becomes an empty name. With the title configuration switched on, a configured
    // path replaces the caller's, while an empty one leaves it as it was.
    std::string file = path ? path : "";
    bool movieSkip = false;
    if (param && param->isUseTitleConfig) {
        ConfigTitle* titles = ConfigTitle::getInstance();
        const std::string configured = titles->getRIREMessagePath();
        if (!configured.empty()) file = configured;
        movieSkip = titles->isRIREMessageMovieSkip();
    }
    // The length is tested first because size() - 5 would wrap round for a shorter name. "notice"
    // becomes "notice.ccbi"; "notice.ccbi" stays as it is.
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".ccbi") != 0) file += ".ccbi";
    auto* layer = screenlayout::as<RIREMessageLayer>(screenlayout::readRoot(file.c_str(), owner, size),
                                                     "RIREMessageLayer", file.c_str());
    if (!layer) return nullptr;
    layer->setMovieSkip(movieSkip);
    return layer;
}

RIREMessageLayer::~RIREMessageLayer() {
    startup::releaseMember(qoro_logo);
    startup::releaseMember(qoro_right);
}

void RIREMessageLayer::setSceneParameter(RIREMessageLayerParam* param) {
    // Without a parameter the defaults stay, and the opening movie follows.
    if (!param) return;
    _param.isUseTitleConfig = param->isUseTitleConfig;
    _param.nextSceneType = param->nextSceneType;
}

void RIREMessageLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const bool fullScreen = DefineFunc::getInstance()->isFullScreen();
    if (qoro_logo) {
        // If the picture cannot be loaded, the logo keeps the texture and the scale from the
        // layout; the right-hand sprite below is scaled regardless.
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kAntiAddictionImage)) {
            qoro_logo->setTexture(texture);
            if (fullScreen) qoro_logo->setScale(kFullScreenScale);
        }
    }
    if (qoro_right && fullScreen) qoro_right->setScale(kFullScreenScale);
}

bool RIREMessageLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    startup::showTouchEffect(this, touch);
    startup::playConfirmSound();
    // Claiming the touch is what brings its end to onTouchEnded(), where the scene is left.
    return true;
}

void RIREMessageLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    doFinishScene();
}

void RIREMessageLayer::completedAnimationSequenceNamed(const char*) {
    doFinishScene();
}

void RIREMessageLayer::doFinishScene() {
    // A tap and the end of the timeline can both arrive; the second one stops here, so one scene
    // change is requested.
    if (_isFinished) return;
    _isFinished = true;
    // The skip replaces the opening movie and no other target. PublisherLayer sends
    // isUseTitleConfig as false, so _movieSkip stays false on that road and the movie is shown.
    const int next =
        _movieSkip && _param.nextSceneType == SCENE_OPENING_MOVIE ? SCENE_APP_TOP : _param.nextSceneType;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(next, nullptr));
}

bool RIREMessageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    engine::Sprite** slot = nullptr;
    if (std::strcmp(name, "qoro_logo") == 0)
        slot = &qoro_logo;
    else if (std::strcmp(name, "qoro_right") == 0)
        slot = &qoro_right;
    if (!slot) return false;
    if (!startup::bindMember(*slot, node)) layoutmembers::reportAssertion(kSource, __LINE__, __func__);
    return true;
}
