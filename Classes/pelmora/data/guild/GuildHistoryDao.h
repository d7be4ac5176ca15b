/*
 * Pairs a dated message tied to an account with the plain list store; lines carry no id of their
 * own, so new ones arrive by replacing the whole list.
 */
#pragma once
// The guild's history, in the server's order.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "engine/base/Value.h"

class GuildHistory {
public:
    virtual ~GuildHistory() = default;

    std::int64_t accountId = 0;
    std::string message;
    std::int64_t date = 0;

    void setup(const engine::ValueMap& map);
};

class GuildHistoryDao : public GuildListStore<GuildHistoryDao, GuildHistory> {};
