#pragma once
// Whether the player belongs to a guild, its party flag, the last chat post read and the
// guild event; written by the guild replies, read by the screens.
#include <cstdint>

#include "engine/base/Value.h"

class GuildEvent {
public:
    virtual ~GuildEvent() = default;

    bool guildEventOpened = false;
    std::int64_t planEventId = 0;
    int planEventType = 1;
    int eventStatus = 5;
    int ranking = 0;
    std::int64_t point = 0;

    void setup(const engine::ValueMap& map);
};

class GuildBelongingDao {
public:
    static GuildBelongingDao* getInstance();
    static void destroyInstance();

    void setJoinedGuild(bool joined) { _joinedGuild = joined; }
    bool isJoinedGuild() const { return _joinedGuild; }
    void setPartyOpened(bool opened) { _partyOpened = opened; }
    bool isPartyOpened() const { return _partyOpened; }
    void setReadChatId(std::int64_t id) { _readChatId = id; }
    std::int64_t getReadChatId() const { return _readChatId; }
    void setGuildEvent(const GuildEvent& event) { _guildEvent = event; }
    const GuildEvent& getGuildEvent() const { return _guildEvent; }

private:
    bool _joinedGuild = false;
    bool _partyOpened = false;
    std::int64_t _readChatId = 0;
    GuildEvent _guildEvent;
};
