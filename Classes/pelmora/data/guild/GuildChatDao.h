#pragma once
// The guild chat, newest post first. Pages of older or newer posts are merged in; a post
// already held is never changed by a merge, only by an explicit update.
#include <cstdint>
#include <list>
#include <string>

#include "engine/base/Value.h"

class GuildChatDto {
public:
    virtual ~GuildChatDto() = default;

    std::int64_t guildChatId = 0;
    std::int64_t accountId = 0;
    std::string nickName;
    std::int64_t leaderCardId = 0;
    std::int64_t princeStyleId = 0;
    int chatType = 0; // 0 is never listed
    std::string message;
    std::int64_t chatDate = 0;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;
    bool isRetiredAccount = false;

    void setup(const engine::ValueMap& map);
};

class GuildChatDao {
public:
    static GuildChatDao* getInstance();
    static void destroyInstance();

    // Copies of the posts of a type other than 0, newest first.
    std::list<GuildChatDto> findAll() const;
    // Of any chat type; 0 when empty.
    std::int64_t findMaxGuildChatId() const;
    std::int64_t findMinGuildChatId() const;
    // Replaces the chat with one post per map, newest first (equal ids keep reply order).
    void resetEntities(const engine::ValueVector& values);
    // Merges a page; returns copies of the posts it added, newest first.
    std::list<GuildChatDto> appendEntities(const engine::ValueVector& values);
    // The held post with the map's id takes the keys the map holds.
    void updateEntities(const engine::ValueMap& map);

private:
    std::list<GuildChatDto> _posts;
};
