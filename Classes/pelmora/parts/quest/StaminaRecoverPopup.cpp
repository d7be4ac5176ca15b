/*
 * Builds the stamina offer from its layout, fills it for a stone or an item, and routes its
 * buttons to the two stored callbacks. An item offer also shrinks the frame, because the stone
 * notice is hidden. Yes and the reward advertisement run their callback and then close; No, the
 * back key and a touch outside the frame share one path that only closes. The caller adds the
 * popup to a parent, and the end of closing removes it.
 */
#include "Classes/pelmora/parts/quest/StaminaRecoverPopup.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {
constexpr int kObjectTypeItem = 2;
// White leaves the sprite's own colours as they are; the grey draws them at about half brightness.
const engine::Color3B kEnabledColour(255, 255, 255);
const engine::Color3B kDisabledColour(128, 128, 128);

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
} // namespace

StaminaRecoverPopup* StaminaRecoverPopup::create() {
    return engine::createAutoreleased<StaminaRecoverPopup>();
}

StaminaRecoverPopup* StaminaRecoverPopup::createFromParam(StaminaRecoverConsumeType consumeType,
                                                          int consumeAmount, int staminaBefore,
                                                          int staminaAfter, std::function<void()> yes,
                                                          std::function<void()> rewardAd,
                                                          int rewardAdRemaining) {
    auto* popup = dynamic_cast<StaminaRecoverPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "StaminaRecoverPopup: %s does not load", kLayout);
        return nullptr;
    }
    popup->setName(getPopupName());
    popup->initialize(consumeType, consumeAmount, staminaBefore, staminaAfter, std::move(yes),
                      std::move(rewardAd), rewardAdRemaining);
    return popup;
}

// Meant to run once per popup: for an item offer the node moves below start from the current
// positions, so a second run would shift them again.
void StaminaRecoverPopup::initialize(StaminaRecoverConsumeType type, int amount, int before, int after,
                                     std::function<void()> yes, std::function<void()> rewardAd,
                                     int remaining) {
    consumeType = type;
    consumeAmount = amount;
    staminaBefore = before;
    staminaAfter = after;
    yesCallback = std::move(yes);
    rewardAdCallback = std::move(rewardAd);
    rewardAdRemaining = remaining;

    // These defaults describe the stone offer, which has object id 0; the item branch replaces
    // type, id and stock.
    int objectType = static_cast<int>(GameObjectType::Stone);
    std::int64_t objectId = 0;
    long long stock = 0;
    if (type == STAMINA_RECOVER_CONSUME_STONE) {
        const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
        stock = coin.total();
    } else {
        // The stone notice goes and the frame closes around the gap.
        const float h = getNodeContentSizeHeight("nodeLaw");
        setNodeVisible("nodeLaw", false);
        for (const char* member : {"nodeDescription", "thumbnail", "nodeStamina"})
            if (engine::Node* n = getObject(member)) n->setPositionY(n->getPositionY() - h / 2);
        for (const char* member : {"nodeYesNoButton", "nodeRewardAd"})
            if (engine::Node* n = getObject(member)) n->setPositionY(n->getPositionY() + h / 2);
        if (getObject("frame")) setNodeContentHeight("frame", getNodeContentSizeHeight("frame") - h);
        objectType = kObjectTypeItem;
        const std::vector<TUserItem> items = UserItemLogic::getStaminaRecoveryItems();
        // Only the first recovery item is offered. With none owned, the id and stock stay 0, and
        // the name and image are looked up with id 0.
        if (!items.empty()) {
            objectId = items.front().itemId;
            stock = items.front().num;
        }
    }
    setText("labelDescription",
            PelmoraFormat::format(
                lang("10471"),
                PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(objectType), objectId, false),
                consumeAmount));
    setImg("thumbnail",
           PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(objectType), objectId));
    setText("textBeforeStamina", std::to_string(staminaBefore));
    setText("textAfterStamina", std::to_string(staminaAfter));
    // The stock is the amount owned now, not what would be left after the purchase or use.
    setText("textStock",
            PelmoraFormat::format(lang("10472"), PartsBaseObj::longToStringWithComma(stock, false)));
    updateRewardAdButtonRemainingCount(rewardAdRemaining);
}

// Can be called again while the popup is open, as it sets both states in full. With 3 remaining
// the button is enabled and white and the effect shows; with 0 it is disabled and grey and the
// reset text shows instead.
void StaminaRecoverPopup::updateRewardAdButtonRemainingCount(int remaining) {
    rewardAdRemaining = remaining;
    setText("textRemaining", PelmoraFormat::format(lang("10473"), remaining));
    const bool available = remaining >= 1;
    setBtnEnable("buttonRewardAd", available);
    for (const char* member : {"buttonRewardAd", "iconRewardAd", "textRewardAd"})
        setNodeColor(member, available ? kEnabledColour : kDisabledColour);
    setNodeVisible("effectRemaining", available);
    setNodeVisible("textReset", !available);
}

engine::SEL_CCControlHandler StaminaRecoverPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<StaminaRecoverPopup> kButtons[] = {
        {"onClickedYesButton", &StaminaRecoverPopup::onClickYes},
        {"onClickedNoButton", &StaminaRecoverPopup::onClickNo},
        {"onClickRewardAdButton", &StaminaRecoverPopup::onClickRewardAd},
    };
    // Handlers are given only for controls bound to this popup itself; the member pointers would
    // not fit another target.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void StaminaRecoverPopup::onClickYes(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    // The callback runs before close, while the popup and its fields are still in place. Calling
    // an empty std::function would throw, so an unset callback is passed over and the popup just
    // closes.
    if (yesCallback) yesCallback();
    close();
}

void StaminaRecoverPopup::onClickRewardAd(engine::Ref*, unsigned int event) {
    // The same input check guards all three buttons, so an event it refuses neither plays a sound
    // nor runs a callback.
    if (!isAllowInput(event)) return;
    playSE("11001");
    if (rewardAdCallback) rewardAdCallback();
    close();
}

void StaminaRecoverPopup::onClickNo(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    close();
}

void StaminaRecoverPopup::onKeyBackClicked(engine::Event*) {
    // The back key acts as a tap on No: it passes a touch-up-inside event, so the input check
    // applies to it as well.
    onClickNo(this, PartsBase::kTouchUpInside);
}

void StaminaRecoverPopup::onTouchedOutOfFrame() {
    onClickNo(this, PartsBase::kTouchUpInside);
}
