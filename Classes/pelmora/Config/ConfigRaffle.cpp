/*
 * Serves three raffle requests with one object: the send methods store what the body needs, and
 * putBack and setup then pick their branch by m_apiPath. The top page fills topPageInfo, whose
 * raffleBoxId the open id request sends back, so the page has to be read before an open id is
 * registered. A receipt fills prizeReceiveInfo and writes the changed cards to the card store. The
 * handler registered at the end lets a top page refused with 85 reach setup as well.
 */
#include "Classes/pelmora/Config/ConfigRaffle.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"

using R = PartsBaseReader;

// References to the strings in reqpath, not copies, so the path that is sent and the path compared
// in putBack and setup cannot drift apart.
const std::string& ConfigRaffle::API_RAFFLE_TOP = reqpath::ConfigRaffle::API_RAFFLE_TOP;
const std::string& ConfigRaffle::API_RAFFLE_PRIZE_RECEIVE = reqpath::ConfigRaffle::API_RAFFLE_PRIZE_RECEIVE;
const std::string& ConfigRaffle::API_RAFFLE_OPEN_ID = reqpath::ConfigRaffle::API_RAFFLE_OPEN_ID;

namespace {

// Tells a missing key from one that holds 0 or empty text, so that readers can leave a field alone
// when the reply does not mention it.
bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// Entries that are no map are passed over without a log line.
template <class F> void forEachMap(const engine::ValueVector& list, F&& f) {
    for (const engine::Value& v : list)
        if (v.getType() == engine::Value::Type::MAP) f(v.asValueMap());
}

} // namespace

bool ConfigRaffle::sendToTopApi() {
    return sendTo(API_RAFFLE_TOP, false, false);
}

bool ConfigRaffle::sendToReceiveApi(const std::vector<BoxPartPrizeInfo>& prizes) {
    // Stored before sending, because putBack takes no arguments and reads the prizes from here.
    prizesToReceive = prizes;
    return sendTo(API_RAFFLE_PRIZE_RECEIVE, false, false);
}

bool ConfigRaffle::sendToOpenIdApi(const std::string& openId) {
    openIdToRegister = openId;
    return sendTo(API_RAFFLE_OPEN_ID, false, false);
}

// The result exists from the start, so getPrizeReceiveInfo can dereference the pointer before any
// receipt has arrived.
ConfigRaffle::ConfigRaffle() : prizeReceiveInfo(std::make_unique<PrizeReceiveInfo>()) {}

// Defined here and not in the class, because unique_ptr needs the complete PrizeReceiveInfo to
// delete it, and the header completes that type only after the class.
ConfigRaffle::~ConfigRaffle() = default;

// Goes through the parts in the order of the list, so the first one wins where periods overlap. A
// period from 100 to 200 matches at 100 and at 200, but not at 201.
BoxPartInfo ConfigRaffle::getActiveBoxPartInfo() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const BoxPartInfo& part : topPageInfo.boxPartInfoList)
        if (DateUtil::timeValueOf(part.startDate) <= now && now <= DateUtil::timeValueOf(part.endDate))
            return part;
    return {};
}

engine::ValueMap ConfigRaffle::putBack() {
    if (m_apiPath == API_RAFFLE_PRIZE_RECEIVE) {
        // Whole ids, as numbers: their low 32 bits would name other prizes.
        engine::ValueVector list;
        for (const BoxPartPrizeInfo& prize : prizesToReceive)
            list.emplace_back(
                engine::ValueMap{{"boxPartId", engine::Value(static_cast<long long>(prize.boxPartId))},
                                 {"prizeId", engine::Value(static_cast<long long>(prize.prizeId))}});
        return {{"prizeBoxPartDtoList", engine::Value(std::move(list))}};
    }
    if (m_apiPath == API_RAFFLE_OPEN_ID)
        return {{"raffleBoxId", engine::Value(topPageInfo.raffleBoxId)},
                {"raffleOpenId", engine::Value(openIdToRegister)}};
    // The top page request has an empty body.
    return {};
}

