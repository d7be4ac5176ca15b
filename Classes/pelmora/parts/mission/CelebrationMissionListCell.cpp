/*
 * Shows one level of the celebration pass with its free and paid reward, and passes button presses
 * on to its owner. setData asks CelebrationLogic for the purchase, reward states and rewards, then
 * decides which marks and buttons are visible. btnEvent only reports the press through a callback;
 * it claims nothing itself.
 */
#include "Classes/pelmora/parts/mission/CelebrationMissionListCell.h"

#include "Classes/pelmora/Config/CelebrationLogic.h"
#include "Classes/pelmora/Config/ConfigBpInfo.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/mission/CelebrationItemNode.h"
#include "Classes/pelmora/parts/mission/CelebrationLoaders.h"
#include "engine/ui/ControlButton.h"

CelebrationMissionListCell* CelebrationMissionListCell::create() {
    return engine::createAutoreleased<CelebrationMissionListCell>();
}

CelebrationMissionListCell* CelebrationMissionListCell::createFromFile() {
    registerCelebrationPartLoaders();
    return dynamic_cast<CelebrationMissionListCell*>(PartsBase::loadUI(kLayout));
}

// Safe to repeat for a reused cell, since each call sets all the texts and marks again.
void CelebrationMissionListCell::setData(int level, int currentLevel) {
    _level = level;
    CelebrationLogic* logic = CelebrationLogic::getInstance();
    const ConfigBpInfo* info = logic->getConfigBgInfo();
    // With no pass info loaded, the paid track counts as not bought.
    const bool bought = info && info->getIsPurchase();
    const int freeState = logic->getBpQoroInfoRewardState(level, ConfigBpInfo::BP_REWARD_FREE);
    const int paidState = logic->getBpQoroInfoRewardState(level, ConfigBpInfo::BP_REWARD_PAID);
    // Pads to two digits: level 7 reads 07, and 100 stays 100.
    setText("txtLevel", PelmoraFormat::format("%02d", level));
    const MBpRewardQoro free = logic->getMBpRewardQoroData(level, ConfigBpInfo::BP_REWARD_FREE);
    // The free reward needs no purchase, so it never gets the unlocked mark.
    if (auto* item = getObjectAs<CelebrationItemNode>("freeItem"))
        item->setData(static_cast<int>(free.objectType), free.objectId, free.amount,
                      freeState == ConfigBpInfo::kStateReceived, false);
    const MBpRewardQoro paid = logic->getMBpRewardQoroData(level, ConfigBpInfo::BP_REWARD_PAID);
    if (auto* item = getObjectAs<CelebrationItemNode>("paidItem"))
        item->setData(static_cast<int>(paid.objectType), paid.objectId, paid.amount,
                      paidState == ConfigBpInfo::kStateReceived, bought);
    setNodeVisible("img_lock", !bought);
    setNodeVisible("img_reached", level <= currentLevel);
    // A receivable paid reward counts only once the track is bought. At level 3 of 5, unbought and
    // with the free reward received, btnReceive stays hidden and btnContinue shows unless the paid
    // reward was received.
    const bool receivable = freeState == ConfigBpInfo::kStateReceivable ||
                            (bought && paidState == ConfigBpInfo::kStateReceivable);
    setNodeVisible("btnReceive", receivable);
    // A reached level whose bought reward is still locked offers the track.
    setNodeVisible("btnContinue", !receivable && !bought && level <= currentLevel &&
                                      paidState != ConfigBpInfo::kStateReceived);
}

// The cast also rejects a null sender, so a button absent from the layout cannot match it by both
// being null.
void CelebrationMissionListCell::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    if (sender == getObject("btnReceive")) {
        if (_onReceive) _onReceive(this);
    } else if (sender == getObject("btnContinue")) {
        if (_onContinue) _onContinue(this);
    }
}
