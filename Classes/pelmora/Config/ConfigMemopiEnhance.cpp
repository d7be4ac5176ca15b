/*
 * Runs one training request and applies its reply to the local tables. sendTo keeps the base and
 * materials in the object, putBack turns them into the request body, and fromJSON turns a refusal
 * by setup into a failed parse. setup checks the two required maps before its first table write,
 * then stores the balance, the trained row, the story row, the remaining materials and the
 * removals in that order. The static selection is separate from any single request; the small
 * functions at the end give its Selection base the table lookups it needs.
 */
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"
#include "Classes/pelmora/logic/TrainingSelection.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {

using R = PartsBaseReader;

// The longest value, the lowest 64-bit number, takes 20 characters with its sign, so 24 bytes hold
// it with the closing zero.
std::string decimal(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

// Presence is asked apart from the value: a "gold" of 0 must still be applied, while a missing one
// must not touch the balance.
bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// An empty map counts as absent, so an empty "tUserMemoryPiece" is refused like a missing one, and
// an empty "tStoryStatus" writes no story row.
bool isMap(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP &&
           !it->second.asValueMap().empty();
}

// Copies the values as the reply gives them; the "upper" values are read too, not worked out from
// before and after.
ConfigMemopiEnhance::EnhanceMemoryPiece readEnhanceMemoryPiece(const engine::ValueMap& m) {
    ConfigMemopiEnhance::EnhanceMemoryPiece e;
    e.userMemoryPieceId = R::getDataLL(m, "userMemoryPieceId");
    e.memoryPieceId = R::getDataLL(m, "memoryPieceId");
    e.beforeHp = R::getDataInt(m, "beforeHp");
    e.afterHp = R::getDataInt(m, "afterHp");
    e.upperHp = R::getDataInt(m, "upperHp");
    e.beforeAttack = R::getDataInt(m, "beforeAttack");
    e.afterAttack = R::getDataInt(m, "afterAttack");
    e.upperAttack = R::getDataInt(m, "upperAttack");
    e.beforeRecovery = R::getDataInt(m, "beforeRecovery");
    e.afterRecovery = R::getDataInt(m, "afterRecovery");
    e.upperRecovery = R::getDataInt(m, "upperRecovery");
    e.beforeMaxLevel = R::getDataInt(m, "beforeMaxLevel");
    e.afterMaxLevel = R::getDataInt(m, "afterMaxLevel");
    e.beforeExp = R::getDataInt(m, "beforeExp");
    e.afterExp = R::getDataInt(m, "afterExp");
    e.upperExp = R::getDataInt(m, "upperExp");
    e.beforeLevel = R::getDataInt(m, "beforeLevel");
    e.afterLevel = R::getDataInt(m, "afterLevel");
    e.upperLevel = R::getDataInt(m, "upperLevel");
    e.beforeLimitBreakCount = R::getDataInt(m, "beforeLimitBreakCount");
    e.afterLimitBreakCount = R::getDataInt(m, "afterLimitBreakCount");
    // The flags arrive as numbers, and a value other than 0 means true.
    e.isMax = R::getDataInt(m, "isMax") != 0;
    e.isLimitBreak = R::getDataInt(m, "isLimitBreak") != 0;
    e.isOpenStory = R::getDataInt(m, "isOpenStory") != 0;
    e.isExtraSkill = R::getDataInt(m, "isExtraSkill") != 0;
    e.beforeSpecialSkillId = R::getDataLL(m, "beforeSpecialSkillId");
    e.afterSpecialSkillId = R::getDataLL(m, "afterSpecialSkillId");
    return e;
}

} // namespace

namespace {
// Defined before the selection below, which copies it at start.
const ConfigSortMemopi s_defaultTrainingSort(
    static_cast<ConfigSortMemopi::SortType>(sortdefault::ConfigMemopiEnhance::memopi.sortType),
    sortdefault::ConfigMemopiEnhance::memopi.ascending,
    sortdefault::ConfigMemopiEnhance::memopi.membersFirst);
} // namespace

ConfigMemopiEnhance::OnMemorySaveData ConfigMemopiEnhance::s_onMemorySaveData;

ConfigMemopiEnhance* ConfigMemopiEnhance::create() {
    return engine::createAutoreleased<ConfigMemopiEnhance>();
}

const std::string& ConfigMemopiEnhance::getUrl() {
    return reqpath::ConfigMemopiEnhance::url;
}

// The fields are set before the base call because putBack takes the body from them, not from
// arguments. An id listed twice means two copies of that row.
bool ConfigMemopiEnhance::sendTo(std::int64_t base, const std::vector<std::int64_t>& materials) {
    baseUserMemoryPieceId = base;
    materialUserMemoryPieceIdList = materials;
    return ConfigBase::sendTo(getUrl(), false, false);
}

// Ids and counts go out as decimal text. Base 5 with materials 7, 7 and 9 gives the base "5" and
// three entries: "7", "7" and "9".
engine::ValueMap ConfigMemopiEnhance::putBack() {
    engine::ValueVector list;
    list.reserve(materialUserMemoryPieceIdList.size());
    // One entry per copy: a row used twice is listed twice, each with count "1".
    for (std::int64_t id : materialUserMemoryPieceIdList)
        list.emplace_back(engine::ValueMap{{"userMemoryPieceId", engine::Value(decimal(id))},
                                           {"count", engine::Value(decimal(1))}});
    return {{"baseUserMemoryPieceId", engine::Value(decimal(baseUserMemoryPieceId))},
            {"materialMemoryPieceList", engine::Value(std::move(list))}};
}

