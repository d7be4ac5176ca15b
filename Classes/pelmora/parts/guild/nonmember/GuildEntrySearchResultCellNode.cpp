#include "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
template <class T> bool keep(engine::RefPtr<T>& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, GuildEntrySearchResultCellNode::kSourcePath, line);
}
} // namespace

GuildEntrySearchResultCellNode* GuildEntrySearchResultCellNode::create() {
    return engine::createAutoreleased<GuildEntrySearchResultCellNode>();
}

GuildEntrySearchResultCellNode* GuildEntrySearchResultCellNode::createFromFile() {
    return dynamic_cast<GuildEntrySearchResultCellNode*>(PartsBase::loadUI(kLayout));
}

bool GuildEntrySearchResultCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                               engine::Node* node) {
    if (target != this || !name) return false;
    if (_guildParts.bind(name, node, kSourcePath)) return true;
    const std::string n = name;
    if (n == "_agreementPolicyLabel") return keep(_agreementPolicyLabel, node, name, __LINE__);
    if (n == "_requestButtonNode") return keep(_requestButtonNode, node, name, __LINE__);
    if (n == "_entryButtonNode") return keep(_entryButtonNode, node, name, __LINE__);
    if (n == "_disabledButtonNode") return keep(_disabledButtonNode, node, name, __LINE__);
    return false;
}

engine::SEL_CCControlHandler
GuildEntrySearchResultCellNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<GuildEntrySearchResultCellNode> kButtons[] = {
        {"onClickedEntryButton", &GuildEntrySearchResultCellNode::onClickedEntryButton},
        {"onClickedRequestButton", &GuildEntrySearchResultCellNode::onClickedRequestButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildEntrySearchResultCellNode::setDispData(const GuildBasis& guild) {
    _guild = guild;
    _guildParts.show(_guild);
    if (_agreementPolicyLabel)
        _agreementPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_AGREEMENT_POLICY, _guild.agreementPolicy)
                .name);
    const std::list<GuildEntryOutbox>& asked = GuildEntryOutboxDao::getInstance()->findAll();
    const bool pending = std::any_of(asked.begin(), asked.end(), [this](const GuildEntryOutbox& entry) {
        return entry.guildInfo.guildId == _guild.guildId;
    });
    const bool atOnce = !pending && _guild.agreementPolicy == 1;
    if (_disabledButtonNode) _disabledButtonNode->setVisible(pending);
    if (_entryButtonNode) _entryButtonNode->setVisible(atOnce);
    if (_requestButtonNode) _requestButtonNode->setVisible(!pending && !atOnce);
}

void GuildEntrySearchResultCellNode::onClickedEntryButton(engine::Ref*, unsigned int) {
    if (_onEntry) _onEntry(_guild);
}

void GuildEntrySearchResultCellNode::onClickedRequestButton(engine::Ref*, unsigned int) {
    if (_onRequest) _onRequest(_guild);
}
