#pragma once
// The guild block of a non-member's guild rows (an invitation, a search result): the master's
// face, the guild's name, its master, members over the limit and its playing policy.
#include "engine/base/Ref.h"

class GuildBasis;
class UserCell;
namespace engine {
class Label;
class Node;
} // namespace engine

class GuildBasisRowParts {
public:
    GuildBasisRowParts();
    ~GuildBasisRowParts();
    // True when the name is one of the block's; the node is kept when of the right kind.
    bool bind(const char* name, engine::Node* node, const char* source);
    void show(const GuildBasis& guild);

private:
    engine::RefPtr<UserCell> _userCellBase;
    engine::RefPtr<engine::Label> _guildName;
    engine::RefPtr<engine::Label> _masterNameLabel;
    engine::RefPtr<engine::Label> _memberCountLabel;
    engine::RefPtr<engine::Label> _playingPolicyLabel;
};
