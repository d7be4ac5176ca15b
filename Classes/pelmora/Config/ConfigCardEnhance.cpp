#include "Classes/pelmora/Config/ConfigCardEnhance.h"

#include "Classes/pelmora/data/card/PrinceStyleRelease.h"
#include "Classes/pelmora/logic/TrainingSelection.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {
ConfigCardMaterial* s_material = nullptr;

bool existsOutsideWarehouse(std::int64_t userCardId) {
    return TUserCardDao::isById(userCardId) && !TUserCardWarehouseStatusDao::isById(userCardId);
}
} // namespace

// --- material merge ---

const std::string& ConfigCardMaterial::RequestTag = reqpath::ConfigCardMaterial::RequestTag;

// The merge of the rules layer goes out through this object.
[[maybe_unused]] static const bool s_mergeSender =
    (CardMaterialLogic::setSender([](const std::vector<std::int64_t>& ids,
                                     const std::vector<std::int64_t>& used, INetworkManager* delegate,
                                     std::function<void(bool)> done) {
         return ConfigCardMaterial::getInstance()->sendMerge(ids, used, delegate, std::move(done));
     }),
     true);

ConfigCardMaterial::ConfigCardMaterial() {
    ConfigBase::setDelegate(this);
}

ConfigCardMaterial* ConfigCardMaterial::getInstance() {
    if (!s_material) s_material = new ConfigCardMaterial();
    return s_material;
}

void ConfigCardMaterial::destroyInstance() {
    if (s_material) {
        // A merge still out is over for us: its ids stay for the next one.
        s_material->finish(false);
        s_material->release();
    }
    s_material = nullptr;
}

bool ConfigCardMaterial::sendMerge(const std::vector<std::int64_t>& ids,
                                   const std::vector<std::int64_t>& used, INetworkManager* delegate,
                                   std::function<void(bool)> done) {
    setCardIds(ids);
    _owner = delegate;
    _done = std::move(done);
    // The ids are emptied when the body that leaves is built rather than right after sendTo: a
    // send put off while another request is out builds its body later and would go out empty.
    _emptyIdsOnBuild = true;
    if (!sendTo(RequestTag, false, false)) {
        _emptyIdsOnBuild = false;
        _done = nullptr;
        return false;
    }
    if (!used.empty()) {
        // The merge may rewrite or delete the rows of a used-up master: a remembered
        // material of which two or more rows lie outside the warehouse is dropped.
        ConfigCardEnhance::OnMemorySaveData& memory = ConfigCardEnhance::s_onMemorySaveData;
        std::vector<std::int64_t> kept;
        for (std::int64_t userCardId : memory.materialUserCardIds) {
            const std::int64_t cardId = TUserCardDao::selectById(userCardId).cardId;
            const bool usedUp = std::find(used.begin(), used.end(), cardId) != used.end();
            if (!usedUp || TUserCardCustomDao::selectOutOfWarehouseByCardId(cardId).size() <= 1)
                kept.push_back(userCardId);
        }
        memory.removeAllMaterialUserCardId();
        for (std::int64_t userCardId : kept)
            memory.addMaterialUserCardId(userCardId, 1);
    }
    return true;
}

void ConfigCardMaterial::finish(bool ok) {
    std::function<void(bool)> done = std::move(_done);
    _done = nullptr;
    if (done) done(ok);
}

// A failure the owner may still re-send: the rules hear it at once (their ids go with the
// next merge), and the completion stays so that the re-sent merge's success reaches them.
void ConfigCardMaterial::failedForNow() {
    if (!_done) return;
    std::function<void(bool)> done = _done;
    done(false);
}

void ConfigCardMaterial::eventConnectionStart(std::string apiPath) {
    if (_owner) _owner->eventConnectionStart(apiPath);
}

void ConfigCardMaterial::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    retain(); // the owner may let go of us
    finish(getResultCode() == 0);
    if (_owner) _owner->eventConnectionEnd(apiPath, request);
    release();
}

void ConfigCardMaterial::eventConnectionError(std::string apiPath, engine::Ref* request) {
    retain();
    failedForNow();
    if (_owner) _owner->eventConnectionError(apiPath, request);
    release();
}

void ConfigCardMaterial::eventConnectionReview() {
    finish(false);
    if (_owner) _owner->eventConnectionReview();
}

void ConfigCardMaterial::eventConnectionUpdateApplication() {
    finish(false);
    if (_owner) _owner->eventConnectionUpdateApplication();
}

void ConfigCardMaterial::eventConnectionUpdateResource() {
    finish(false);
    if (_owner) _owner->eventConnectionUpdateResource();
}

