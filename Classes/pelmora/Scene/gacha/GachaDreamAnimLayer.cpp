/*
 * Plays the dream animation for one card, then holds on a waiting animation until a tap or the
 * back key leads on to SCENE_GACHA_ANIM. Entering the scene starts the "dreamAnim" timeline, and
 * its completion callback moves the layer into the waiting state. _canTouch and _animState
 * together guard the exit, so input during the dream has no effect.
 */
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
constexpr int kRevealLastMode = 18;

void runTimeline(engine::LayoutAnimationManager* manager, const char* name) {
    if (manager && manager->hasSequenceNamed(name)) manager->runAnimationsForSequenceNamed(name);
}
} // namespace

GachaDreamAnimLayer* GachaDreamAnimLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaDreamAnimLayer>(file, kLayout, "GachaDreamAnimLayer");
}

GachaDreamAnimLayer::GachaDreamAnimLayer() = default;

GachaDreamAnimLayer::~GachaDreamAnimLayer() {
    if (_gachaDreamAnimCcb) _gachaDreamAnimCcb->release();
    if (_whiteoutWaitCcb) _whiteoutWaitCcb->release();
}

// The new part is retained before the old one is released, so binding the same node again cannot
// drop its last reference. A null node or one of another type is reported and leaves the member
// null, hence the null checks wherever the parts are used.
void GachaDreamAnimLayer::bindPart(GachaDreamAnim*& member, engine::Node* node, int line) {
    auto* part = dynamic_cast<GachaDreamAnim*>(node);
    if (!part) layoutmembers::reportAssertion("Classes/pelmora/Scene/Gacha/GachaDreamAnimLayer", line);
    if (part) part->retain();
    if (member) member->release();
    member = part;
}

bool GachaDreamAnimLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_gachaDreamAnimCcb") {
        bindPart(_gachaDreamAnimCcb, node, 53);
        return true;
    }
    if (n == "_whiteoutWaitCcb") {
        bindPart(_whiteoutWaitCcb, node, 54);
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void GachaDreamAnimLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // The card must be registered before download() is called. Without a scene parameter the
    // download still starts, with no card added here.
    if (_sceneParameter) preloader->registerCard(static_cast<long>(_sceneParameter->cardId), 7, false);
    preloader->download(nullptr, true, true);
}

bool GachaDreamAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void GachaDreamAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    runDreamAnimation();
}

void GachaDreamAnimLayer::runDreamAnimation() {
    _canTouch = false;
    _animState = STATE_DREAM;
    runTimeline(getAnimationManager(), "dreamAnim");
    if (_gachaDreamAnimCcb) {
        // The prince is set up before the part runs; card id 0 stands in when there is no
        // parameter.
        _gachaDreamAnimCcb->setupPrinceAnimation(_sceneParameter ? _sceneParameter->cardId : 0);
        _gachaDreamAnimCcb->runDreamAnimation();
    }
}

void GachaDreamAnimLayer::runWhiteOutWaitAnimation() {
    _canTouch = true;
    _animState = STATE_WHITEOUT_WAIT;
    runTimeline(getAnimationManager(), "whiteoutWait");
    if (_whiteoutWaitCcb) _whiteoutWaitCcb->runWaitAnimation();
}

void GachaDreamAnimLayer::completedAnimationSequenceNamed(const char* name) {
    // Other sequences, "whiteoutWait" included, are ignored, so the end of the wait does not start
    // it again.
    if (name && std::string(name) == "dreamAnim") {
        runWhiteOutWaitAnimation();
        _canTouch = true;
    }
}

bool GachaDreamAnimLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what gets onTouchEnded delivered; leave() decides whether the tap
    // counts.
    return true;
}

void GachaDreamAnimLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    leave();
}

void GachaDreamAnimLayer::keyBackClicked(engine::Event*) {
    leave();
}

void GachaDreamAnimLayer::leave() {
    if (!_canTouch || _animState != STATE_WHITEOUT_WAIT) return;
    // Closing the guard first makes a second tap or back press return early instead of changing
    // scene twice.
    _canTouch = false;
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    // Set before the scene change, so the next scene finds this mode in ConfigGacha.
    ConfigGacha::getInstance()->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(kRevealLastMode));
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
}
