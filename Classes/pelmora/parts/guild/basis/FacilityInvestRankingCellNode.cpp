/*
 * Shows one row of the guild's investment ranking. The base binds and fills the member's part, and
 * this class adds the rank's mark, its number and the effect on the player's own row. setDispData
 * sets each of these for every row it is given, so a cell can take another row. On leaving the
 * stage the effect is stopped before the base does its own cleanup.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

namespace {
const char* const kMedals[3] = {"images/ui/ico_00112.png", "images/ui/ico_00113.png",
                                "images/ui/ico_00114.png"};
const char* const kPlainRank = "images/ui/ico_00115.png";
} // namespace

FacilityInvestRankingCellNode::~FacilityInvestRankingCellNode() {
    // The casts give the list one element type; members that the layout did not bind are null.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_myRankEffectNode), static_cast<engine::Node*>(_rankingImage),
          static_cast<engine::Node*>(_rankingLabel)})
        if (node) node->release();
}

FacilityInvestRankingCellNode* FacilityInvestRankingCellNode::create() {
    return engine::createAutoreleased<FacilityInvestRankingCellNode>();
}

FacilityInvestRankingCellNode* FacilityInvestRankingCellNode::createFromFile() {
    return dynamic_cast<FacilityInvestRankingCellNode*>(PartsBase::loadUI(kLayout));
}

bool FacilityInvestRankingCellNode::assignOwnMember(const std::string& name, engine::Node* node) {
    if (name == "_myRankEffectNode")
        return guildcell::bindRetained(_myRankEffectNode, node, name.c_str(), kSourcePath, __LINE__);
    if (name == "_rankingImage")
        return guildcell::bindRetained(_rankingImage, node, name.c_str(), kSourcePath, __LINE__);
    if (name == "_rankingLabel")
        return guildcell::bindRetained(_rankingLabel, node, name.c_str(), kSourcePath, __LINE__);
    return false;
}

void FacilityInvestRankingCellNode::onExit() {
    if (_myRankEffectNode) {
        // The base stops only the cell's own actions, so those of the effect node are stopped
        // here.
        _myRankEffectNode->stopAllActions();
        _myRankEffectNode->clearAnimationManagerDelegate();
    }
    FacilityInvestRecordCellBase::onExit();
}

void FacilityInvestRankingCellNode::setDispData(const FacilityInvestRankingDto& row) {
    const GuildMemberDto& m = row.member;
    // The ranking shows the member's total, where the history row shows a single investment.
    showMember(m.leaderCardId, m.isLeaderLimitBreakMax, m.isLove, m.dearnessLevel, m.princeStyleId, m.lv,
               m.nickName, m.totalInvestPoint);
    if (_myRankEffectNode)
        _myRankEffectNode->setVisible(m.accountId == PlatformUtils::getAccountId<long long>());
    // The range keeps the index within kMedals: rank 2 takes kMedals[1] and an empty label, rank 4
    // the plain mark and "4". A rank below 1 also gets the plain mark.
    const bool medal = row.rank >= 1 && row.rank <= 3;
    if (_rankingImage) _rankingImage->setTexture(medal ? kMedals[row.rank - 1] : kPlainRank);
    if (_rankingLabel)
        _rankingLabel->setString(medal ? std::string() : PelmoraFormat::format("%d", row.rank));
}
