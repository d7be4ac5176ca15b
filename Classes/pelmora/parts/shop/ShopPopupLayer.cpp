/*
 * Builds a message box with two buttons, first from a studio layout and otherwise from the
 * program's own format. Buttons and message label are looked up by name below the content root, so
 * nothing can be wired or written until that root is set. Each button takes the layer off its
 * parent; OK then calls the handler stored by setCallback. The layer holds itself alive during
 * that call.
 */
#include "Classes/pelmora/parts/shop/ShopPopupLayer.h"

#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kStudioLayout = "pelmora/data/pelmoraShopPopupLayer.json";

} // namespace

namespace {
// Searches depth first: a child is tested before its own descendants, and its whole subtree before
// the next sibling. The first match wins and the root itself is not tested. A null root gives
// null, so callers may search before there is content.
engine::Node* findBelow(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}
} // namespace

ShopPopupLayer* ShopPopupLayer::createLayer() {
    auto* layer = new ShopPopupLayer();
    if (!layer->initWithStudioFile(kStudioLayout, nullptr)) {
        // The layer is not in the autorelease pool yet, so it has to be deleted by hand.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    if (!layer->_content) {
        // No studio reader here leaves the layer empty, a confirmation without buttons that
        // nothing could close: the same layout in the program's own format stands in for it.
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        engine::Node* content =
            reader->readNodeGraphFromFile(kLayout, nullptr, engine::Director::getInstance()->getWinSize());
        reader->release();
        if (!content) {
            engine::log(engine::LogLevel::Error, "ShopPopupLayer: %s cannot be read", kLayout);
            // No delete here: the layer was already autoreleased, and the pool frees it.
            return nullptr;
        }
        layer->_content = content;
        layer->addChild(content);
        // Runs after _content is set, because buildViews searches only below it.
        layer->buildViews();
    }
    layer->setPosition(engine::Vec2(10, 300));
    return layer;
}

// A button that is missing or of another kind is passed over, and the other is still wired. The
// titles come from the language texts and replace those of the layout.
void ShopPopupLayer::buildViews() {
    if (auto* ok = dynamic_cast<engine::ControlButton*>(findBelow(_content, "btn_Ok"))) {
        ok->addTargetWithActionForControlEvents(this, cccontrol_selector(ShopPopupLayer::okBtnCallback),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
        ok->setTitleForState(shopcell::lang("02526"), engine::Control::State::NORMAL);
    }
    if (auto* cancel = dynamic_cast<engine::ControlButton*>(findBelow(_content, "btn_Cancel"))) {
        cancel->addTargetWithActionForControlEvents(this,
                                                    cccontrol_selector(ShopPopupLayer::cancelBtnCallback),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        cancel->setTitleForState(shopcell::lang("02527"), engine::Control::State::NORMAL);
    }
}

// Does nothing when the content has no label of that name.
void ShopPopupLayer::setPopupMessage(const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(findBelow(_content, "label_Message")))
        label->setString(text);
}

// Both parts are needed for OK to call anything; with either one null, OK only closes the layer.
// The target must outlive the layer or be replaced here first.
void ShopPopupLayer::setCallback(engine::Ref* target, engine::SEL_CCControlHandler selector) {
    _target = target;
    _selector = selector;
}

void ShopPopupLayer::okBtnCallback(engine::Ref* sender, unsigned int type) {
    // The button still runs its touch when this returns: the layer goes at the frame's end.
    retain();
    removeFromParent();
    if (_target && _selector) (_target->*_selector)(sender, type);
    autorelease();
}

// Closes the same way as OK, but the target is not told.
void ShopPopupLayer::cancelBtnCallback(engine::Ref*, unsigned int) {
    retain();
    removeFromParent();
    autorelease();
}
