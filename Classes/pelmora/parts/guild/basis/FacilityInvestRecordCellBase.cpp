/*
 * Binds and fills what two kinds of guild investment rows have in common. While the layout loads,
 * onAssignCCBMemberVariable takes the shared names and passes the rest to the subclass's
 * assignOwnMember; onNodeLoaded then adjusts the prince's face. Later the subclass's setDispData
 * calls showMember with the values of its own record type.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRecordCellBase.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"

// Releases only the shared members; the subclass's destructor has run before this and has released
// its own.
FacilityInvestRecordCellBase::~FacilityInvestRecordCellBase() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(_princeFace), static_cast<engine::Node*>(_levelLabel),
          static_cast<engine::Node*>(_nickNameLabel), static_cast<engine::Node*>(_investPointLabel)})
        if (node) node->release();
}

bool FacilityInvestRecordCellBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    // _sourcePath is the subclass's path, so the binding is given the row class in use and not
    // this base.
    if (n == "_princeFace") return guildcell::bindRetained(_princeFace, node, name, _sourcePath, __LINE__);
    if (n == "_levelLabel") return guildcell::bindRetained(_levelLabel, node, name, _sourcePath, __LINE__);
    if (n == "_nickNameLabel")
        return guildcell::bindRetained(_nickNameLabel, node, name, _sourcePath, __LINE__);
    if (n == "_investPointLabel")
        return guildcell::bindRetained(_investPointLabel, node, name, _sourcePath, __LINE__);
    return assignOwnMember(n, node);
}

void FacilityInvestRecordCellBase::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Needs _princeFace to be bound by now; a layout without one is left alone.
    if (_princeFace) _princeFace->setInfoButtonVisible(false);
}

void FacilityInvestRecordCellBase::onExit() {
    // Stopped while the cell is still whole, before the base class handles the exit.
    stopAllActions();
    m_animationManager = nullptr; // the reader's, not the cell's
    CoreCCBNode::onExit();
}

// Takes single values because the history and ranking records are different types. Each part is
// skipped if the layout lacks it, so a row can leave out the face or a label.
void FacilityInvestRecordCellBase::showMember(std::int64_t leaderCardId, bool limitBreakMax, bool love,
                                              int dearnessLevel, std::int64_t princeStyleId, int lv,
                                              const std::string& nickName, int points) {
    if (_princeFace) {
        _princeFace->setDispData(leaderCardId, limitBreakMax, love, dearnessLevel, true);
        _princeFace->setStyleImg(princeStyleId);
    }
    if (_levelLabel) _levelLabel->setString(PelmoraFormat::format("%d", lv));
    if (_nickNameLabel) _nickNameLabel->setString(nickName);
    if (_investPointLabel)
        _investPointLabel->setString(
            PelmoraFormat::format("%spt", PartsBaseReader::longToStringWithComma(points, false)));
}
