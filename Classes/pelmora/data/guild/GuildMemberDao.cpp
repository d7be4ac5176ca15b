#include "Classes/pelmora/data/guild/GuildMemberDao.h"

#include <algorithm>

GuildMemberDto GuildMemberDao::findMember(std::int64_t accountId) const {
    auto it = std::find_if(_records.begin(), _records.end(),
                           [accountId](const GuildMemberDto& m) { return m.accountId == accountId; });
    return it == _records.end() ? GuildMemberDto() : *it;
}

bool GuildMemberDao::containsAccountId(std::int64_t accountId) const {
    return std::any_of(_records.begin(), _records.end(),
                       [accountId](const GuildMemberDto& m) { return m.accountId == accountId; });
}
