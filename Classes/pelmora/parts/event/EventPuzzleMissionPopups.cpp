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

constexpr int kCard = 1;
constexpr int kStyle = 15;
constexpr int kMemoryPiece = 16;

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
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/event/EventPuzzleMissionPopups",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kEventPuzzleMissionRewardDispPopupRegistered =
    registerMemberContract<EventPuzzleMissionRewardDispPopup>(&membersOfEventPuzzleMissionRewardDispPopup);

bool EventPuzzleMissionRewardDispPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                  engine::Node* node) {
    if (target != this || !name || !layoutmembers::listedMember(this, name))
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    if (node && getObject(name) == node) return true;
    // A later node of the name takes the place of the one held before.
    forgetMember(name);
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler
EventPuzzleMissionRewardDispPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionRewardDispPopup> kButtons[] = {
        {"onClickedOkButton", &EventPuzzleMissionRewardDispPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventPuzzleMissionRewardDispPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Ignored while the popup closes.
    if (isOpen() && _onOk) _onOk();
}

void EventPuzzleMissionRewardDispPopup::modifyLayout() {
    if (getObject("_imgBack")) {
        const engine::Size size = getNodeContentSize("_imgBack");
        setNodeContentSize("_imgBack", engine::Size(size.width, size.height + 10.f));
    }
    auto moveY = [this](const char* member, float dy) {
        if (getObject(member)) setNodePositionY(member, getNodePositionY(member) + dy);
    };
    moveY("node_head", 5.f * _decorationSign);
    moveY("node_bottom", -5.f * _decorationSign);
    moveY("_itemSprite", 5.f);
    moveY("imgLabStyle", 5.f);
}

void EventPuzzleMissionRewardDispPopup::showReward(int type, std::int64_t id, int count) {
    setNodeVisible("_itemSprite", false);
    setNodeVisible("imgLabStyle", false);
    if (type == kStyle || type == kMemoryPiece || type == kCard) modifyLayout();
    const std::string path = PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id);
    engine::Texture2D* texture = path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    if (texture) {
        if (type == kStyle && getObject("imgLabStyle") && getObject("_itemSprite")) {
            const engine::Size now = getNodeContentSize("_itemSprite");
            const engine::Size picture = texture->getContentSize();
            const engine::Vec2 at = getNodePosition("imgLabStyle");
            setNodePosition("imgLabStyle", at.x - (picture.width - now.width) / 2.f,
                            at.y - (picture.height - now.height) / 2.f);
            setNodeVisible("imgLabStyle", true);
        }
        setImg("_itemSprite", path);
        setNodeVisible("_itemSprite", true);
    }
    setText("_rewardItemLabel", PelmoraResourceUtil::createItemNameAndCountString(
                                    static_cast<GameObjectType>(type), count, id, "", false));
}

void EventPuzzleMissionRewardDispPopup::setLabels(const char* title, const char* message) {
    if (getObject("_titleLabel")) setText("_titleLabel", lang(title));
    if (getObject("_messageLabel")) setText("_messageLabel", lang(message));
}

EventPuzzleMissionNewStillPopup* EventPuzzleMissionNewStillPopup::createFromFile() {
    return readPopup<EventPuzzleMissionNewStillPopup>(kLayout);
}

void EventPuzzleMissionNewStillPopup::setDispData(int type, std::int64_t id, int count, bool flag) {
    setItemDisp(type, id, count);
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
    if (target != this || !name || !layoutmembers::listedMember(this, name))
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    if (node && getObject(name) == node) return true;
    // A later node of the name takes the place of the one held before.
    forgetMember(name);
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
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
    setImg("item_img", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id));
    setText("item_name", PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(type),
                                                                           count, id, "", false));
}
