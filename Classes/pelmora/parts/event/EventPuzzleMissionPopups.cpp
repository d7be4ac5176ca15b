/*
 * Loads three popups from their layouts and fills them with one reward. The layout loader hands
 * named nodes to onAssignCCBMemberVariable and asks onResolveCCBCCControlSelector for button
 * handlers; after that setDispData can write the picture, name and texts into the bound nodes. Two
 * popups share showReward and setLabels through a base class, while the third draws its reward
 * itself. The opener sets the callbacks, and a button without one does nothing.
 */
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Reward types that showReward treats apart: all three shift the panel through modifyLayout, and
// kStyle also brings up _imgLabStyle. They are compared with the plain int type, so they must stay
// equal to the matching GameObjectType values.
constexpr int kCard = 1;
constexpr int kStyle = 15;
constexpr int kMemoryPiece = 16;

// Gives null, with an error in the log, both when the layout does not load and when its root is
// not a T, because dynamic_cast yields null in either case. Callers of the createFromFile methods
// therefore have to check the result before setDispData.
template <class T> T* readPopup(const char* layout) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMission: %s does not load as its popup", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

using cnlang::lang;

} // namespace

static const layoutmembers::Contract* membersOfEventPuzzleMissionRewardDispPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_imgBack", engine::Scale9Sprite), LAYOUT_MEMBER("_titleLabel", engine::Label),
        LAYOUT_MEMBER("_messageLabel", engine::Label),   LAYOUT_MEMBER("_rewardItemLabel", engine::Label),
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),    LAYOUT_MEMBER("imgLabStyle", engine::Sprite),
        LAYOUT_MEMBER("node_head", engine::Node),        LAYOUT_MEMBER("node_bottom", engine::Node),
    };
    // Static, as are kMembers, because the returned pointer is used after this function has ended.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/event/EventPuzzleMissionPopups",
                                                   kMembers, false);
    return &kContract;
}
// The flag's value is not read here; its initialiser matters, since it registers the member list
// during static initialisation, before a popup can be loaded. Only the function's address is
// passed.
[[maybe_unused]] const bool kEventPuzzleMissionRewardDispPopupRegistered =
    registerMemberContract<EventPuzzleMissionRewardDispPopup>(&membersOfEventPuzzleMissionRewardDispPopup);

bool EventPuzzleMissionRewardDispPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                  engine::Node* node) {
    // Names outside the member list go to the base class and do not reach the takeField chain
    // below. A new node therefore needs an entry in kMembers as well as a line in the chain.
    if (target != this || !name || !layoutmembers::listedMember(this, name))
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The member table reports a missing node or one of another kind; the map keeps the first.
    // The popup's own field takes a later node of the name in place of the one held before.
    assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    using layoutmembers::takeField;
    // The || chain is used for its short circuit: it stops at the first takeField that returns
    // true, and the overall result is dropped.
    takeField(name, "_imgBack", _imgBack, node) || takeField(name, "_titleLabel", _titleLabel, node) ||
        takeField(name, "_messageLabel", _messageLabel, node) ||
        takeField(name, "_rewardItemLabel", _rewardItemLabel, node) ||
        takeField(name, "_itemSprite", _itemSprite, node) ||
        takeField(name, "imgLabStyle", _imgLabStyle, node) || takeField(name, "node_head", _nodeHead, node) ||
        takeField(name, "node_bottom", _nodeBottom, node);
    // True for a listed name whatever the helpers above returned, so the base class is not asked
    // about it.
    return true;
}

engine::SEL_CCControlHandler
EventPuzzleMissionRewardDispPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionRewardDispPopup> kButtons[] = {
        {"onClickedOkButton", &EventPuzzleMissionRewardDispPopup::onClickedOkButton},
    };
    // The table holds member functions of this class, so it may answer only when the target is
    // this object; other targets and unknown names fall through to the base.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventPuzzleMissionRewardDispPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Ignored while the popup closes.
    if (isOpen() && _onOk) _onOk();
}

// Makes the panel 10 units taller and moves the parts around it to suit. With sign +1 a height of
// 400 becomes 410, a head at y 180 goes to 185 and a bottom at -180 to -185; with sign -1 they go
// to 175 and -175. The picture and the style mark rise by 5 under either sign. The shifts are
// relative to the current layout, so a second call adds them again.
void EventPuzzleMissionRewardDispPopup::modifyLayout() {
    if (_imgBack) {
        const engine::Size size = _imgBack->getContentSize();
        _imgBack->setContentSize(engine::Size(size.width, size.height + 10.f));
    }
    auto moveY = [](engine::Node* node, float dy) {
        if (node) node->setPositionY(node->getPositionY() + dy);
    };
    moveY(_nodeHead.get(), 5.f * _decorationSign);
    moveY(_nodeBottom.get(), -5.f * _decorationSign);
    moveY(_itemSprite.get(), 5.f);
    moveY(_imgLabStyle.get(), 5.f);
}

