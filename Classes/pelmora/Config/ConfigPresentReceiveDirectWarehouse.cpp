/*
 * Applies the reply of a receive that puts prince cards straight into the warehouse houseId. The
 * caller fills the request fields, putBack sends them, and setup works through the reply. It first
 * stores the card and warehouse rows the reply brings, then grants the listed presents one by one,
 * and last asks ConfigPresent how many are left. The totals stay in the fields until the next
 * reply or clearReceiveInfo.
 */
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PresentGrants.h"
#include "Classes/pelmora/data/PresentReceiveInstance.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatus.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RefusalSetupReader.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {
using R = PartsBaseReader;
} // namespace

const std::string& ConfigPresentReceiveDirectWarehouse::requestTag =
    reqpath::ConfigPresentReceiveDirectWarehouse::requestTag;

ConfigPresentReceiveDirectWarehouse* ConfigPresentReceiveDirectWarehouse::getInstance() {
    return PresentReceiveInstance<ConfigPresentReceiveDirectWarehouse>::get();
}

void ConfigPresentReceiveDirectWarehouse::destroyInstance() {
    PresentReceiveInstance<ConfigPresentReceiveDirectWarehouse>::destroy();
}

ConfigPresentReceiveDirectWarehouse::~ConfigPresentReceiveDirectWarehouse() = default;

engine::ValueMap ConfigPresentReceiveDirectWarehouse::putBack() {
    return {{"houseId", engine::Value(houseId)},
            {"presentId", engine::Value(std::to_string(static_cast<long long>(presentId)))},
            {"selectCategory", engine::Value(selectCategory)},
            {"offset", engine::Value(offset)}};
}

// Resets the outcome only. The four fields putBack sends keep their values, so the caller sets
// each one that must differ in the next request.
void ConfigPresentReceiveDirectWarehouse::clearReceiveInfo() {
    receiveCount = 0;
    didNotReceiveCount = 0;
    receiveInfo = 0;
    messageTemplateId = -1;
    receivedCardIdList.clear();
}

void ConfigPresentReceiveDirectWarehouse::setup(const engine::ValueMap& reply) {
    clearReceiveInfo();
    ConfigGacha::getInstance()->clearPartyData();
    // Required keys; a reply without them receives nothing.
    if (!reply.count("result") || !reply.count("status"))
        engine::log(engine::LogLevel::Error, "ConfigPresentReceiveDirectWarehouse: the reply has no %s",
                    reply.count("result") ? "status" : "result");
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    // Under 56 the list may mix received and refused presents, so the status does not settle the
    // whole reply; it is passed on and judged per element.
    const bool refusal = R::getDataInt(reply, "status") == ConfigPresentReceive::kStatusNotReceived;

    presentgrant::storeUserCards(result);
    // The merge part is optional and brings its own card rows besides the changed warehouse rows.
    if (result.count("mergeResult")) {
        const engine::ValueMap& merge = R::getDataMap(result, "mergeResult");
        presentgrant::storeUserCards(merge);
        for (const engine::Value& v : R::getDataVec(merge, "updateTUserCardWarehouseStatusList")) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            TUserCardWarehouseStatus row;
            row.setup(v.asValueMap());
            TUserCardWarehouseStatusDao::updateEntity(row);
        }
    }
    for (const engine::Value& v : R::getDataVec(result, "list")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& element = v.asValueMap();
        // An element taken as a refusal is skipped whole: no grant, no count, and its present
        // stays in the box.
        if (presentgrant::takeRefusalMessage(element, refusal, messageTemplateId)) continue;
        if (R::getDataInt(element, "objectType") != 1) continue;
        // A prince that joins the card box goes into the chosen warehouse.
        presentgrant::grantPrinces(element, receivedCardIdList,
                                   [this](const presentgrant::GrantedCard& card) {
                                       // houseId is read now, not when the request was sent, so it
                                       // must not change between the send and the reply, or the
                                       // card is filed under another warehouse.
                                       TUserCardWarehouseStatus status;
                                       status.userCardId = card.userCardId();
                                       status.accountId = presentgrant::accountId();
                                       status.houseId = houseId;
                                       TUserCardWarehouseStatusDao::updateEntity(status);
                                   });
        // receiveInfo adds up the amounts while receiveCount counts presents: one with count 3 and
        // one with count 1 give 4 and 2.
        saturate::addTo(receiveInfo, R::getDataCountLL(element, "count"));
        ConfigReward::getInstance()->setupCompFlg(element);
        ConfigPresent::getInstance()->erasePresent(R::getDataLL(element, "presentId"));
        ++receiveCount;
    }
    // Read after the loop, so that the presents erased above are no longer in it. It is what the
    // box still holds, not the number of refused elements.
    didNotReceiveCount = ConfigPresent::getInstance()->getPresentCount();
}

namespace {
// 56: some were not received; the reply lists each with its message, which the screen
// shows.
[[maybe_unused]] const bool kReadsRefusalConfigPresentReceiveDirectWarehouse =
    refusalreaders::add(&refusalreaders::setupOnStatus<ConfigPresentReceiveDirectWarehouse,
                                                       ConfigPresentReceive::kStatusNotReceived>);
} // namespace
