/*
 * Shows one reward with its picture, name, count and use limit, by filling the texts the layout
 * brings as formats. On closing, the base's _isDecided flag chooses between the decision and the
 * cancel callback.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateReservePopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"

namespace {
// Replaces a label's format with the filled text, so each label can be filled only once per loaded
// popup. A node that is missing or not a label is passed over.
template <class... A> void fill(engine::Node* node, const A&... values) {
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(PelmoraFormat::format(label->getString(), values...));
}
} // namespace

HideoutDateReservePopup* HideoutDateReservePopup::create() {
    return engine::createAutoreleased<HideoutDateReservePopup>();
}

HideoutDateReservePopup* HideoutDateReservePopup::createFromCcb() {
    return dynamic_cast<HideoutDateReservePopup*>(PartsBase::loadUI(kLayout));
}

void HideoutDateReservePopup::setData(const HideoutRewardDto& reward) {
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(reward.objectType), reward.objectId));
    fill(getObject("_infoLabel"), HideoutWork::getCurrentCharacterName());
    fill(getObject("_countLabel"),
         PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(reward.objectType), reward.objectId,
                                            false),
         reward.rewardCount);
    // Done after the count label is filled, because centring the pair depends on the final width
    // of its text.
    auto* prefix = dynamic_cast<engine::Label*>(getObject("_countPrefixLabel"));
    auto* count = dynamic_cast<engine::Label*>(getObject("_countLabel"));
    if (prefix && count) TextLabelUtil::centering({prefix, count});
    // An item without a limit gives an empty text, and the label is then hidden instead of showing
    // the bare format.
    const std::string limit = HideoutWork::getItemUseLimitText(reward.objectId);
    fill(getObject("_limitLabel"), limit);
    setNodeVisible("_limitLabel", !limit.empty());
}

// Both members are emptied, so the chosen callback can be taken only once and the other is
// released unused.
std::function<void()> HideoutDateReservePopup::takeCloseCallback() {
    std::function<void()> callback = _isDecided ? std::move(_decisionCallback) : std::move(_cancelCallback);
    _decisionCallback = nullptr;
    _cancelCallback = nullptr;
    return callback;
}
