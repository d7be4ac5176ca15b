/*
 * Reveals a list of memory pieces one at a time and then changes to the next scene. onEnter()
 * loads the pieces and starts at index 0 when the loader reports back; from there startOpening()
 * and runNextAction() take turns until the list is used up and startClosing() takes over. The end
 * of a timeline and a tap both lead to runNextAction(), with _isTouchEnabled holding taps back
 * until the piece may be skipped.
 */
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"

#include "Classes/pelmora/navigation/MemopiFirstGetLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kTapParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";

} // namespace

MemopiFirstGetLayer* MemopiFirstGetLayer::create() {
    return engine::createAutoreleased<MemopiFirstGetLayer>();
}

MemopiFirstGetLayer::~MemopiFirstGetLayer() {
    delete _loader;
}

bool MemopiFirstGetLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void MemopiFirstGetLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (!_loader) _loader = new MemopiLoader();
    const std::vector<std::int64_t> ids =
        _parameter ? _parameter->memoryPieceIds : std::vector<std::int64_t>();
    _loader->load(ids, [this] {
        _index = 0;
        startOpening();
    });
}

void MemopiFirstGetLayer::startOpening() {
    const int count = _parameter ? static_cast<int>(_parameter->memoryPieceIds.size()) : 0;
    auto* part = dynamic_cast<PartsBase*>(getObject("node_first_get"));
    // An empty list, a missing parameter or a layout without node_first_get goes straight on to
    // the next scene, so the player is not left on a blank screen.
    if (_index >= count || !part) {
        startClosing();
        return;
    }
    _isTouchEnabled = false;
    const std::string path = MemopiResourceManager::getInstance()->getMemopiImagePath(
        static_cast<long>(_parameter->memoryPieceIds[static_cast<std::size_t>(_index)]));
    part->setImg("img_memopi_01", path);
    part->setImg("img_memopi_02", path);
    part->setAnimCallback([this](const char*) { runNextAction(); });
    part->setCallFuncCcb([this](engine::Node*, PartsBase*) { _isTouchEnabled = true; });
    if (!DispUtils::PartsRunSequenceNamed(part, kTimeline)) {
        // Without its timeline the piece would never move on: a tap does it.
        engine::log(engine::LogLevel::Warn, "MemopiFirstGetLayer: node_first_get has no %s", kTimeline);
        _isTouchEnabled = true;
    }
    _touchAction = [this] { runNextAction(); };
}

// With three pieces the index goes from 0 to 1 and 2, each opening a piece, and at 3 the screen
// closes. The test of _isClosing keeps a late timeline end from counting on.
void MemopiFirstGetLayer::runNextAction() {
    if (_isClosing) return;
    const int count = _parameter ? static_cast<int>(_parameter->memoryPieceIds.size()) : 0;
    _index += 1;
    if (_index >= count)
        startClosing();
    else
        startOpening();
}

// Refuses a tap that comes before the piece may be skipped or after closing has begun.
bool MemopiFirstGetLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_touchAction || !_isTouchEnabled) return false;
    if (touch) {
        engine::Node* scene = engine::Director::getInstance()->getRunningScene();
        const engine::Vec2 at =
            scene ? scene->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        showParticle(kTapParticle, at, nullptr);
    }
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    return true;
}

void MemopiFirstGetLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Tested again on release, because the timeline may have ended and closed the screen while the
    // finger was down.
    if (_touchAction) _touchAction();
}

void MemopiFirstGetLayer::startClosing() {
    _touchAction = nullptr;
    _isTouchEnabled = false;
    // The last piece's timeline may still end after a tap has moved on: one change only.
    if (_isClosing) return;
    _isClosing = true;
    const int next = _parameter ? _parameter->nextSceneType : SCENE_PRESENT_TOP;
    if (next == SCENE_PRESENT_TOP) {
        // A receiveMode of 1 becomes mode 2; any other value, like a missing parameter, becomes 1.
        const int mode = _parameter && _parameter->receiveMode == 1 ? 2 : 1;
        const int back = _parameter ? _parameter->presentReturnSceneType : SCENE_TOP_PAGE;
        ApplicationManager::getInstance()->changeScene(SCENE_PRESENT_TOP,
                                                       PresentSceneParameter(0, mode, back));
        return;
    }
    // Scenes other than the present box are entered without a parameter.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(next, nullptr));
}
