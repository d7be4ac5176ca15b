/*
 * Keeps exchange tickets in one in-memory map keyed by userLimitItemId. The static methods all
 * reach it through a lazily created instance. A reply element becomes a row in setup, which stores
 * nothing itself; updateEntity must follow to put the row in the map. Reads hand back copies, so
 * changing a result leaves the store as it was.
 */
#include "Classes/pelmora/data/LimitExchangeTicketDao.h"

#include <cstdlib>
#include <memory>

#include "Classes/pelmora/data/DateUtil.h"

using engine::Value;
using engine::ValueMap;

namespace {
// Returned by reference so that getInstance and destroyInstance fill and empty the same pointer.
std::unique_ptr<LimitExchangeTicketDao>& instance() {
    static std::unique_ptr<LimitExchangeTicketDao> s;
    return s;
}
// Null means the key is absent; otherwise the pointer refers into the map and lasts no longer than
// it.
const Value* find(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}
} // namespace

void LimitExchangeTicketDto::setup(const ValueMap& map) {
    if (const Value* v = find(map, "userLimitItemId")) userLimitItemId = std::atoll(v->asString().c_str());
    if (const Value* v = find(map, "conditionId")) conditionId = std::atoll(v->asString().c_str());
    if (const Value* v = find(map, "itemId")) itemId = std::atoll(v->asString().c_str());
    if (const Value* v = find(map, "expiredDate")) expiredDate = DateUtil::timeValueOf(v->asString());
    if (const Value* v = find(map, "startDate")) startDate = DateUtil::timeValueOf(v->asString());
    if (const Value* v = find(map, "remainTime")) remainTime = v->asInt();
    // On a fresh row an absent key leaves 0, while present but unknown text gives 2.
    if (const Value* v = find(map, "conditionType"))
        conditionType = LimitExchangeTicketDao::convertToItemConditionType(v->asString());
    if (const Value* v = find(map, "displayName")) displayName = v->asString();
}

ValueMap LimitExchangeTicketDto::toValueMap() const {
    // The 64-bit ids go out as text, the form setup parses.
    return ValueMap{{"userLimitItemId", Value(std::to_string(userLimitItemId))},
                    {"conditionId", Value(std::to_string(conditionId))},
                    {"itemId", Value(std::to_string(itemId))},
                    {"remainTime", Value(std::to_string(remainTime))},
                    {"conditionType", Value(std::to_string(conditionType))},
                    {"displayName", Value(displayName)},
                    {"expiredDate", Value(0)},
                    {"startDate", Value(0)}};
}

LimitExchangeTicketDao* LimitExchangeTicketDao::getInstance() {
    // After destroyInstance this starts an empty store, and pointers obtained earlier are
    // dangling.
    if (!instance()) instance() = std::make_unique<LimitExchangeTicketDao>();
    return instance().get();
}

void LimitExchangeTicketDao::destroyInstance() {
    instance().reset();
}

std::vector<LimitExchangeTicketDto> LimitExchangeTicketDao::selectAll() {
    return select([](const LimitExchangeTicketDto&) { return true; });
}

std::vector<LimitExchangeTicketDto>
LimitExchangeTicketDao::select(const std::function<bool(const LimitExchangeTicketDto&)>& pred) {
    std::vector<LimitExchangeTicketDto> out;
    // Calling an empty std::function would throw, so no predicate selects nothing.
    if (!pred) return out;
    for (const auto& [id, row] : getInstance()->_entities)
        if (pred(row)) out.push_back(row);
    return out;
}

LimitExchangeTicketDto LimitExchangeTicketDao::selectById(std::int64_t id) {
    const auto& rows = getInstance()->_entities;
    auto it = rows.find(id);
    // An unknown id gives a default row with id 0; isById tells the cases apart.
    return it == rows.end() ? LimitExchangeTicketDto{} : it->second;
}

bool LimitExchangeTicketDao::isById(std::int64_t id) {
    return getInstance()->_entities.count(id) != 0;
}

int LimitExchangeTicketDao::convertToItemConditionType(const std::string& text) {
    if (text == "1") return 1;
    if (text == "3") return 3;
    return 2;
}

void LimitExchangeTicketDao::updateEntity(const LimitExchangeTicketDto& row) {
    // Replaces a row with the same id whole, without merging fields.
    getInstance()->_entities[row.userLimitItemId] = row;
}

void LimitExchangeTicketDao::deleteEntity(const LimitExchangeTicketDto& row) {
    getInstance()->_entities.erase(row.userLimitItemId);
}

void LimitExchangeTicketDao::clearEntityList() {
    getInstance()->_entities.clear();
}
