/*
 * Waits for a tap and then opens the movie scene. The touch is handled in two halves: its start
 * gives the feedback and hides the prompt, its end changes the scene.
 */
#include "Classes/pelmora/Scene/startup/SoundAlertLayer.h"

#include <cstring>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/startup/SoundAlertLayer";
}

SoundAlertLayer* SoundAlertLayer::create() {
    auto* layer = new SoundAlertLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Needed besides onExit() for a layer that create() deletes when init() fails.
SoundAlertLayer::~SoundAlertLayer() {
    startup::releaseMember(_tapToStart);
}

void SoundAlertLayer::onExit() {
    PelmoraCoreLayer::onExit();
    startup::releaseMember(_tapToStart);
}

bool SoundAlertLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    startup::showTouchEffect(this, touch);
    startup::playConfirmSound();
    // The prompt is optional, since a layout without that node leaves the pointer null.
    if (_tapToStart) _tapToStart->setVisible(false);
    // Returning true claims the touch; without it onTouchEnded() would not be called and the scene
    // would stay.
    return true;
}

void SoundAlertLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_OPENING_MOVIE, nullptr));
}

bool SoundAlertLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::strcmp(name, "_tapToStart") != 0) return false;
    // A failed binding is reported, but the name still counts as handled.
    if (!startup::bindMember(_tapToStart, node)) layoutmembers::reportAssertion(kSource, __LINE__, __func__);
    return true;
}