// The flag is cleared first so that an earlier refusal can't fail a later good reply on the same
// object. The base parse has to stay on the left of the test: the flag is read only after it has
// run.
bool ConfigMemopiEnhance::fromJSON(cJSON* document) {
    _replyRefused = false;
    return ConfigBase::fromJSON(document) && !_replyRefused;
}

void ConfigMemopiEnhance::setup(const engine::ValueMap& reply) {
    // Reset before the early returns below, so an empty or refused reply never shows the values of
    // the one before.
    result = Result();
    // An empty map here does not yet tell why it is empty. The type test below separates an empty
    // "result", which is accepted, from a missing or wrongly typed one, which goes on to the
    // refusal.
    const engine::ValueMap& res = R::getDataMap(reply, "result");
    // An empty "result" is a success that applies nothing: the result stays zero.
    if (res.empty() && has(reply, "result") && reply.at("result").getType() == engine::Value::Type::MAP)
        return;
    // Without the trained piece and its new row there is nothing whole to apply: the
    // tables stay as they are and the screen hears of a failure, not of a zero result.
    if (!isMap(res, "enhanceMemoryPiece") || !isMap(res, "tUserMemoryPiece")) {
        engine::log(engine::LogLevel::Error,
                    "ConfigMemopiEnhance: the reply lacks \"enhanceMemoryPiece\" or \"tUserMemoryPiece\"; "
                    "nothing applied");
        // Read by fromJSON once the base parse is back; setup itself has no return value to report
        // with.
        _replyRefused = true;
        return;
    }
    result.successType = R::getDataInt(res, "successType");

    const auto accountId = PlatformUtils::getAccountId<long long>();
    // A reply without the new balance keeps the old one.
    if (has(res, "gold")) {
        // The row is read first and written back whole, so the account's other columns keep their
        // values. The id is set again so that the write goes to this account whatever the lookup
        // returned.
        TAccount account = TAccountDao::selectById(accountId);
        account.accountId = accountId;
        // Read within the balance's range: a 64-bit reply value would wrap the int.
        account.gold = R::getDataCount(res, "gold");
        TAccountDao::updateEntity(account);
    }

    result.enhanceMemoryPiece = readEnhanceMemoryPiece(R::getDataMap(res, "enhanceMemoryPiece"));

    TUserMemoryPiece trained;
    trained.setup(R::getDataMap(res, "tUserMemoryPiece"));
    TUserMemoryPieceDao::updateEntity(trained);

    if (isMap(res, "tStoryStatus")) {
        TStoryStatus story;
        story.setup(R::getDataMap(res, "tStoryStatus"));
        // The story row is filed under the current account, over any account id the reply's map
        // may have set.
        story.accountId = accountId;
        TStoryStatusDao::updateEntity(story);
    }
    // Entries that are not maps are passed over without stopping the rest.
    for (const engine::Value& row : R::getDataVec(res, "updateMaterialMemoryPiece")) {
        if (row.getType() != engine::Value::Type::MAP) continue;
        TUserMemoryPiece kept;
        kept.setup(row.asValueMap());
        TUserMemoryPieceDao::updateEntity(kept);
    }
    // The id is read through its text; text that does not start with a number gives 0. An id
    // without a row is skipped, so one listed twice is deleted once.
    for (const engine::Value& id : R::getDataVec(res, "removeUserMemoryPieceIds")) {
        const std::int64_t userMemoryPieceId = std::strtoll(id.asString().c_str(), nullptr, 10);
        if (TUserMemoryPieceDao::isById(userMemoryPieceId))
            TUserMemoryPieceDao::deleteEntity(TUserMemoryPieceDao::selectById(userMemoryPieceId));
    }
}

// --- the kept selection ---

ConfigMemopiEnhance::OnMemorySaveData::OnMemorySaveData() : Selection(s_defaultTrainingSort) {
    // Only capacity is set aside; the list itself starts empty.
    materialUserMemoryPieceIdList.reserve(sortdefault::kTrainingMaterialReserve);
}

const ConfigSortMemopi& ConfigMemopiEnhance::OnMemorySaveData::getDefaultConfigSort() const {
    return s_defaultTrainingSort;
}

int ConfigMemopiEnhance::OnMemorySaveData::copiesOf(std::int64_t userMemoryPieceId) {
    return TUserMemoryPieceDao::selectById(userMemoryPieceId).memoryPieceCount;
}

// The counting rule lives in MemopiEnhanceLogic, so a change there also changes this selection.
int ConfigMemopiEnhance::OnMemorySaveData::sameMaterialCount(std::int64_t userMemoryPieceId,
                                                             const std::vector<std::int64_t>& list) {
    return MemopiEnhanceLogic::getSameMaterialCount(userMemoryPieceId, list);
}

// A row in the table is the whole test of ownership; on false, validate drops the base together
// with its materials.
bool ConfigMemopiEnhance::OnMemorySaveData::keepsBase(std::int64_t userMemoryPieceId) {
    return TUserMemoryPieceDao::isById(userMemoryPieceId);
}

// A row that is gone counts as 0 copies, so validate removes its material entries altogether. With
// 2 copies left and three entries, one entry goes.
int ConfigMemopiEnhance::OnMemorySaveData::copiesKept(std::int64_t userMemoryPieceId) {
    return TUserMemoryPieceDao::isById(userMemoryPieceId)
               ? TUserMemoryPieceDao::selectById(userMemoryPieceId).memoryPieceCount
               : 0;
}
