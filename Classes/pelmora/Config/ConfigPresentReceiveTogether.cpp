/*
 * Applies the reply to a request for many presents and adds up what came in, per summary entry.
 * sendTo picks the reader for the path; setup resets the totals and runs it. receiveSelected walks
 * a list of presents, grants each and adds its count to an entry, while receiveOrbs gets one
 * combined result with the ids of the orbs. Both take the presents out of ConfigPresent, then read
 * what is left there and finally turn the totals into texts.
 */
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PresentGrants.h"
#include "Classes/pelmora/data/PresentReceiveInstance.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RefusalSetupReader.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// The highest entry handed out below is 39, for itemType 1001, so 40 slots just hold them all. A
// higher entry needs a larger size, or add drops its amount.
constexpr int kReceiveInfoSize = 40;

} // namespace

namespace {
using R = PartsBaseReader;
constexpr int kStatusNotReceived = ConfigPresentReceive::kStatusNotReceived;
} // namespace

ConfigPresentReceiveTogether* ConfigPresentReceiveTogether::getInstance() {
    return PresentReceiveInstance<ConfigPresentReceiveTogether>::get();
}

void ConfigPresentReceiveTogether::destroyInstance() {
    PresentReceiveInstance<ConfigPresentReceiveTogether>::destroy();
}

ConfigPresentReceiveTogether::~ConfigPresentReceiveTogether() = default;

int ConfigPresentReceiveTogether::entryOfItemType(int itemType) {
    switch (itemType) {
    case 0:
    case 16:
    case 23:
    case 25:
        return 3;
    case 17:
        return 19;
    case 18:
        return 20;
    case 20:
        return 22;
    case 21:
        return 23;
    case 22:
        return 24;
    case 24:
        return 33;
    case 26:
        return 35;
    case 108:
        return 36;
    case 1000:
        return 38;
    case 1001:
        return 39;
    default:
        break;
    }
    // Both ranges shift by 3: 1 to 8 become 4 to 11, and 10 to 15 become 13 to 18. Type 9 lies
    // between them and gets kEntryNone.
    if (itemType >= 1 && itemType <= 8) return itemType + 3;
    if (itemType >= 10 && itemType <= 15) return itemType + 3;
    return kEntryNone;
}

// Types 1, 2 and 15 are not looked up here, since receiveSelected settles them first. Entry 25 for
// type 7 is the one receiveOrbs fills directly.
int ConfigPresentReceiveTogether::entryOfObjectType(int objectType) {
    switch (objectType) {
    case 3:
    case 6:
        return 26;
    case 5:
        return 27;
    case 7:
        return 25;
    case 9:
        return 28;
    case 10:
        return 29;
    case 16:
        return 2;
    case 19:
        return 30;
    case 20:
        return 31;
    case 22:
        return 32;
    case 26:
        return 34;
    case 999:
        return 37;
    default:
        return kEntryNone;
    }
}

bool ConfigPresentReceiveTogether::sendTo(const std::string& apiPath, bool, bool) {
    if (apiPath == reqpath::ConfigPresentReceiveTogether::receiveSelect)
        replyHandler = [this](const engine::ValueMap& reply) { receiveSelected(reply); };
    else if (apiPath == reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx)
        replyHandler = [this](const engine::ValueMap& reply) { receiveOrbs(reply); };
    return ConfigBase::sendTo(apiPath, false, false);
}

engine::ValueMap ConfigPresentReceiveTogether::putBack() {
    return {{"selectCategory", engine::Value(selectCategory)}};
}

void ConfigPresentReceiveTogether::setup(const engine::ValueMap& reply) {
    // Has to run before the reader: the totals start as an empty vector, and receiveOrbs writes
    // entry 25 without a range check.
    clearReceiveInfo();
    ConfigGacha::getInstance()->clearPartyData();
    if (replyHandler) replyHandler(reply);
}

void ConfigPresentReceiveTogether::clearReceiveInfo() {
    receiveCount = 0;
    didNotReceiveCount = 0;
    messageTemplateId = -1;
    receiveInfo.assign(kReceiveInfoSize, 0);
    receiveInfoStr.assign(kReceiveInfoSize, "0");
}

