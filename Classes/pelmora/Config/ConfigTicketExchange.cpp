#include "Classes/pelmora/Config/ConfigTicketExchange.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace {

ConfigTicketExchange* s_instance = nullptr;
using R = PartsBaseReader;

ExchangeObjectInfo readOffer(const engine::ValueMap& m) {
    ExchangeObjectInfo o;
    o.objectExchangeId = R::getDataLL(m, "objectExchangeId");
    o.objectType = static_cast<GameObjectType>(R::getDataInt(m, "objectType"));
    o.objectId = R::getDataLL(m, "objectId");
    o.rewardCount = R::getDataInt(m, "rewardCount");
    o.useObjectType = static_cast<GameObjectType>(R::getDataInt(m, "useObjectType"));
    o.useObjectId = R::getDataLL(m, "useObjectId");
    o.useObjectCount = R::getDataInt(m, "useObjectCount");
    o.currentObjectCount = R::getDataInt(m, "currentObjectCount");
    o.exchangeCount = R::getDataInt(m, "exchangeCount");
    o.maxExchangeCount = R::getDataInt(m, "maxExchangeCount");
    o.currentCardCount = R::getDataInt(m, "currentCardCount");
    return o;
}

} // namespace

ConfigTicketExchange* ConfigTicketExchange::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigTicketExchange();
        s_instance->init();
    }
    return s_instance;
}

void ConfigTicketExchange::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigTicketExchange::putBack() {
    // The server takes the group id as a number here; an integer one, so that no id past 2^53
    // loses its last digits.
    return {{"exchangeGroupId", engine::Value(static_cast<long long>(exchangeGroupId))}};
}

void ConfigTicketExchange::send() {
    sendTo(reqpath::ConfigTicketExchange::groupList, false, false);
}

void ConfigTicketExchange::clearList() {
    exchangeGroupTitle.clear();
    exchangeEndDate.clear();
    exchangeTargetList.clear();
}

void ConfigTicketExchange::setup(const engine::ValueMap& reply) {
    clearList();
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    if (result.count("exchangeGroupTitle")) exchangeGroupTitle = R::getDataStr(result, "exchangeGroupTitle");
    if (result.count("exchangeEndDate")) exchangeEndDate = R::getDataStr(result, "exchangeEndDate");
    for (const engine::Value& v : R::getDataVec(result, "exchangeDtoList"))
        if (v.getType() == engine::Value::Type::MAP) exchangeTargetList.push_back(readOffer(v.asValueMap()));
    for (const engine::Value& v : R::getDataVec(result, "removeItemList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = R::getDataMap(v.asValueMap(), "tUserItem");
        if (row.empty()) continue; // an entry without its row changes no count
        TUserItem item;
        item.setup(row);
        TUserItemDao::updateEntity(item);
    }
}

bool ConfigTicketExchange::isEnableExchangeDate() const {
    return DateUtil::timeValueOf(exchangeEndDate) >= TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

namespace {
// A refused request shows no title, end date or offers of an earlier group: setup empties them first and
// reads nothing else then. Its screens read the status.
[[maybe_unused]] const bool kReadsRefusalConfigTicketExchange =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigTicketExchange*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
