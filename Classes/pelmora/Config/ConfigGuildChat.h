#pragma once
// The guild chat kept current from the chat screen: an update, a post, older lines and a
// deletion. The ids sent are those of the oldest and newest held lines (0 for none).
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/zelklib/network/ConfigBase.h"

struct GuildCampaignReceipt {
    std::string title;
    std::string body;
};

// The chat requests whose replies bring lines: a reply of more lines than one may bring
// (replylimits::kMaxGuildChatLines) is refused as faulty before any of it is read.
class ConfigGuildChatLines : public ConfigBase {
public:
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;
    // True, with an error line, when the reply's "result"."chatList" is past the limit.
    static bool tooManyLines(const cJSON* document, const char* what);
};

// "guild/chat/update": a reply with lines replaces the chat; one without changes nothing.
class ConfigGuildChatRead : public ConfigGuildChatLines {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
};

// "guild/chat/post": the new lines merged, and the campaign receipts the server returns.
class ConfigGuildChatPost : public ConfigGuildChatLines {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::string message;
    std::list<GuildChatDto> addedChats;
    std::vector<GuildCampaignReceipt> campaignReceipts;
};

// "guild/chat/log": lines older than the oldest held.
class ConfigGuildChatLog : public ConfigGuildChatLines {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::list<GuildChatDto> addedChats;
};

// "guild/chat/delete": the line comes back in its deleted form.
class ConfigGuildChatDelCN : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t clientGuildChatId = 0;
};
