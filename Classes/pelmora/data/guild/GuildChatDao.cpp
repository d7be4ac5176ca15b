/*
 * Keeps the guild chat in one list sorted by descending guildChatId. Reply maps become sorted
 * posts in newestFirst; resetEntities stores that list whole, while appendEntities merges it into
 * the posts already held. The highest and lowest ids are read straight from the two ends of the
 * list, so both lookups and the merge rely on that order.
 */
#include "Classes/pelmora/data/guild/GuildChatDao.h"

#include <algorithm>

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildChatDto::setup(const engine::ValueMap& map) {
    readId(map, "guildChatId", guildChatId);
    readId(map, "accountId", accountId);
    readText(map, "nickName", nickName);
    readId(map, "leaderCardId", leaderCardId);
    readId(map, "princeStyleId", princeStyleId);
    readInt(map, "chatType", chatType);
    readText(map, "message", message);
    readTime(map, "chatDate", chatDate);
    readBool(map, "isLeaderLimitBreakMax", isLeaderLimitBreakMax);
    readBool(map, "isLove", isLove);
    readCount(map, "dearnessLevel", dearnessLevel);
    readBool(map, "isRetiredAccount", isRetiredAccount);
}

namespace {
GuildChatDao* s_instance = nullptr;

std::list<GuildChatDto> newestFirst(const engine::ValueVector& values) {
    std::list<GuildChatDto> posts;
    for (const engine::Value& value : values) {
        // An element that is no map is skipped here, whereas GuildListStore turns it into a zeroed
        // record.
        if (value.getType() != engine::Value::Type::MAP) continue;
        GuildChatDto post;
        post.setup(value.asValueMap());
        posts.push_back(post);
    }
    // std::list::sort is stable.
    posts.sort([](const GuildChatDto& a, const GuildChatDto& b) { return a.guildChatId > b.guildChatId; });
    return posts;
}
} // namespace

GuildChatDao* GuildChatDao::getInstance() {
    if (!s_instance) s_instance = new GuildChatDao();
    return s_instance;
}

void GuildChatDao::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::list<GuildChatDto> GuildChatDao::findAll() const {
    std::list<GuildChatDto> listed;
    for (const GuildChatDto& post : _posts)
        if (post.chatType != 0) listed.push_back(post);
    return listed;
}

std::int64_t GuildChatDao::findMaxGuildChatId() const {
    return _posts.empty() ? 0 : _posts.front().guildChatId;
}

std::int64_t GuildChatDao::findMinGuildChatId() const {
    return _posts.empty() ? 0 : _posts.back().guildChatId;
}

void GuildChatDao::resetEntities(const engine::ValueVector& values) {
    _posts = newestFirst(values);
}

std::list<GuildChatDto> GuildChatDao::appendEntities(const engine::ValueVector& values) {
    std::list<GuildChatDto> added;
    // Both lists descend, so one forward walk is enough. With 9, 5 held and a page of 7, 5, the
    // walk stops at 5 and puts 7 before it; the page's 5 then matches the held one and is skipped.
    auto held = _posts.begin();
    for (const GuildChatDto& post : newestFirst(values)) {
        while (held != _posts.end() && post.guildChatId < held->guildChatId)
            ++held;
        if (held != _posts.end() && held->guildChatId == post.guildChatId) continue; // kept as held
        // Inserting into a std::list leaves held valid and still on the next older post; when held
        // is at the end, this appends.
        _posts.insert(held, post);
        added.push_back(post);
    }
    return added;
}

void GuildChatDao::updateEntities(const engine::ValueMap& map) {
    GuildChatDto probe;
    // The probe reads the id as held posts do, so an id sent as decimal text still matches. A map
    // without the key looks for id 0.
    probe.setup(map);
    auto it = std::find_if(_posts.begin(), _posts.end(),
                           [&probe](const GuildChatDto& p) { return p.guildChatId == probe.guildChatId; });
    // An id that is not held changes nothing. A match keeps its id, so the order of the list stays
    // right without a new sort.
    if (it != _posts.end()) it->setup(map);
}
