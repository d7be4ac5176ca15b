/*
 * Fills one reward's icon and marks from a MissionPassItemData and passes presses on to the owner.
 * The data names a row of the reward table; the row gives the picture and amount, while the data's
 * status and line state choose the marks. A press hands the item itself to the callback, which can
 * read the stored ids and status from it.
 */
#include "Classes/pelmora/parts/mission/MissionPassItem.h"

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);
} // namespace

MissionPassItem* MissionPassItem::create() {
    return engine::createAutoreleased<MissionPassItem>();
}

void MissionPassItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    // A release outside the button counts as a press too; other events pass without sound or
    // callback.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_onOk) _onOk(this);
}

void MissionPassItem::setDispData(const MissionPassItemData& data) {
    // Stored before the early return, so the getters answer for the new data even when the icon or
    // the table row is absent; the marks then keep their former look.
    _rewardGroupId = data.rewardGroupId;
    _rewardId = data.rewardId;
    _passRewardType = data.passRewardType;
    _status = data.status;
    _passLineState = data.passLineState;
    auto* icon = getObjectAs<CommonItemIcon>("_commonItemIcon");
    if (!icon || !MMissionPassRewardDao::isById(data.rewardGroupId, data.rewardId)) return;
    const MMissionPassReward& reward = MMissionPassRewardDao::selectById(data.rewardGroupId, data.rewardId);
    const bool received = data.status == ConfigMissionPass::kStatusReceived;
    CommonItemIcon::Parameter parameter;
    parameter.gameObject = GameObjectDto("", static_cast<GameObjectType>(reward.gameObjectType),
                                         reward.objectId, reward.objectCount);
    parameter.imageName = reward.objectImageId;
    parameter.isAmountVisible = true;
    // A plain number with commas, whatever the kind.
    parameter.isUnitSpecified = true;
    parameter.isUnitVisible = false;
    parameter.isGrayOut = received;
    icon->setData(parameter);
    setNodeVisible("img_get", received);
    // White undoes the grey when an item that showed a received reward is filled again.
    icon->setColor(received ? kGrey : kWhite);
    const bool receivable = data.status == ConfigMissionPass::kStatusReceivable;
    setNodeVisible("node_reward_avaliable", receivable);
    if (receivable) partsRunAnimationsForSequenceNamed("reward_avaliable", "idle", 0);
    // The lock needs both: a premium row and data whose pass type is not premium. A normal row
    // never shows it.
    setNodeVisible("img_lock", reward.missionPassRewardType == ConfigMissionPass::kPremium &&
                                   data.passRewardType != ConfigMissionPass::kPremium);
    setNodeVisible("img_pass_clear", data.passLineState == 2);
    setNodeVisible("img_pass", data.passLineState == 1);
    if (data.passLineState == 1) setNodeColor("img_pass", palette::MissionPassItem::TEXT_COLOR);
}
