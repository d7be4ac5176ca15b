#pragma once
// One row of the guild's investment ranking: its rank (1 for the top; equal totals share a
// rank) and a copy of the member.
#include "Classes/pelmora/data/guild/GuildMemberDto.h"

struct FacilityInvestRankingDto {
    int rank = 0;
    GuildMemberDto member;
};