void ConfigCardMaterial::eventConnectionUpdateMaster(bool flag) {
    finish(false);
    if (_owner) _owner->eventConnectionUpdateMaster(flag);
}

void ConfigCardMaterial::eventConnectionMaintenance(const engine::ValueMap& map) {
    finish(false);
    if (_owner) _owner->eventConnectionMaintenance(map);
}

void ConfigCardMaterial::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_owner) _owner->eventConnectionRetryNotify(request, retry);
}

engine::ValueMap ConfigCardMaterial::putBack() {
    engine::ValueVector ids;
    ids.reserve(cardIds.size());
    for (std::int64_t id : cardIds)
        ids.emplace_back(std::to_string(static_cast<long long>(id)));
    engine::ValueMap body{{"cardIds", engine::Value(std::move(ids))}};
    if (_emptyIdsOnBuild && HttpRequestCommon::getInstance()->queueSize() == 0) {
        // This body leaves now (the transport takes a request only when it holds none): the
        // merge's ids go once, and a re-send after a failure does not send them again.
        _emptyIdsOnBuild = false;
        setCardIds({});
    }
    PartsBaseReader::dispValueMap(body);
    return body;
}

void ConfigCardMaterial::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    for (const engine::Value& row : PartsBaseReader::getDataVec(result, "updateList")) {
        if (row.getType() != engine::Value::Type::MAP) continue;
        TUserCard card;
        card.setup(row.asValueMap());
        TUserCardDao::updateEntity(card);
    }
    for (const engine::Value& row : PartsBaseReader::getDataVec(result, "deleteList")) {
        if (row.getType() != engine::Value::Type::MAP) continue;
        TUserCard card;
        card.setup(row.asValueMap());
        TUserCardDao::deleteEntity(card);
    }
}

// --- training ---

namespace {
// Defined before the selection below, which copies it at start.
const ConfigSortPrince s_defaultTrainingSort(
    static_cast<ConfigSortPrince::SortType>(sortdefault::ConfigCardEnhance::prince.sortType),
    sortdefault::ConfigCardEnhance::prince.ascending, sortdefault::ConfigCardEnhance::prince.membersFirst);
} // namespace

ConfigCardEnhance::OnMemorySaveData ConfigCardEnhance::s_onMemorySaveData;

const std::string& ConfigCardEnhance::getUrl() {
    return reqpath::ConfigCardEnhance::url;
}

bool ConfigCardEnhance::sendTo(std::int64_t base, const std::vector<std::int64_t>& materials) {
    baseUserCardId = base;
    materialUserCardIds = materials;
    return ConfigBase::sendTo(getUrl(), false, false);
}

engine::ValueMap ConfigCardEnhance::putBack() {
    engine::ValueVector counts;
    counts.reserve(materialUserCardIds.size());
    for (std::int64_t id : materialUserCardIds)
        counts.emplace_back(
            engine::ValueMap{{"userCardId", engine::Value(std::to_string(static_cast<long long>(id)))},
                             {"count", engine::Value(std::string("1"))}});
    engine::ValueMap body{
        {"baseCardId", engine::Value(std::to_string(static_cast<long long>(baseUserCardId)))},
        {"matCountList", engine::Value(std::move(counts))}};
    PartsBaseReader::dispValueMap(body);
    return body;
}

