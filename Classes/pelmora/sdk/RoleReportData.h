#pragma once
// The account values the role and BI reports carry, read from the player's tables and
// the login request. Until those tables are loaded the values are the tables' empty
// records: empty nickname, zeros, server id 1.
#include <cstdint>
#include <string>

struct RoleAccountValues {
    std::string nickname;
    std::string characterName;
    int level = 0;
    int coin = 0;
    int fCoin = 0;
};

class RoleReportData {
public:
    static RoleAccountValues accountValues(long accountId);
    static int gameServerId();
    // Milliseconds since 1970 of the last server time the request layer received.
    static int64_t lastServerTimeMs();
};