// kEntryNone is -1 and must be caught before the cast, which would turn it into a huge index. The
// amount is then missing from the summary, though receiveSelected still counts the present as
// received.
void ConfigPresentReceiveTogether::add(int entry, std::int64_t count) {
    if (entry < 0 || entry >= kReceiveInfoSize) return;
    saturate::addTo(receiveInfo[static_cast<std::size_t>(entry)], count);
}

// The texts are a snapshot, so this runs after the last change to receiveInfo.
void ConfigPresentReceiveTogether::writeTexts() {
    for (int i = 0; i < kReceiveInfoSize; ++i)
        receiveInfoStr[static_cast<std::size_t>(i)] =
            R::longToStringWithComma(receiveInfo[static_cast<std::size_t>(i)], false);
}

void ConfigPresentReceiveTogether::receiveSelected(const engine::ValueMap& reply) {
    receivedCardIdList.clear();
    ConfigMemopiInfo::getInstance()->clear();
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    const bool refusal = R::getDataInt(reply, "status") == kStatusNotReceived;
    for (const engine::Value& v : R::getDataVec(result, "list")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& element = v.asValueMap();
        if (presentgrant::takeRefusalMessage(element, refusal, messageTemplateId)) continue;
        const std::int64_t count = R::getDataCountLL(element, "count");
        const int objectType = R::getDataInt(element, "objectType");
        if (objectType == 1) {
            presentgrant::grantPrinces(element, receivedCardIdList);
            add(0, count);
        } else if (objectType == 15) {
            presentgrant::grantStyle(element);
            add(1, count);
        } else if (objectType == 2) {
            // grantItem applies the item and also returns the itemType that picks the entry: type
            // 17 with count 3 adds 3 to entry 19.
            add(entryOfItemType(presentgrant::grantItem(element).itemType), count);
        } else {
            // A type without a case, such as 16, is only summed in the loop; memory pieces are
            // applied once for the whole result after it.
            switch (objectType) {
            case 3:
            case 6:
                presentgrant::grantGold(element);
                break;
            case 5:
                presentgrant::grantFreeCoin(element);
                break;
            case 9:
                presentgrant::grantFreeGachaPoint(element);
                break;
            case 999:
                presentgrant::grantPaidCoin(element);
                break;
            default:
                break;
            }
            add(entryOfObjectType(objectType), count);
        }
        ConfigReward::getInstance()->setupCompFlg(element);
        ConfigPresent::getInstance()->erasePresent(R::getDataLL(element, "presentId"));
        ++receiveCount;
    }
    presentgrant::storeUserCards(result);
    presentgrant::updateMemoryPieces(result);
    didNotReceiveCount = ConfigPresent::getInstance()->getPresentCount();
    writeTexts();
}

void ConfigPresentReceiveTogether::receiveOrbs(const engine::ValueMap& reply) {
    const engine::ValueMap& one = R::getDataMap(R::getDataMap(reply, "result"), "one");
    // The message is taken only under 56; with another status messageTemplateId stays at the -1
    // that clearReceiveInfo set.
    if (R::getDataInt(reply, "status") == kStatusNotReceived && one.count("messageTemplateId"))
        messageTemplateId = R::getDataInt(one, "messageTemplateId");
    for (const engine::Value& id : R::getDataVec(one, "presentIdList")) {
        ConfigPresent::getInstance()->erasePresent(presentgrant::idOf(id));
        ++receiveCount;
    }
    // The amount comes from the reply, not from the number of ids, and can be assigned because
    // setup has just zeroed the entry.
    receiveInfo[25] = R::getDataCountLL(one, "orbCount");
    presentgrant::addFreeGachaPoint(R::getDataCount(one, "orbSubPresentCount"));
    // What is left is counted in the orbs alone, not in the presents tab.
    didNotReceiveCount = ConfigPresent::getInstance()->getOrbCount();
    writeTexts();
}

namespace {
// 56: some were not received; the reply lists each with its message, which the screen
// shows.
[[maybe_unused]] const bool kReadsRefusalConfigPresentReceiveTogether =
    refusalreaders::add(&refusalreaders::setupOnStatus<ConfigPresentReceiveTogether, kStatusNotReceived>);
} // namespace
