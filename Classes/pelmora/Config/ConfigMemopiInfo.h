#pragma once
// The memory-piece extras of the latest draw, present or exchange reply (limit breaks by
// duplicates, pieces granted beyond the maximum, first-time pieces), kept in memory until
// the screen that shows them after its own animations reads or clears them.
#include <cstdint>
#include <vector>

#include "engine/base/Value.h"

struct MemopiLimitBreak {
    std::int64_t userMemoryPieceId = 0;
    std::int64_t memoryPieceId = 0;
    int beforeMaxLevel = 0;
    int afterMaxLevel = 0;
    int beforeLimitBreakCount = 0;
    int afterLimitBreakCount = 0;
    std::int64_t beforeSpecialSkillId = 0;
    std::int64_t afterSpecialSkillId = 0;
    bool operator==(const MemopiLimitBreak&) const = default;
};

struct MemopiOverLimitBreakGrantItem {
    std::int64_t memoryPieceId = 0;
    int count = 0;
    bool operator==(const MemopiOverLimitBreakGrantItem&) const = default;
};

struct MemopiInfo {
    std::vector<MemopiLimitBreak> limitBreakPieceList;
    std::vector<MemopiOverLimitBreakGrantItem> overLimitBreakGrantItemList;
    std::vector<std::int64_t> firstGetMemoryPieceIdList;
    int grantItemPieceCount = 0;
    bool operator==(const MemopiInfo&) const = default;
};

class ConfigMemopiInfo {
public:
    static ConfigMemopiInfo* getInstance();
    static void destroyInstance();
    virtual ~ConfigMemopiInfo() = default;

    // Replaces everything kept: a list the reply lacks is kept empty, never the last one.
    void save(engine::ValueMap reply);
    MemopiInfo load() const { return _info; }
    void clear() { _info = MemopiInfo(); }

private:
    ConfigMemopiInfo() = default;
    static ConfigMemopiInfo* _instance;
    MemopiInfo _info;
};
