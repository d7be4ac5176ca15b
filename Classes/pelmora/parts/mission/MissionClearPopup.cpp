/*
 * Fills a reward notice from its layout and reports the player's answer once. createPopup loads
 * the tree and attaches a touch listener; while the tree loads, the named members are bound to
 * counted references. One of the two data setters then sets the picture, texts and delivery
 * labels. The OK button and a tap outside the frame both end in acknowledge, which passes the
 * popup to the caller's callback and leaves its removal to the caller.
 */
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"

namespace {
// These are compared with GameObjectType after a cast to int, so they must follow that enum's
// numbering.
constexpr int kPrinceStyle = 15;
constexpr int kDirectObject = 4;
} // namespace

MissionClearPopup* MissionClearPopup::create() {
    return engine::createAutoreleased<MissionClearPopup>();
}

MissionClearPopup* MissionClearPopup::createPopup() {
    auto* popup = dynamic_cast<MissionClearPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as a reward notice", kLayout);
        return nullptr;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Began returns true, so every touch is claimed and its end arrives at onTouchEnded. The
    // closures hold a plain pointer, since the listener is tied to this node and a counted
    // reference would keep the popup alive.
    listener->onTouchBegan = [popup](engine::Touch* t, engine::Event* e) {
        return popup->onTouchBegan(t, e);
    };
    listener->onTouchMoved = [popup](engine::Touch* t, engine::Event* e) { popup->onTouchMoved(t, e); };
    listener->onTouchEnded = [popup](engine::Touch* t, engine::Event* e) { popup->onTouchEnded(t, e); };
    listener->onTouchCancelled = [popup](engine::Touch* t, engine::Event* e) {
        popup->onTouchCancelled(t, e);
    };
    popup->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, popup);
    return popup;
}

