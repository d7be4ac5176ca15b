#pragma once
// The guild's option groups (playing policy, agreement policy, favourite card) as
// displayable options: the selection lists of the edit popups and the names of stored ids.
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/GuildOptionGroupType.h"

class GuildOption {
public:
    GuildOption() = default;
    GuildOption(GuildOptionGroupType group, int id, std::string name, int wildCard)
        : groupType(group), optionId(id), name(std::move(name)), wildCard(wildCard) {}
    virtual ~GuildOption() = default;

    GuildOptionGroupType groupType = static_cast<GuildOptionGroupType>(0);
    int optionId = 0;
    std::string name;
    int wildCard = 0; // 1: stands for "any" in a search condition
};

class GuildOptionLogic {
public:
    GuildOptionLogic() = delete;
    // The table's options of the group in sort order; group 3 adds the selectable cards.
    static std::vector<GuildOption> findGuildOptionList(GuildOptionGroupType group);
    // The option of a stored id; in group 3 any card's name; else the default option.
    static GuildOption findGuildOption(GuildOptionGroupType group, int optionId);
};
