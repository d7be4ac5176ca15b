/*
 * Fills one mission pass row that pairs a normal and a premium reward item. setDispData sets the
 * row's own marks, point text and frame from the data, then gives each item its reward and a
 * callback that passes the item on to the row's own callback.
 */
#include "Classes/pelmora/parts/mission/MissionPassCell.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/mission/MissionPassItem.h"

MissionPassCell* MissionPassCell::create() {
    return engine::createAutoreleased<MissionPassCell>();
}

MissionPassCell* MissionPassCell::createFromFile() {
    // Null when the layout cannot be read as this class, so callers must check the result.
    return dynamic_cast<MissionPassCell*>(PartsBase::loadUI(kLayout));
}

void MissionPassCell::setDispData(const MissionPassCellData& data) {
    auto* normal = getObjectAs<MissionPassItem>("normal_reward");
    auto* premium = getObjectAs<MissionPassItem>("premium_reward");
    // Both items are required before anything changes; a row lacking one keeps its previous
    // display.
    if (!normal || !premium) return;
    const bool reached = data.normalStatus == ConfigMissionPass::kStatusReceivable ||
                         data.normalStatus == ConfigMissionPass::kStatusReceived;
    setNodeVisible("node_clear", reached);
    if (reached) partsRunAnimationsForSequenceNamed("ccb_clear", "idle", 0);
    setNodeVisible("img_next", false);
    if (data.isNext) setNodeVisible("img_next", true);
    setNodeColor("upper_bar", engine::Color3B(205, 170, 141));
    // The points come from the normal reward's record alone and stand for the whole row.
    const int points = MMissionPassRewardDao::selectById(data.rewardGroupId, data.normalRewardId).needPoint;
    setText("_missionPointText",
            PelmoraFormat::format("%spt", PartsBaseReader::longToStringWithComma(points, false)));
    // The text turns grey only once both rewards are received; normal received with premium still
    // open stays white.
    const bool allReceived = data.normalStatus == ConfigMissionPass::kStatusReceived &&
                             data.premiumStatus == ConfigMissionPass::kStatusReceived;
    setTextColor("_missionPointText",
                 allReceived ? engine::Color3B(128, 128, 128) : engine::Color3B(255, 255, 255));
    normal->setDispData({data.rewardGroupId, data.normalRewardId, data.passRewardType, data.normalStatus,
                         data.passLineState});
    // _onNormal is read when the item reports, so a callback set after this call is still used and
    // an empty one is ignored.
    normal->setCallbackOnOk([this](MissionPassItem* item) {
        if (_onNormal) _onNormal(item);
    });
    premium->setDispData({data.rewardGroupId, data.premiumRewardId, data.passRewardType, data.premiumStatus,
                          data.passLineState});
    premium->setCallbackOnOk([this](MissionPassItem* item) {
        if (_onPremium) _onPremium(item);
    });
    // At most one frame shows; a position other than 0, 1 or 2 hides all three.
    setNodeVisible("premium_top_curve_frame", data.framePosition == 0);
    setNodeVisible("premium_frame", data.framePosition == 1);
    setNodeVisible("premium_bottom_curve_frame", data.framePosition == 2);
}
