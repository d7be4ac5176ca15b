/*
 * Shows a facility's name and level, and holds the two facility rules that the list cell uses as
 * well: whether investing is open now and what the highest level is. setFacility applies both
 * rules at the moment of the call. Nothing refreshes the node when the period starts or ends, so
 * it has to be filled again to follow the clock.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"

#include <cstdint>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"

FacilityNameLevelNode* FacilityNameLevelNode::create() {
    return engine::createAutoreleased<FacilityNameLevelNode>();
}

FacilityNameLevelNode::~FacilityNameLevelNode() {
    // Releases what onAssignCCBMemberVariable retained; members that were never bound are null and
    // skipped.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_facilityNameLabel), static_cast<engine::Node*>(_facilityLevelLabel),
          _facilityLevelNode, _facilityOutdateNode})
        if (node) node->release();
}

bool FacilityNameLevelNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_facilityNameLabel")
        return guildcell::bindRetained(_facilityNameLabel, node, name, kSourcePath, __LINE__);
    if (n == "_facilityLevelLabel")
        return guildcell::bindRetained(_facilityLevelLabel, node, name, kSourcePath, __LINE__);
    if (n == "_facilityLevelNode")
        return guildcell::bindRetained(_facilityLevelNode, node, name, kSourcePath, __LINE__);
    if (n == "_facilityOutdateNode")
        return guildcell::bindRetained(_facilityOutdateNode, node, name, kSourcePath, __LINE__);
    return false;
}

bool FacilityNameLevelNode::isInvestOpen(int facilityId) {
    const MFacility& master = MFacilityDao::selectById(facilityId);
    // The synchronised time is used instead of the device clock, so that changing the device's
    // clock setting isn't what decides the period.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // With a period from 100 to 200, second 100 is open, 199 is the last open one and 200 is
    // closed.
    return now >= master.investStartDate && now < master.investEndDate;
}

int FacilityNameLevelNode::maxLevelOf(int facilityId) {
    // The highest level comes from the counter model, which takes a whole facility. A temporary
    // one with just the id set is enough to ask it.
    FacilityMaterialCounterModel model;
    TGuildFacility facility;
    facility.facilityId = facilityId;
    model.setFacility(facility);
    return model.getMaxLevel();
}

void FacilityNameLevelNode::setFacility(const TGuildFacility& facility) {
    if (_facilityLevelLabel)
        _facilityLevelLabel->setString(
            PelmoraFormat::format("%d/%d", facility.facilityLevel, maxLevelOf(facility.facilityId)));
    if (_facilityNameLabel)
        _facilityNameLabel->setString(
            std::string(MFacilityDao::selectById(facility.facilityId).facilityName));
    // One flag drives both nodes, so either the level or the out-of-period mark is visible, never
    // both.
    const bool open = isInvestOpen(facility.facilityId);
    if (_facilityLevelNode) _facilityLevelNode->setVisible(open);
    if (_facilityOutdateNode) _facilityOutdateNode->setVisible(!open);
}
