/*
 * Sends one exchange and spreads its reply over shared objects: the event goes to
 * ConfigJewelExchangeTop, the memory piece data to its DAO and ConfigMemopiInfo, and the whole
 * reply to ConfigGacha. getResultList later reads the gains back from ConfigGacha, names them and
 * merges those that belong together, so it shows what ConfigGacha holds at that moment. The parcel
 * and the count are kept here and start empty with each setup.
 */
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/utils/Saturate.h"

using engine::Value;
using R = PartsBaseReader;

namespace {
ConfigJewelExchangeExchange* s_instance = nullptr;
constexpr int kCard = 1;
constexpr int kItem = 2;
constexpr int kMemoryPiece = 16;
} // namespace

const std::string& ConfigJewelExchangeExchange::RequestTag = reqpath::ConfigJewelExchangeExchange::RequestTag;

ConfigJewelExchangeExchange* ConfigJewelExchangeExchange::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigJewelExchangeExchange();
        s_instance->init();
    }
    return s_instance;
}

void ConfigJewelExchangeExchange::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigJewelExchangeExchange::putBack() {
    return {{"exchangeEventId", Value(std::to_string(exchangeEventId))},
            {"prizeId", Value(std::to_string(prizeId))},
            {"count", Value(std::to_string(count))}};
}

void ConfigJewelExchangeExchange::request(std::int64_t eventId, std::int64_t prize, int times) {
    // The three fields are filled before the send because putBack builds the body from them.
    exchangeEventId = eventId;
    prizeId = prize;
    count = times;
    sendTo(RequestTag, false, false);
}

void ConfigJewelExchangeExchange::setup(const engine::ValueMap& reply) {
    parcelName.clear();
    parcelImage.clear();
    exchangeCount = 0;
    if (R::getDataInt(reply, "status") != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    // A refusal or an empty result ends before ConfigGacha is touched, which leaves the gains it
    // already held.
    if (result.empty()) return;
    const engine::ValueMap& event = R::getDataMap(result, "exchangeEventDto");
    // A reply without the event keeps the info already loaded. Only the info is refreshed here;
    // nextDateBoundaryTime changes in ConfigJewelExchangeTop::setup alone.
    if (!event.empty()) ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.setup(event);
    if (result.count("parcelName")) parcelName = R::getDataStr(result, "parcelName");
    if (result.count("parcelImage")) parcelImage = R::getDataStr(result, "parcelImage");
    if (result.count("exchangeCount")) exchangeCount = R::getDataInt(result, "exchangeCount");
    if (result.count("memoryPieceInfo")) {
        const engine::ValueMap& pieces = R::getDataMap(result, "memoryPieceInfo");
        for (const Value& v : R::getDataVec(pieces, "updateTUserMemoryPieceList")) {
            if (v.getType() != Value::Type::MAP) continue;
            TUserMemoryPiece row;
            row.setup(v.asValueMap());
            TUserMemoryPieceDao::updateEntity(row);
        }
        ConfigMemopiInfo::getInstance()->save(pieces);
    }
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // Set before setup, so that the type is in place while the reply is taken in.
    gacha->setApiType(ConfigGacha::API_TYPE_JEWEL_EXCHANGE);
    gacha->setup(reply);
}

// A map with none of the result keys is skipped rather than repeating the line before it.
std::vector<JewelExchangeSetSummaryInfo> ConfigJewelExchangeExchange::getResultList() const {
    std::vector<JewelExchangeSetSummaryInfo> lines;
    for (const Value& v : ConfigGacha::getInstance()->getResultList()) {
        if (v.getType() != Value::Type::MAP) continue;
        JewelExchangeSetSummaryInfo line;
        line.setupFromExchangeResult(v.asValueMap());
        if (static_cast<int>(line.objectType) == 0) continue;
        // The name has to be filled before execSummaryList, which merges cards by it.
        line.name = PelmoraResourceUtil::getObjectName(line.objectType, line.objectId, true);
        line.unit = PelmoraResourceUtil::getObjectUnit(line.objectType, line.objectId, true);
        lines.push_back(std::move(line));
    }
    return execSummaryList(std::move(lines));
}

// Merges in order of first appearance. Item x2, card "A" x1, another item of the same itemType x5
// and card "A" x1 become card "A" x2, then one item line x7.
std::vector<JewelExchangeSetSummaryInfo>
ConfigJewelExchangeExchange::execSummaryList(std::vector<JewelExchangeSetSummaryInfo> list) {
    std::vector<JewelExchangeSetSummaryInfo> cards;
    std::vector<JewelExchangeSetSummaryInfo> rest;
    auto merge = [](std::vector<JewelExchangeSetSummaryInfo>& into, JewelExchangeSetSummaryInfo& line,
                    auto same) {
        // The first line of a group is kept with its id, name and unit; later ones add only their
        // num. The type is compared here, so the predicates need not check it.
        for (JewelExchangeSetSummaryInfo& kept : into)
            if (kept.objectType == line.objectType && same(kept)) {
                kept.num = saturate::add(kept.num, line.num);
                return;
            }
        into.push_back(line);
    };
    for (JewelExchangeSetSummaryInfo& line : list) {
        switch (static_cast<int>(line.objectType)) {
        case kCard:
            merge(cards, line, [&line](const JewelExchangeSetSummaryInfo& k) { return k.name == line.name; });
            break;
        case kItem:
            // Looked up before the merge because both the match below and the final sort compare
            // itemType.
            line.itemType = MItemCustomDao::selectValidById(line.objectId).itemType;
            merge(rest, line,
                  [&line](const JewelExchangeSetSummaryInfo& k) { return k.itemType == line.itemType; });
            break;
        case kMemoryPiece:
            merge(rest, line,
                  [&line](const JewelExchangeSetSummaryInfo& k) { return k.objectId == line.objectId; });
            break;
        default:
            // The type alone decides, whatever the objectId: two lines of one such type with 100
            // and 50 become one of 150.
            merge(rest, line, [](const JewelExchangeSetSummaryInfo&) { return true; });
            break;
        }
    }
    // Sorts by type, and items also by itemType: type 16, item of itemType 4, item of itemType 1
    // becomes item 1, item 4, type 16. Being stable, it keeps lines of other types, such as
    // several memory pieces, in the order they first appeared.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const JewelExchangeSetSummaryInfo& a, const JewelExchangeSetSummaryInfo& b) {
                         if (a.objectType != b.objectType)
                             return static_cast<int>(a.objectType) < static_cast<int>(b.objectType);
                         return a.objectType == static_cast<GameObjectType>(kItem) && a.itemType < b.itemType;
                     });
    // The cards are not sorted; they keep the order of their first appearance.
    cards.insert(cards.end(), rest.begin(), rest.end());
    return cards;
}

namespace {
// A refused request shows no parcel of an earlier exchange: setup empties them first and reads nothing
// else then. Its screens read the status.
[[maybe_unused]] const bool kReadsRefusalConfigJewelExchangeExchange =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // This registration runs when the globals are initialised, and the bool only gives the
        // call a place. A request of another class gets false and is left untouched.
        auto* self = dynamic_cast<ConfigJewelExchangeExchange*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