static const layoutmembers::Contract* membersOfMissionClearPopup() {
    // The other names it reads are found by name in the tree, not bound.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("imgReward", engine::Sprite),        LAYOUT_MEMBER("itemNameLabel", engine::Label),
        LAYOUT_MEMBER("clearMessageLabel", engine::Label), LAYOUT_MEMBER("popupFrame", engine::Node),
        LAYOUT_MEMBER("imgLabStyle", engine::Sprite),      LAYOUT_MEMBER("missionPointLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/mission/MissionClearPopup",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kMissionClearPopupRegistered =
    registerMemberContract<MissionClearPopup>(&membersOfMissionClearPopup);

bool MissionClearPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The table above checks each member's kind (a wrong one is reported and left empty) and
    // notes it as given; the popup holds its own reference.
    const bool taken = PartsBase::onAssignCCBMemberVariable(target, name, node);
    if (!name) return taken;
    const std::string member = name;
    if (member == "imgReward")
        _rewardSprite = getObjectAs<engine::Sprite>(name);
    else if (member == "itemNameLabel")
        _itemNameLabel = getObjectAs<engine::Label>(name);
    else if (member == "clearMessageLabel")
        _clearMessageLabel = getObjectAs<engine::Label>(name);
    else if (member == "popupFrame")
        _popupFrame = getObject(name);
    else if (member == "imgLabStyle")
        _styleLabelSprite = getObjectAs<engine::Sprite>(name);
    else if (member == "missionPointLabel")
        _missionPointLabel = getObjectAs<engine::Label>(name);
    return taken;
}

engine::SEL_CCControlHandler MissionClearPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<MissionClearPopup> kButtons[] = {
        {"onClickedOkButton", &MissionClearPopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// A name missing from the tree is passed over, so a layout may leave out any of these nodes.
void MissionClearPopup::showNamed(const char* name, bool visible) {
    if (engine::Node* node = findDescendantByName(name)) node->setVisible(visible);
}

void MissionClearPopup::setImage(const std::string& imagePath, GameObjectType type) {
    // A picture that cannot be loaded leaves the layout's.
    engine::Sprite* sprite = _rewardSprite.get();
    if (sprite && !imagePath.empty()) {
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imagePath)) {
            // The layout's rectangle is read before the texture changes and put back after, so the
            // new picture is shown through the same area whatever its own size.
            const engine::Rect rect = sprite->getTextureRect();
            sprite->setTexture(texture);
            sprite->setTextureRect(rect);
        }
    }
    // Set on every call, with or without a picture, so the label follows the latest type.
    if (_styleLabelSprite) _styleLabelSprite->setVisible(static_cast<int>(type) == kPrinceStyle);
}

void MissionClearPopup::setMessage(const std::string& message) {
    engine::Label* label = _clearMessageLabel.get();
    // The label is handed to the line-break conversion as well, so both steps need it bound.
    if (label) label->setString(TextLabelUtil::convertLineBreakedString(label, message, false));
}

// Shows a mission reward and where it went. Type 4 with 0 points shows the direct label alone and
// moves the item to x = 0. Another type with 30 points shows the present label, the points label
// and the points node with "30pt", and the item keeps its place.
void MissionClearPopup::setDispData(const std::string& title, const std::string& imagePath,
                                    const std::string& name, GameObjectType type, int missionPoint) {
    setImage(imagePath, type);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    setMessage(texts->getCNLang("02189") + title + texts->getCNLang("02190"));
    if (_itemNameLabel) _itemNameLabel->setString(name);
    const bool direct = static_cast<int>(type) == kDirectObject;
    showNamed("receiveFromPresentLabel", !direct);
    showNamed("receiveDirectlyLabel", direct);
    // For a direct reward the direct label is already up, so this one is left out even when there
    // are points.
    showNamed("receivePointDirectlyLabel", missionPoint > 0 && !direct);
    showNamed("node_mission_point", missionPoint > 0);
    if (missionPoint < 1) {
        // With the points node hidden, the item moves to its parent's x = 0.
        if (engine::Node* item = findDescendantByName("node_item")) item->setPositionX(0);
    } else {
        if (_missionPointLabel) _missionPointLabel->setString(PelmoraFormat::format("%dpt", missionPoint));
    }
}

// The stamp variant uses the message as given, without the texts put around a mission title. It
// has no points and always shows the direct label, whatever the type; the type still decides the
// style label.
void MissionClearPopup::setDispDataForStampReward(const std::string& message, const std::string& imagePath,
                                                  const std::string& name, GameObjectType type) {
    setImage(imagePath, type);
    setMessage(message);
    if (_itemNameLabel) _itemNameLabel->setString(name);
    showNamed("receiveFromPresentLabel", false);
    showNamed("node_mission_point", false);
    showNamed("receivePointDirectlyLabel", false);
    showNamed("receiveDirectlyLabel", true);
    if (engine::Node* item = findDescendantByName("node_item")) item->setPositionX(0);
}

void MissionClearPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    acknowledge();
}

// Answers the notice when the touch is lifted outside the frame; where it began does not matter.
// Without a bound frame that has a parent, taps do nothing and the button remains.
void MissionClearPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* frame = _popupFrame.get();
    if (!touch || !frame || !frame->getParent()) return;
    // The position is given in the parent's space, so the parent does the conversion, not the
    // frame itself.
    const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
    const engine::Size size = frame->getContentSize();
    // The position is taken as the frame's middle and the size is unscaled, so the frame needs a
    // centred anchor and a scale of 1. A 200 by 100 frame at (160, 240) covers x 60 to 260 and y
    // 190 to 290; a tap at (30, 240) answers.
    const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    if (!box.containsPoint(touch->getLocation())) acknowledge();
}

void MissionClearPopup::acknowledge() {
    if (_answered) return;
    // Set before the callback runs, so a tap or button press that arrives during it is ignored. It
    // is never reset: a popup answers once, even if no callback was set at the time.
    _answered = true;
    // The caller usually removes the popup in the callback: keep both alive through it.
    Callback onOk = std::move(_onOk);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    _onOk = nullptr;
    engine::RefPtr<MissionClearPopup> keep(this);
    if (onOk) onOk(this);
}
