/*
 * Turns the extras of a reply into one MemopiInfo and keeps it in an object made on first use.
 * save fills a fresh local value and replaces the kept one only at the end, so the lists of two
 * replies never mix.
 */
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"

#include <cstdlib>

#include "Classes/pelmora/data/PartsBaseReader.h"

ConfigMemopiInfo* ConfigMemopiInfo::_instance = nullptr;

// The test and the creation are not locked, so first calls must not come from two threads at once.
ConfigMemopiInfo* ConfigMemopiInfo::getInstance() {
    if (!_instance) _instance = new ConfigMemopiInfo();
    return _instance;
}

// The kept extras go with the object, and pointers handed out before are no longer valid. The
// reset lets getInstance start again with an empty one.
void ConfigMemopiInfo::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

namespace {
using R = PartsBaseReader;

// Ids come as text or as numbers; both read the same.
std::int64_t idOf(const engine::Value& v) {
    // Text without a leading number reads as 0, and save still adds that 0 to the list.
    return std::strtoll(v.asString().c_str(), nullptr, 10);
}
} // namespace

void ConfigMemopiInfo::save(engine::ValueMap reply) {
    MemopiInfo info;
    for (const engine::Value& v : R::getDataVec(reply, "limitBreakPieceList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        MemopiLimitBreak b;
        b.userMemoryPieceId = R::getDataLL(m, "userMemoryPieceId");
        b.memoryPieceId = R::getDataLL(m, "memoryPieceId");
        b.beforeMaxLevel = R::getDataInt(m, "beforeMaxLevel");
        b.afterMaxLevel = R::getDataInt(m, "afterMaxLevel");
        b.beforeLimitBreakCount = R::getDataInt(m, "beforeLimitBreakCount");
        b.afterLimitBreakCount = R::getDataInt(m, "afterLimitBreakCount");
        b.beforeSpecialSkillId = R::getDataLL(m, "beforeSpecialSkillId");
        b.afterSpecialSkillId = R::getDataLL(m, "afterSpecialSkillId");
        info.limitBreakPieceList.push_back(b);
    }
    for (const engine::Value& v : R::getDataVec(reply, "overLimitBreakGrantItemList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        info.overLimitBreakGrantItemList.push_back(
            {R::getDataLL(m, "memoryPieceId"), R::getDataInt(m, "count")});
    }
    for (const engine::Value& v : R::getDataVec(reply, "firstGetMemoryPieceIdList"))
        info.firstGetMemoryPieceIdList.push_back(idOf(v));
    info.grantItemPieceCount = R::getDataInt(reply, "grantItemPieceCount");
    _info = std::move(info);
}
