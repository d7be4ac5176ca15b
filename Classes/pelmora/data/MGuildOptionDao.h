/*
 * Keys guild options by group and then option id, so two groups may reuse an id.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MGuildOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MGuildOptionDao : public GameDataDao<MGuildOptionDao, MGuildOption, GuildOptionGroupType, int> {
public:
    static Key keyOf(const MGuildOption& r) { return Key(r.guildOptionGroupId, r.guildOptionId); }
};
