#include "Classes/pelmora/parts/guild/nonmember/GuildBasisRowParts.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
template <class T> bool keep(engine::RefPtr<T>& field, engine::Node* node, const char* source, int line) {
    if (T* typed = dynamic_cast<T*>(node))
        field = typed;
    else
        layoutmembers::reportAssertion(source, line);
    return true;
}
} // namespace

GuildBasisRowParts::GuildBasisRowParts() = default;
GuildBasisRowParts::~GuildBasisRowParts() = default;

bool GuildBasisRowParts::bind(const char* name, engine::Node* node, const char* source) {
    if (!name) return false;
    const std::string n = name;
    if (n == "_userCellBase") return keep(_userCellBase, node, source, __LINE__);
    if (n == "_guildName") return keep(_guildName, node, source, __LINE__);
    if (n == "_masterNameLabel") return keep(_masterNameLabel, node, source, __LINE__);
    if (n == "_memberCountLabel") return keep(_memberCountLabel, node, source, __LINE__);
    if (n == "_playingPolicyLabel") return keep(_playingPolicyLabel, node, source, __LINE__);
    return false;
}

void GuildBasisRowParts::show(const GuildBasis& guild) {
    if (_userCellBase) {
        _userCellBase->setCardId(guild.masterLeaderCardId);
        _userCellBase->setBackgroundImage("images/ui/tab_00261.png");
    }
    if (_guildName) _guildName->setString(guild.guildName);
    if (_masterNameLabel) _masterNameLabel->setString(guild.masterNickName);
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, guild.playingPolicy).name);
}
