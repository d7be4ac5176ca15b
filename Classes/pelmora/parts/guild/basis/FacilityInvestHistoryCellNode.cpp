/*
 * Fills one row of the guild's investment history from a FacilityInvestHistory record. The shared
 * base binds the member's labels and hands the names it does not know to assignOwnMember, which
 * takes the facility name and the date. setDispData then passes the member's part to showMember
 * and writes the two own labels itself, so the layout has to be loaded before it is called.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"

FacilityInvestHistoryCellNode::~FacilityInvestHistoryCellNode() {
    if (_facilityNameLabel) _facilityNameLabel->release();
    if (_investDateLabel) _investDateLabel->release();
}

FacilityInvestHistoryCellNode* FacilityInvestHistoryCellNode::create() {
    return engine::createAutoreleased<FacilityInvestHistoryCellNode>();
}

FacilityInvestHistoryCellNode* FacilityInvestHistoryCellNode::createFromFile() {
    return dynamic_cast<FacilityInvestHistoryCellNode*>(PartsBase::loadUI(kLayout));
}

// Returning false tells the base that the name belongs to neither class.
bool FacilityInvestHistoryCellNode::assignOwnMember(const std::string& name, engine::Node* node) {
    if (name == "_facilityNameLabel")
        return guildcell::bindRetained(_facilityNameLabel, node, name.c_str(), kSourcePath, __LINE__);
    if (name == "_investDateLabel")
        return guildcell::bindRetained(_investDateLabel, node, name.c_str(), kSourcePath, __LINE__);
    return false;
}

void FacilityInvestHistoryCellNode::setDispData(const FacilityInvestHistory& history) {
    // The points are those of this one investment, not the member's total.
    showMember(history.leaderCardId, history.leaderLimitBreakMax, history.leaderLove, history.dearnessLevel,
               history.princeStyleId, history.lv, history.nickName, history.investPoint);
    // The record holds only the facility's id, so the name comes from the master data.
    if (_facilityNameLabel)
        _facilityNameLabel->setString(std::string(MFacilityDao::selectById(history.facilityId).facilityName));
    if (_investDateLabel) _investDateLabel->setString(DateUtil::format("%Y-%m-%d %H:%M", history.investDate));
}
