/*
 * Builds a mission group row from a layout and fills it from one group record. createByType loads
 * the row and stores its list type; setData then copies the record into members, and the setup
 * steps read those members and the type to choose what is shown. The reward list button only
 * passes the row to the stored callback.
 */
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/MissionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"

MissionGroupListCell* MissionGroupListCell::create() {
    return engine::createAutoreleased<MissionGroupListCell>();
}

MissionGroupListCell* MissionGroupListCell::createByType(MissionListType type) {
    auto* cell = dynamic_cast<MissionGroupListCell*>(PartsBase::loadUI(kLayout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as a mission group row", kLayout);
        return nullptr;
    }
    // The type must be in place before setData, since the setup steps choose the remaining time
    // and the reward button by it. A row from create() keeps kNoListType and is laid out like a
    // non-event one.
    cell->_listType = type;
    return cell;
}

engine::SEL_CCControlHandler MissionGroupListCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<MissionGroupListCell> kButtons[] = {
        {"onClickedIRewardListButton", &MissionGroupListCell::onClickedIRewardListButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void MissionGroupListCell::onClickedIRewardListButton(engine::Ref*, unsigned int) {
    if (_onRewardList) _onRewardList(this);
}

void MissionGroupListCell::setData(const ConfigMission::MissionGroupInfo& group) {
    _groupId = group.missionGroupId;
    _endDate = group.endDate;
    _groupName = group.groupName;
    _missions = group.missionList;
    _imageName = group.imageName;
    _subText = group.subText;
    // Both flags are cleared first, so a row filled again with another group does not inherit its
    // marks. One mission is enough to raise either flag, and the two may come from different
    // missions.
    _newFlag = false;
    _receivable = false;
    for (const ConfigMission::MissionInfo& mission : _missions) {
        if (mission.newFlg == 1) _newFlag = true;
        if (mission.status == 1) _receivable = true;
    }
    setupUnder();
    setupAllClearImage();
    setupCellImage();
    setupRewardListButton();
    setupNewAnimation();
}

void MissionGroupListCell::setupUnder() {
    setNodeVisible("_remainTimeNode", false);
    setNodeVisible("_underTextNode", false);
    if (_listType == MISSION_LIST_EVENT) {
        setNodeVisible("_remainTimeNode", true);
        setText("_remainTimeText", MissionLogic::getMissionRemainTimeText(static_cast<long>(_endDate)));
    } else {
        setNodeVisible("_underTextNode", true);
        setText("_underText", _subText);
    }
}

void MissionGroupListCell::setupAllClearImage() {
    setNodeVisible("_maskNode", _missions.empty());
}

void MissionGroupListCell::setupCellImage() {
    setNodeVisible("_bannerSprite", false);
    // Only an image name the downloader could have stored there is read.
    if (!_imageName.empty() && _imageName.find("..") == std::string::npos && _imageName.front() != '/')
        setImg("_bannerSprite", PelmoraDownloader::getCachePath() + "pelmora/ui/" + _imageName);
    // Shown whether or not a picture was set: an empty or refused name leaves the sprite with the
    // picture it already had.
    setNodeVisible("_bannerSprite", true);
}

void MissionGroupListCell::setupRewardListButton() {
    setNodeVisible("_rewardListButtonNode", _listType == MISSION_LIST_EVENT);
}

void MissionGroupListCell::setupNewAnimation() {
    engine::Node* node = getObject("_newAnimNode");
    if (!node) return;
    // Emptying the node first keeps it to one mark at most when setData runs again.
    node->removeAllChildren();
    if (_newFlag || _receivable)
        if (engine::Node* mark = PartsBase::loadUI(kNewIconLayout)) node->addChild(mark);
}