void ConfigRaffle::setup(const engine::ValueMap& reply) {
    // Handled before "result" is looked for, because readTop also needs "status", which stands
    // beside "result" and may come without it.
    if (m_apiPath == API_RAFFLE_TOP) {
        readTop(reply);
        return;
    }
    if (!has(reply, "result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (m_apiPath == API_RAFFLE_PRIZE_RECEIVE)
        readReceive(result);
    else if (m_apiPath == API_RAFFLE_OPEN_ID && has(result, "raffleOpenId"))
        topPageInfo.raffleOpenId = R::getDataStr(result, "raffleOpenId");
}

void ConfigRaffle::readTop(const engine::ValueMap& reply) {
    // 85: the raffle is over, and the page is not read.
    if (has(reply, "status") && R::getDataInt(reply, "status") == 85) {
        // Nothing in this class sets the flag back, so it holds for the life of the object.
        eventFinishFlg = true;
        return;
    }
    if (!has(reply, "result")) return;
    const engine::ValueMap& r = R::getDataMap(reply, "result");
    TopPageInfo& page = topPageInfo;
    // This helper and the next one write a field only when its key is present; otherwise the field
    // keeps its value.
    const auto text = [&r](const char* key, std::string& field) {
        if (has(r, key)) field = R::getDataStr(r, key);
    };
    const auto number = [&r](const char* key, int& field) {
        if (has(r, key)) field = R::getDataInt(r, key);
    };
    text("backgroundCcbFile", page.backgroundCcbFile);
    text("detailImageFile", page.detailImageFile);
    text("showEndDate", page.showEndDate);
    text("applyEndDate", page.applyEndDate);
    number("doubleChanceEnabled", page.doubleChanceEnabled);
    forEachMap(R::getDataVec(r, "boxPartInfoList"), [&page](const engine::ValueMap& m) {
        page.boxPartInfoList.push_back(
            {R::getDataLL(m, "boxPartId"), R::getDataStr(m, "startDate"), R::getDataStr(m, "endDate")});
    });
    forEachMap(R::getDataVec(r, "unreceivedPrizeInfoList"), [&page](const engine::ValueMap& m) {
        page.unreceivedPrizeInfoList.push_back({R::getDataLL(m, "boxPartId"), R::getDataLL(m, "prizeId")});
    });
    number("informationId", page.informationId);
    text("winnerFormUrl", page.winnerFormUrl);
    number("receivedOutOfApp", page.receivedOutOfApp);
    if (has(r, "twitterLoggedIn")) page.twitterLoggedIn = R::getDataBool(r, "twitterLoggedIn");
    // Emptied first, so the messages are those of this reply alone.
    page.tweetErrorMessage.clear();
    for (const engine::Value& v : R::getDataVec(r, "tweetErrorMessage"))
        page.tweetErrorMessage.push_back(v.asString());
    // Unlike the fields above, the two ids are cleared first: a reply without the key leaves the
    // id empty and not the one read earlier.
    page.raffleBoxId.clear();
    text("raffleBoxId", page.raffleBoxId);
    page.raffleOpenId.clear();
    text("raffleOpenId", page.raffleOpenId);
}

void ConfigRaffle::readReceive(const engine::ValueMap& result) {
    std::vector<PrizeInfo>& prizes = prizeReceiveInfo->prizeObjectDtoList;
    forEachMap(R::getDataVec(result, "prizeObjectDtoList"), [&prizes](const engine::ValueMap& m) {
        PrizeInfo prize;
        prize.boxPartId = R::getDataLL(m, "boxPartId");
        prize.outsideOfApp = R::getDataInt(m, "outsideOfApp");
        const engine::ValueVector& objects = R::getDataVec(m, "objectDtoList");
        // Only the first object of a prize is read. With an empty list, or a first entry that is
        // no map, type, id and count stay 0.
        if (!objects.empty() && objects.front().getType() == engine::Value::Type::MAP) {
            const engine::ValueMap& object = objects.front().asValueMap();
            prize.objectType = R::getDataInt(object, "o");
            prize.objectId = R::getDataLL(object, "i");
            prize.count = R::getDataCount(object, "c");
        }
        prize.applyStartDate = R::getDataStr(m, "applyStartDate");
        prize.applyEndDate = R::getDataStr(m, "applyEndDate");
        prize.itemImageFile = R::getDataStr(m, "itemImageFile");
        prizes.push_back(std::move(prize));
    });
    // Stable, so prizes of the same box part keep the order they were added in: parts 2, 1, 2
    // become 1, 2, 2 with the two 2s in their old order.
    std::stable_sort(prizes.begin(), prizes.end(),
                     [](const PrizeInfo& a, const PrizeInfo& b) { return a.boxPartId < b.boxPartId; });
    // The enum names no values, but its underlying type is fixed as int, so any number the server
    // sends can be held.
    if (has(result, "receiveEffectType"))
        prizeReceiveInfo->receiveEffectType =
            static_cast<ReceiveEffectType>(R::getDataInt(result, "receiveEffectType"));
    if (has(result, "receivedOutOfApp"))
        prizeReceiveInfo->receivedOutOfApp = R::getDataInt(result, "receivedOutOfApp");
    // Each entry fills a fresh card, which is then written to the card store.
    forEachMap(R::getDataVec(result, "updateList"), [](const engine::ValueMap& m) {
        TUserCard card;
        card.setup(m);
        TUserCardDao::updateEntity(card);
    });
}

namespace {
// 85 on the top page: the raffle is over (its page is not read). Only that one is the screen's:
// a receipt refused with 85 would otherwise store the card rows and prizes of a refused reply,
// and every other refusal must take the error road with its message.
[[maybe_unused]] const bool kReadsRefusalConfigRaffle =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // The handler is given requests as ConfigBase, so the cast picks out the raffle's;
        // returning false declines the others.
        auto* self = dynamic_cast<ConfigRaffle*>(&request);
        // The qualified call reads ConfigBase's own result code, even where a subclass overrides
        // the getter.
        if (!self || request.getApiPath() != ConfigRaffle::API_RAFFLE_TOP ||
            request.ConfigBase::getResultCode() != 85)
            return false;
        // Leads to readTop, which looks at the reply's own "status" and sets eventFinishFlg when
        // it is 85.
        self->setup(reply);
        return true;
    });
} // namespace
