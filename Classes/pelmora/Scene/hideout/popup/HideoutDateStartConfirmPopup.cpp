/*
 * Shows a confirmation for a date with one prince, whose id comes from the reply manager's
 * dateReservePrince. Loading offers _triggerNode first, then onNodeLoaded reads the id, places the
 * prince and fills in his name. From then on the trigger node passes its properties to the
 * prince's view. At the end takeCloseCallback hands over the owner's callback if the popup was
 * decided.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup";
} // namespace

HideoutDateStartConfirmPopup* HideoutDateStartConfirmPopup::create() {
    return engine::createAutoreleased<HideoutDateStartConfirmPopup>();
}

HideoutDateStartConfirmPopup* HideoutDateStartConfirmPopup::createFromCcb() {
    // Gives null when the layout cannot be loaded as this class.
    return dynamic_cast<HideoutDateStartConfirmPopup*>(PartsBase::loadUI(kLayout));
}

HideoutDateStartConfirmPopup::~HideoutDateStartConfirmPopup() = default;

bool HideoutDateStartConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_triggerNode", _triggerNode)
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutDateStartConfirmPopup::onNodeLoaded() {
    static constexpr memberbinding::Required kRequired[] = {{"_triggerNode", __LINE__}};
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
    // The id must be read before setupSpine, which uses it to choose both the prince and his
    // clothes.
    _characterId = HideoutApiResponseManager::getInstance()->dateReservePrince;
    setupSpine();
    if (auto* info = dynamic_cast<engine::Label*>(getObject("_infoLabel")))
        info->setString(
            PelmoraFormat::format(info->getString(), HideoutWork::getTargetCharacterName(_characterId)));
    // The action looks up _princeView at each call, so a view replaced by a later setupSpine is
    // the one that moves.
    if (_triggerNode)
        _triggerNode->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
            if (_princeView) _princeView->playMotionByTriggerNode(properties);
        };
}

void HideoutDateStartConfirmPopup::setupSpine() {
    engine::Node* parent = getObject("_spineNode");
    if (!parent) return;
    // A repeated setup takes the old view out first; otherwise two princes would stand under the
    // same node.
    if (_princeView) {
        _princeView->removeFromParent();
        _princeView = nullptr;
    }
    _princeView = HideoutUICharacterViewController::createSelectedClothes(
        _characterId, HideoutWork::getTargetCharacterClothesId(_characterId));
    if (!_princeView) return;
    _princeView->setPosition(0, 0);
    parent->addChild(_princeView);
}

std::function<void()> HideoutDateStartConfirmPopup::takeCloseCallback() {
    // After a cancel the kept callback is dropped without running; it is cleared in both cases.
    std::function<void()> callback = _isDecided ? std::move(callbackOnClose) : nullptr;
    callbackOnClose = nullptr;
    return callback;
}
