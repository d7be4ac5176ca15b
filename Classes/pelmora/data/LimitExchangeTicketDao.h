#pragma once
// The player's time-limited exchange tickets, held in memory only: the gacha list reply
// fills them, the gacha top shows how long a banner's ticket stays valid.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class LimitExchangeTicketDto {
public:
    std::int64_t userLimitItemId = 0;
    std::int64_t conditionId = 0;
    std::int64_t itemId = 0;
    std::int64_t expiredDate = 0; // Unix seconds
    std::int64_t startDate = 0;   // Unix seconds
    int remainTime = 0;           // milliseconds
    int conditionType = 0;        // 1, 2 or 3
    std::string displayName;

    // Reads one reply element; a key that is absent leaves its field as it was.
    void setup(const engine::ValueMap& map);
    // Nothing reads the dates back, so they stay the number 0 as the reply map always had them.
    engine::ValueMap toValueMap() const;
};

class LimitExchangeTicketDao {
public:
    virtual ~LimitExchangeTicketDao() = default;
    static LimitExchangeTicketDao* getInstance();
    // Tests: drops the store.
    static void destroyInstance();

    static std::vector<LimitExchangeTicketDto> selectAll();
    static std::vector<LimitExchangeTicketDto>
    select(const std::function<bool(const LimitExchangeTicketDto&)>& pred);
    static LimitExchangeTicketDto selectById(std::int64_t id);
    static bool isById(std::int64_t id);
    // "1" to "3" give 1 to 3; any other text 2.
    static int convertToItemConditionType(const std::string& text);
    static void updateEntity(const LimitExchangeTicketDto& row);
    static void deleteEntity(const LimitExchangeTicketDto& row);
    static void clearEntityList();

private:
    std::map<std::int64_t, LimitExchangeTicketDto> _entities;
};