void EventPuzzleMissionRewardDispPopup::showReward(int type, std::int64_t id, int count) {
    // Both pictures start hidden, so a reward without an image path or a loadable texture shows
    // just its name and count instead of the layout's placeholder.
    if (_itemSprite) _itemSprite->setVisible(false);
    if (_imgLabStyle) _imgLabStyle->setVisible(false);
    if (type == kStyle || type == kMemoryPiece || type == kCard) modifyLayout();
    const std::string path = PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id);
    engine::Texture2D* texture = path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    if (texture) {
        if (type == kStyle && _imgLabStyle && _itemSprite) {
            // The old size has to be read before setImg puts the new picture in. The mark moves
            // left and down by half of the growth, which keeps it at the same distance from the
            // lower left corner of a centred picture: from 200 to 260 wide, x drops by 30.
            const engine::Size now = _itemSprite->getContentSize();
            const engine::Size picture = texture->getContentSize();
            const engine::Vec2 at = _imgLabStyle->getPosition();
            _imgLabStyle->setPosition(engine::Vec2(at.x - (picture.width - now.width) / 2.f,
                                                   at.y - (picture.height - now.height) / 2.f));
            _imgLabStyle->setVisible(true);
        }
        if (_itemSprite) {
            setImg(_itemSprite.get(), path.c_str());
            _itemSprite->setVisible(true);
        }
    }
    // Outside the texture check, so the text is set even when there is no picture.
    if (_rewardItemLabel)
        _rewardItemLabel->setString(PelmoraResourceUtil::createItemNameAndCountString(
            static_cast<GameObjectType>(type), count, id, "", false));
}

// Takes text ids, not finished texts; lang looks them up.
void EventPuzzleMissionRewardDispPopup::setLabels(const char* title, const char* message) {
    if (_titleLabel) _titleLabel->setString(lang(title));
    if (_messageLabel) _messageLabel->setString(lang(message));
}

EventPuzzleMissionNewStillPopup* EventPuzzleMissionNewStillPopup::createFromFile() {
    return readPopup<EventPuzzleMissionNewStillPopup>(kLayout);
}

void EventPuzzleMissionNewStillPopup::setDispData(int type, std::int64_t id, int count, bool flag) {
    setItemDisp(type, id, count);
    // The flag picks title and message together: true gives 01868 with 01870, false gives 01869
    // with 01871.
    setLabels(flag ? "01868" : "01869", flag ? "01870" : "01871");
}

EventPuzzleMissionRewardPopup* EventPuzzleMissionRewardPopup::createFromFile() {
    return readPopup<EventPuzzleMissionRewardPopup>(kLayout);
}

void EventPuzzleMissionRewardPopup::setDispData(bool allStillClear, int type, std::int64_t id, int count) {
    showReward(type, id, count);
    setLabels(allStillClear ? "01872" : "01873", allStillClear ? "01874" : "01875");
}

EventPuzzleMissionChangeNewStillPopup* EventPuzzleMissionChangeNewStillPopup::createFromFile() {
    return readPopup<EventPuzzleMissionChangeNewStillPopup>(kLayout);
}

static const layoutmembers::Contract* membersOfEventPuzzleMissionChangeNewStillPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("item_img", engine::Sprite),
        LAYOUT_MEMBER("item_name", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/event/EventPuzzleMissionPopups",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kEventPuzzleMissionChangeNewStillPopupRegistered =
    registerMemberContract<EventPuzzleMissionChangeNewStillPopup>(
        &membersOfEventPuzzleMissionChangeNewStillPopup);

bool EventPuzzleMissionChangeNewStillPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                      engine::Node* node) {
    // The same split as in the reward popups: listed names are kept here, the rest belong to the
    // base class.
    if (target != this || !name || !layoutmembers::listedMember(this, name))
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // As the announcing popups: the map keeps the first, the field takes a later node.
    assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    layoutmembers::takeField(name, "item_img", _itemImg, node) ||
        layoutmembers::takeField(name, "item_name", _itemName, node);
    return true;
}

engine::SEL_CCControlHandler
EventPuzzleMissionChangeNewStillPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionChangeNewStillPopup> kButtons[] = {
        {"onClickedOkButton", &EventPuzzleMissionChangeNewStillPopup::onClickedOkButton},
        {"onClickedCancelButton", &EventPuzzleMissionChangeNewStillPopup::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventPuzzleMissionChangeNewStillPopup::setDispData(int type, std::int64_t id, int count) {
    const std::string path = PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id);
    // With no path the sprite keeps the picture it already has; unlike showReward, nothing is
    // hidden here.
    if (!path.empty()) setImg(_itemImg.get(), path.c_str());
    if (_itemName)
        _itemName->setString(PelmoraResourceUtil::createItemNameAndCountString(
            static_cast<GameObjectType>(type), count, id, "", false));
}