void ConfigCardEnhance::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    result = Result();
    const engine::ValueMap& res = PartsBaseReader::getDataMap(reply, "result");
    if (res.empty()) return;

    const engine::ValueMap& card = PartsBaseReader::getDataMap(res, "card");
    result.cardData = card;
    const std::int64_t baseId = PartsBaseReader::getDataLL(card, "userCardId");
    // A base the table does not hold would be written as the null row: a phantom prince
    // under id 0. The rest of the reply is still taken.
    const bool baseKnown = TUserCardDao::isById(baseId);
    if (!baseKnown)
        engine::log(engine::LogLevel::Error, "card/enhance/exec: the trained card %lld is not held",
                    static_cast<long long>(baseId));
    TUserCard base = TUserCardDao::selectById(baseId);
    base.hp = PartsBaseReader::getDataInt(card, "afterHp");
    base.attackPoint = PartsBaseReader::getDataInt(card, "afterAttack");
    base.recoveryPoint = PartsBaseReader::getDataInt(card, "afterHeal");
    base.maxCardLevel = PartsBaseReader::getDataInt(card, "afterMaxLevel");
    base.totalExp = PartsBaseReader::getDataInt(card, "afterExp");
    base.cardLevel = PartsBaseReader::getDataInt(card, "afterLevel");
    base.saleGold = PartsBaseReader::getDataInt(card, "afterSaleGold");
    result.isLimitBreak = PartsBaseReader::getDataInt(card, "isLimitBreak") == 1;
    if (result.isLimitBreak) {
        base.maxCardLevel = PartsBaseReader::getDataInt(card, "afterMaxLevel");
        base.limitBreakCount = PartsBaseReader::getDataInt(card, "afterLimitBreakCount");
    }
    for (const engine::Value& up : PartsBaseReader::getDataVec(card, "skillLevelUpList")) {
        if (up.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = up.asValueMap();
        const std::int64_t skillId = PartsBaseReader::getDataLL(entry, "skillId");
        for (TUserCardSkill& skill : base.skillJson) {
            if (skill.skillId != skillId) continue;
            const int after = PartsBaseReader::getDataInt(entry, "afterSkillLevel");
            if (skill.skillLevel < after) result.isSkillLevelUp = true;
            skill.skillLevel = after;
            break;
        }
    }
    if (baseKnown) TUserCardDao::updateEntity(base);

    // A stack still listed lives on with its new count; a material left out is used up.
    auto removeList = res.find("removeList");
    if (removeList != res.end() && removeList->second.getType() == engine::Value::Type::VECTOR) {
        for (std::int64_t id : materialUserCardIds) {
            const engine::ValueMap* first = nullptr;
            for (const engine::Value& row : removeList->second.asValueVector()) {
                if (row.getType() == engine::Value::Type::MAP &&
                    PartsBaseReader::getDataLL(row.asValueMap(), "userCardId") == id) {
                    first = &row.asValueMap();
                    break;
                }
            }
            if (first) {
                TUserCard stack;
                stack.setup(*first);
                TUserCardDao::updateEntity(stack);
            } else if (TUserCardDao::isById(id)) {
                // The style the used-up card wore is let go first: otherwise its row would go on
                // naming a card that no longer exists as its wearer (a stale stored row).
                princestyle::releaseStyleOf(id);
                TUserCardDao::deleteEntity(TUserCardDao::selectById(id));
            }
        }
    }

    result.successType = PartsBaseReader::getDataInt(res, "successType");
    const auto accountId = PlatformUtils::getAccountId<long long>();
    TAccount account = TAccountDao::selectById(accountId);
    account.accountId = accountId; // a missing row must not be written under the null row's id
    account.gold = PartsBaseReader::getDataInt(res, "gold"); // an int field: a wider read would wrap
    TAccountDao::updateEntity(account);
    materialUserCardIds.clear();
    baseUserCardId = 0;

    if (const engine::ValueMap& status = PartsBaseReader::getDataMap(res, "storyStatus"); !status.empty()) {
        TStoryStatus row;
        row.setup(status);
        row.accountId = accountId;
        TStoryStatusDao::updateEntity(row);
    }
    const engine::ValueMap& storyStatus = PartsBaseReader::getDataMap(res, "userCardStoryStatus");
    if (!storyStatus.empty()) {
        TUserCardStoryStatus story;
        story.setup(storyStatus);
        if (story.playStatus == 0) result.isNewStory = true;
        story.accountId = accountId;
        TUserCardStoryStatusDao::updateEntity(story);
    }
    if (PartsBaseReader::getDataBool(res, "isNewOpenConditionUserCardStory")) result.isNewStory = true;
}

// --- the kept selection ---

ConfigCardEnhance::OnMemorySaveData::OnMemorySaveData() : Selection(getDefaultConfigSort()) {
    materialUserCardIds.reserve(sortdefault::kTrainingMaterialReserve);
}

const ConfigSortPrince& ConfigCardEnhance::OnMemorySaveData::getDefaultConfigSort() {
    return s_defaultTrainingSort;
}

int ConfigCardEnhance::OnMemorySaveData::copiesOf(std::int64_t userCardId) {
    return TUserCardDao::selectById(userCardId).cardCount;
}

int ConfigCardEnhance::OnMemorySaveData::sameMaterialCount(std::int64_t userCardId,
                                                           const std::vector<std::int64_t>& list) {
    return CardEnhanceLogic::getSameMaterialCount(userCardId, list);
}

bool ConfigCardEnhance::OnMemorySaveData::keepsBase(std::int64_t userCardId) {
    return existsOutsideWarehouse(userCardId);
}

int ConfigCardEnhance::OnMemorySaveData::copiesKept(std::int64_t userCardId) {
    return existsOutsideWarehouse(userCardId) ? TUserCardDao::selectById(userCardId).cardCount : 0;
}
