/*
 * Holds two layout nodes: a button that shows a picture and opens a link, and a marker that turns
 * timeline keyframes into calls. The banner needs its button bound by the layout before
 * initBanner, because the image and clickable setters pass over a missing button. The marker
 * gathers its custom properties while the layout is read and hands them to triggerAction each time
 * it is told to become visible.
 */
#include "Classes/pelmora/parts/common/LinkBannerParts.h"

#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/ui/ControlButton.h"

LinkBannerParts* LinkBannerParts::create() {
    return engine::createAutoreleased<LinkBannerParts>();
}

LinkBannerParts::~LinkBannerParts() = default;

engine::SEL_CCControlHandler LinkBannerParts::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<LinkBannerParts> kButtons[] = {
        {"onClickedBanner", &LinkBannerParts::onClickedBanner},
    };
    return handlertable::find(kButtons, name);
}

bool LinkBannerParts::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // Other names are refused with false. For "_bannerBtn" a node of the wrong class is reported
    // and stored as null, which the setters test for.
    if (!name || std::string(name) != "_bannerBtn") return false;
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (!button) layoutmembers::reportAssertion("Classes/pelmora/parts/common/LinkBannerParts", 28);
    _bannerBtn = button;
    return true;
}

// The link and the clickable state change even when the image is null or does not load.
void LinkBannerParts::initBanner(std::string link, const char* image, bool clickable) {
    _link = std::move(link);
    setBannerImage(image);
    setClickable(clickable);
}

void LinkBannerParts::setBannerImage(const char* path) {
    if (!_bannerBtn || !path) return;
    // Every state gets a sprite of the same picture, so the banner looks alike when pressed,
    // selected or disabled.
    const engine::ControlButton::State states[] = {
        engine::ControlButton::State::NORMAL, engine::ControlButton::State::HIGH_LIGHTED,
        engine::ControlButton::State::DISABLED, engine::ControlButton::State::SELECTED};
    engine::Size size;
    bool first = true;
    for (auto state : states) {
        engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path);
        if (!sprite) return; // the image does not load: the banner stays as it was
        if (first) size = sprite->getContentSize();
        first = false;
        _bannerBtn->setBackgroundSpriteForState(sprite, state);
    }
    // Button and node both take the picture's own size, so the tap area and the layout follow the
    // image.
    _bannerBtn->setPreferredSize(size);
    setContentSize(size);
}

void LinkBannerParts::setClickable(bool clickable) {
    if (_bannerBtn) _bannerBtn->setEnabled(clickable);
}

void LinkBannerParts::onClickedBanner(engine::Ref*, unsigned int) {
    ReviewInterface::openWebView(_link.c_str());
}

PelmoraTriggerNode* PelmoraTriggerNode::create() {
    return engine::createAutoreleased<PelmoraTriggerNode>();
}

// The node keeps its own visible state: a "visible" keyframe or call only fires the
// action, so the timeline hears every keyframe that shows it.
void PelmoraTriggerNode::setVisible(bool visible) {
    if (visible && triggerAction) triggerAction(properties);
}

// Runs the action again without waiting for a keyframe.
void PelmoraTriggerNode::restartAction() {
    setVisible(true);
}

bool PelmoraTriggerNode::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                                   const engine::Value& value) {
    if (target != this || !name) return false;
    // emplace keeps the first value when a name comes twice.
    properties.emplace(name, value);
    return true;
}
