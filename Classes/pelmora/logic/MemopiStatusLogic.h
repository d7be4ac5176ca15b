#pragma once
// How a memory piece beside a related prince raises its status.
#include <cstdint>
#include <unordered_map>

class MemopiStatusLogic {
public:
    MemopiStatusLogic() = delete;
    // value x (100 + percent) / 100, rounded down.
    static int calcRelationShipValue(int value, int percent);
    // Memory piece id to the percent it rises beside the prince.
    static std::unordered_map<std::int64_t, int> getMemoryRelationValueMap(std::int64_t cardId);
};
