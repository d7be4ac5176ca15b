/*
 * Applies the reply to a request for one present to the player's local data. sendTo stores the
 * reader that belongs to the path in replyHandler, and setup runs it when a reply comes in. The
 * readers hand the grants to presentgrant, take the presents dealt with out of ConfigPresent and
 * leave the outcome in public fields. setPresentData has to come before the send, because putBack
 * builds the parameters from the fields it fills.
 */
#include "Classes/pelmora/Config/ConfigPresentReceive.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PresentGrants.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RefusalSetupReader.h"

namespace {
ConfigPresentReceive* s_instance = nullptr;
using R = PartsBaseReader;
} // namespace

ConfigPresentReceive* ConfigPresentReceive::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPresentReceive();
        s_instance->init();
    }
    return s_instance;
}

// The delegate is detached before the release, since the object may be gone afterwards. Nulling
// the pointer lets the next getInstance build and init a fresh one.
void ConfigPresentReceive::destroyInstance() {
    if (!s_instance) return;
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

ConfigPresentReceive::~ConfigPresentReceive() = default;

void ConfigPresentReceive::setPresentData(std::int64_t id, int position) {
    presentId = id;
    offset = position;
}

// The caller's two flags are ignored and false is passed on for both.
bool ConfigPresentReceive::sendTo(const std::string& apiPath, bool, bool) {
    if (apiPath == reqpath::ConfigPresentReceive::receiveOneEx)
        replyHandler = [this](const engine::ValueMap& reply) { receivePresent(reply); };
    else if (apiPath == reqpath::ConfigPresentReceive::receiveOneOrbEx)
        replyHandler = [this](const engine::ValueMap& reply) { receiveOrb(reply); };
    // Kept from reply to reply, a refused present whose reply names no message would show the
    // message of an earlier, different present: a plainly wrong result. Each send starts empty.
    messageTemplateId = -1;
    return ConfigBase::sendTo(apiPath, false, false);
}

// The id goes out as decimal text, the offset and the fixed limit of 1 as numbers.
engine::ValueMap ConfigPresentReceive::putBack() {
    return {{"presentId", engine::Value(std::to_string(static_cast<long long>(presentId)))},
            {"offset", engine::Value(offset)},
            {"limit", engine::Value(1)}};
}

void ConfigPresentReceive::setup(const engine::ValueMap& reply) {
    ConfigGacha::getInstance()->clearPartyData();
    // Calling an empty std::function throws, so a reply that comes before a reader was chosen is
    // passed over.
    if (replyHandler) replyHandler(reply);
}

void ConfigPresentReceive::receivePresent(const engine::ValueMap& reply) {
    // Emptied before the check for a result, so that a reply without one does not leave the cards
    // of an earlier present in the list.
    receivedCardIdList.clear();
    ConfigMemopiInfo::getInstance()->clear();
    isReceived = true;
    if (!reply.count("result")) {
        isReceived = false;
        return;
    }
    // Status 56 only lowers the flag. Reading goes on, because such a reply can carry the
    // messageTemplateId to show.
    if (R::getDataInt(reply, "status") == kStatusNotReceived) isReceived = false;

    const engine::ValueMap& one = R::getDataMap(R::getDataMap(reply, "result"), "one");
    recoverCount = R::getDataCount(one, "recoverCount");
    if (one.count("messageTemplateId")) messageTemplateId = R::getDataInt(one, "messageTemplateId");

    // The type decides which grant is applied; 3 and 6 both end in grantGold. A type without a
    // case grants nothing here, yet its present still leaves the box below.
    switch (R::getDataInt(one, "objectType")) {
    case 1:
        presentgrant::storeUserCards(one);
        for (const presentgrant::GrantedCard& card : presentgrant::grantedCards(one)) {
            receivedCardIdList.push_back(card.cardId);
            presentgrant::cardBookAndParty(card.cardId, *card.object);
        }
        break;
    case 15:
        presentgrant::grantStyle(one);
        break;
    case 16:
        presentgrant::updateMemoryPieces(one);
        break;
    case 2:
        presentgrant::grantItem(one);
        break;
    case 3:
    case 6:
        presentgrant::grantGold(one);
        break;
    case 5:
        presentgrant::grantFreeCoin(one);
        break;
    case 7:
        presentgrant::addFreeGachaPoint(R::getDataCount(one, "orbSubPresentCount"));
        break;
    case 9:
        presentgrant::grantFreeGachaPoint(one);
        break;
    case 999:
        presentgrant::grantPaidCoin(one);
        break;
    default:
        break;
    }
    if (one.count("presentId")) ConfigPresent::getInstance()->erasePresent(R::getDataLL(one, "presentId"));
    ConfigReward::getInstance()->setupCompFlg(one);
}

void ConfigPresentReceive::receiveOrb(const engine::ValueMap& reply) {
    // This reader takes no recoverCount from the reply, so the value of an earlier receiveOneEx is
    // wiped.
    recoverCount = 0;
    isReceived = true;
    if (!reply.count("result")) {
        isReceived = false;
        return;
    }
    if (R::getDataInt(reply, "status") == kStatusNotReceived) isReceived = false;

    const engine::ValueMap& one = R::getDataMap(R::getDataMap(reply, "result"), "one");
    presentgrant::applyOrbUser(one);
    presentgrant::addFreeGachaPoint(R::getDataCount(one, "orbSubPresentCount"));
    if (one.count("messageTemplateId")) messageTemplateId = R::getDataInt(one, "messageTemplateId");
    // One reply can name several presents, and each id in the list is erased.
    for (const engine::Value& id : R::getDataVec(one, "presentIdList"))
        ConfigPresent::getInstance()->erasePresent(presentgrant::idOf(id));
}

namespace {
// 56: some were not received; the reply lists each with its message, which the screen
// shows.
[[maybe_unused]] const bool kReadsRefusalConfigPresentReceive = refusalreaders::add(
    &refusalreaders::setupOnStatus<ConfigPresentReceive, ConfigPresentReceive::kStatusNotReceived>);
} // namespace
