/*
 * Looks up and changes the guild's member list while keeping it in join order. Both ways of adding
 * members, a whole reply and a single update, end in sortByJoinTime, whereas removal needs no
 * sort. Lookups scan from the front, so among several matches the earliest joined is returned.
 */
#include "Classes/pelmora/data/guild/GuildMemberDao.h"

#include <algorithm>

GuildMemberDto GuildMemberDao::findGuildMaster() const {
    auto it = std::find_if(_records.begin(), _records.end(),
                           [](const GuildMemberDto& m) { return m.guildRole == 1; });
    return it == _records.end() ? GuildMemberDto() : *it;
}

GuildMemberDto GuildMemberDao::findMember(std::int64_t accountId) const {
    auto it = std::find_if(_records.begin(), _records.end(),
                           [accountId](const GuildMemberDto& m) { return m.accountId == accountId; });
    return it == _records.end() ? GuildMemberDto() : *it;
}

bool GuildMemberDao::containsAccountId(std::int64_t accountId) const {
    return std::any_of(_records.begin(), _records.end(),
                       [accountId](const GuildMemberDto& m) { return m.accountId == accountId; });
}

void GuildMemberDao::remove(std::int64_t accountId) {
    std::erase_if(_records, [accountId](const GuildMemberDto& m) { return m.accountId == accountId; });
}

// Appending before the stable sort puts the member behind its equals: with join times 10 and 20
// held, a new 10 lands between them.
void GuildMemberDao::update(const GuildMemberDto& member) {
    remove(member.accountId);
    _records.push_back(member);
    sortByJoinTime();
}

// Hides the base version, which is not virtual and leaves the reply's order, so call it through
// GuildMemberDao to get a sorted list.
void GuildMemberDao::resetEntities(const engine::ValueVector& values) {
    GuildListStore::resetEntities(values);
    sortByJoinTime();
}

void GuildMemberDao::sortByJoinTime() {
    // The list's own sort is stable: equal join times keep their order.
    _records.sort(
        [](const GuildMemberDto& a, const GuildMemberDto& b) { return a.joinedDate < b.joinedDate; });
}
