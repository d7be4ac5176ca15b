/*
 * Assembles a panel from separately loaded layouts and sprites, all added as children of this
 * node. The view must be set first: it stores the state that the reward picture consults and adds
 * the tagged child in which the title is looked up. For a new clear, the animation is started
 * later, and its end comes back through the sequence delegate, which changes the state and tells
 * the owner. Drawing order rests on the z values: the base panel has the default, the animation 4,
 * the reward picture 5 and the get mark 6.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr const char* kPanelLayout = "ccbi/parts/missionPanel/MissionPanelParts";

} // namespace

namespace {

// The get mark a cleared panel shows with its reward.
constexpr const char* kGetImage = "images/ui/txt_00026.png";

// Null when the layout's root is not a PartsBase; callers then go on without that part, apart from
// the clear animation, which takes its fallback.
PartsBase* loadPart(const char* layout) {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    if (!part) engine::log(engine::LogLevel::Error, "%s cannot be read as a panel part", layout);
    return part;
}

// Adds a new sprite on every call and replaces none; a texture that cannot be loaded adds nothing.
void addSprite(engine::Node* parent, const std::string& path, const engine::Vec2& position, int z) {
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    if (!texture) return;
    if (engine::Sprite* sprite = engine::Sprite::createWithTexture(texture)) {
        sprite->setPosition(position);
        parent->addChild(sprite, z);
    }
}

} // namespace

MissionPanelParts* MissionPanelParts::create() {
    return engine::createAutoreleased<MissionPanelParts>();
}

MissionPanelParts::~MissionPanelParts() = default;

void MissionPanelParts::onEnter() {
    CoreCCBNode::onEnter();
}

void MissionPanelParts::onExit() {
    CoreCCBNode::onExit();
}

void MissionPanelParts::setPanelView(MissionPanelState state) {
    _state = state;
    if (state != PANEL_STATE_NOT_CLEAR && state != PANEL_STATE_NEW_CLEAR && state != PANEL_STATE_CLEAR)
        return;
    if (PartsBase* panel = loadPart(kPanelLayout)) {
        panel->setTag(kPanelTag);
        // A tap travels from the loaded part through this lambda to onClickedSelectButton, which
        // passes this panel, not the inner part, to the select callback.
        panel->setCallbackOnClickBtn([this](PartsBase*, engine::Ref* sender, unsigned int event) {
            onClickedSelectButton(sender, event);
        });
        addChild(panel);
    }
    // A new clear stops here with the plain panel, since its cleared look is brought in by
    // startClearAnimation.
    if (state != PANEL_STATE_CLEAR) return;
    if (PartsBase* overlay = loadPart(kClearLayout)) {
        // Only the still cleared look.
        if (engine::Node* animated = overlay->getObject("_animationNode")) {
            animated->stopAllActions();
            animated->setVisible(false);
        }
        overlay->setTag(kClearTag);
        addChild(overlay);
    }
}

void MissionPanelParts::setMissionTitle(const std::string& text) {
    // Found by tag at each call, so a title set before setPanelView, or after a failed load, is
    // dropped.
    auto* panel = dynamic_cast<PartsBase*>(getChildByTag(kPanelTag));
    if (!panel) return;
    if (auto* label = dynamic_cast<engine::Label*>(panel->getObject("_missionInfoLabel")))
        label->setString(text);
}

void MissionPanelParts::setRewardImage(const std::string& name) {
    // A name that would leave the folder gives no path (logged), and so no picture.
    if (const std::string path = resourcenames::join("images/ui/", name); !name.empty() && !path.empty())
        addSprite(this, path, engine::Vec2(0, -18), 5);
    // Tests the stored state, so a panel that is already clear gets its mark along with the
    // picture, while a new clear gets it from the animation.
    if (_state == PANEL_STATE_CLEAR) setGetImage();
}

void MissionPanelParts::setGetImage() {
    addSprite(this, kGetImage, engine::Vec2(18, -24), 6);
}

void MissionPanelParts::startClearAnimation() {
    PartsBase* animation = loadPart(kClearLayout);
    engine::LayoutAnimationManager* manager = animation ? animation->getAnimationManager() : nullptr;
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    if (!running || std::string(running) != "ClearAnimation") {
        // No end would ever be reported: the panel would keep its new clear for good and the
        // sheet's chain, its button and the back key would all wait on it. It is shown
        // cleared at once instead.
        _state = PANEL_STATE_CLEAR;
        setGetImage();
        if (_onClearDone) _onClearDone();
        return;
    }
    // On this path the get mark is added by the part's own callback, not by the sequence end
    // below, which handles just the state and the report.
    animation->setCallFuncCcb([this](engine::Node*, PartsBase*) { setGetImage(); });
    manager->setDelegate(this);
    // The reverse of setPanelView, which hides the animated node and keeps the still one.
    if (engine::Node* still = animation->getObject("_notAnimationNode")) still->setVisible(false);
    addChild(animation, 4);
}

void MissionPanelParts::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::string(name) != "ClearAnimation") return;
    // The state changes before the callback, so a receiver that asks getState already sees the
    // panel as clear. Ends of other sequences were turned away above.
    _state = PANEL_STATE_CLEAR;
    if (_onClearDone) _onClearDone();
}

void MissionPanelParts::onClickedSelectButton(engine::Ref*, unsigned int) {
    if (_onSelect) _onSelect(this);
}
