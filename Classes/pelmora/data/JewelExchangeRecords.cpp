/*
 * Reads the jewel exchange reply into nested records and answers what a player can afford.
 * JewelExchangeInfo::setup starts the chain: it builds the held items and the categories, each
 * category builds its prizes, and each prize its needs and contents. Lists with a seq are sorted
 * once their records are read, and a category keeps only prizes open at that moment. Price
 * questions then work on the needs' cost lists, and the summary record describes one prize content
 * or one exchange result.
 */
#include "Classes/pelmora/data/JewelExchangeRecords.h"

#include <algorithm>
#include <climits>
#include <iomanip>
#include <sstream>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using R = PartsBaseReader;

namespace {

// One record per element of the list, in order; an element that is no map gives a record of
// defaults.
template <class T> std::vector<T> readList(const engine::ValueMap& map, const char* key) {
    static const engine::ValueMap kEmpty;
    std::vector<T> out;
    for (const Value& v : R::getDataVec(map, key)) {
        T record;
        record.setup(v.getType() == Value::Type::MAP ? v.asValueMap() : kEmpty);
        out.push_back(std::move(record));
    }
    return out;
}

// Records with equal seq keep the order of the reply, which a plain sort would not promise.
template <class T> void sortBySeq(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.seq < b.seq; });
}

int clampInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// "2019-05-31 23:59:59.000+0900" read as that wall-clock time here, its offset not applied;
// text after the pattern is ignored. A text that does not match, offset included, leaves the
// zeroed record, normalised as any other (31 Dec 1899, 00:00:00).
std::tm readShowEndDate(std::string text) {
    // strptime has no pattern for fractions of a second, so ".000" must go before %z can match.
    // Another fraction, such as ".123", stays and makes the match fail.
    for (std::string::size_type at = text.find(".000"); at != std::string::npos; at = text.find(".000"))
        text.erase(at, 4);
    std::tm parsed{};
    // A failed strptime may have filled some fields already, so the whole record is reset.
    if (!strptime(text.c_str(), "%Y-%m-%d %T%z", &parsed)) parsed = std::tm{};
    parsed.tm_isdst = 0;
    parsed.tm_gmtoff = 0;
    std::time_t value = std::mktime(&parsed);
    std::tm local{};
    // When mktime fails, the record stays all zero.
    if (value != static_cast<std::time_t>(-1)) localtime_r(&value, &local);
    return local;
}

} // namespace

void JewelInfo::setup(const engine::ValueMap& m) {
    itemId = R::getDataLL(m, "itemId");
    description = R::getDataStr(m, "description");
    seq = R::getDataInt(m, "seq");
    num = R::getDataInt(m, "num");
}

void JewelExchangeNeed::setup(const engine::ValueMap& m) {
    itemId = R::getDataLL(m, "itemId");
    seq = R::getDataInt(m, "seq");
    // The costs are appended below, so without this a second setup would add to the old list.
    needNums.clear();
    for (const Value& v : R::getDataVec(m, "needNums"))
        needNums.push_back(clampInt(v.asInt64()));
}

// Summed in 64 bits: a cost list near the limit must not wrap to a small price.
int JewelExchangeNeed::calcNeedNum(int count) const {
    // This also protects the casts below: a negative count would become a huge unsigned number.
    if (needNums.empty() || count < 1) return 0;
    const std::size_t n = needNums.size();
    long long total = 0;
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(count); ++i)
        total += needNums[i];
    // Exchanges past the end of the list repeat its last cost. With costs 10, 20, 30 and count 5
    // the list gives 60 and two more at 30 give 60, so 120.
    if (static_cast<std::size_t>(count) > n)
        total += static_cast<long long>(count - static_cast<int>(n)) * needNums.back();
    return clampInt(total);
}

int JewelExchangeNeed::calcExchangableMax(int owned, int limit) const {
    // A limit of zero or less is returned as it is. Otherwise the full price is tried first, so
    // the walk below runs only when the limit cannot be reached.
    if (limit <= 0 || calcNeedNum(limit) <= owned) return limit;
    // The first count whose cost passes what is held, found in one walk of the list: the limit is
    // the reply's (two billion exchanges), and a scan of every count would freeze the popup.
    const std::size_t n = needNums.size();
    if (n == 0) return 0; // nothing costs nothing, yet less than nothing is held
    long long total = 0;
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(limit); ++i) {
        total += needNums[i];
        // The index equals the number of exchanges already paid for: with costs 10, 20, 30 and 25
        // held, the total reaches 30 at index 1, so one is possible.
        if (total > owned) return static_cast<int>(i);
    }
    if (static_cast<std::size_t>(limit) <= n) return limit;
    // Past the list every exchange costs its last entry.
    const long long last = needNums.back();
    // Free further exchanges never use up what is held; leaving here also keeps the division from
    // meeting zero.
    if (last <= 0) return limit;
    // With costs 10, 20, 30, 100 held and limit 10, the list takes 60, the remaining 40 pays for
    // one more at 30, and the result is 4.
    const long long more = (static_cast<long long>(owned) - total) / last;
    return static_cast<int>(std::min<long long>(limit, static_cast<long long>(n) + more));
}

void JewelExchangePrizeDetail::setup(const engine::ValueMap& m) {
    objectType = static_cast<GameObjectType>(static_cast<int>(R::getDataLL(m, "objectType")));
    objectId = R::getDataLL(m, "objectId");
    ammount = R::getDataInt(m, "ammount");
    seqNo = R::getDataInt(m, "seqNo");
}

void JewelExchangePrize::setup(const engine::ValueMap& m) {
    exchangeCount = R::getDataInt(m, "exchangeCount");
    maxExchangeCount = R::getDataInt(m, "maxExchangeCount");
    prizeId = R::getDataInt(m, "prizeId");
    categoryId = R::getDataInt(m, "categoryId");
    conditionText = R::getDataStr(m, "conditionText");
    changeableStatus = R::getDataInt(m, "changeableStatus");
    seq = R::getDataInt(m, "seq");
    dayCountClearFlg = R::getDataBool(m, "dayCountClearFlg");
    countVisibleFlg = R::getDataBool(m, "countVisibleFlg");
    parcelName = R::getDataStr(m, "parcelName");
    parcelText = R::getDataStr(m, "parcelText");
    parcelImage = R::getDataStr(m, "parcelImage");
    exchangeStartDate = R::getDataStr(m, "exchangeStartDate");
    exchangeEndDate = R::getDataStr(m, "exchangeEndDate");
    forceHideInformationFlg = R::getDataBool(m, "forceHideInformationFlg");
    prizeDetailDtoList = readList<JewelExchangePrizeDetail>(m, "prizeDetailDtoList");
    needItemList = readList<JewelExchangeNeed>(m, "needItemList");
    sortBySeq(needItemList);
}

// Both ends are inclusive and an empty text leaves its end open. A date that reads as -1 does not
// hold back the start, but as an end it closes the prize for any present time.
bool JewelExchangePrize::isEnablePrizeByTime(std::int64_t t) const {
    if (!exchangeStartDate.empty() && t < DateUtil::timeValueOf(exchangeStartDate)) return false;
    return exchangeEndDate.empty() || DateUtil::timeValueOf(exchangeEndDate) >= t;
}

void JewelExchangeCategory::setup(const engine::ValueMap& m) {
    categoryDisableBtnId = R::getDataStr(m, "categoryDisableBtnId");
    categoryImageId = R::getDataStr(m, "categoryImageId");
    categoryText = R::getDataStr(m, "categoryText");
    categoryId = R::getDataLL(m, "categoryId");
    categoryEnableBtnId = R::getDataStr(m, "categoryEnableBtnId");
    seq = R::getDataInt(m, "seq");
    prizeList.clear();
    // One reading of the clock serves all prizes of the category. The test is made only here, so a
    // prize that opens or ends later needs a new setup to appear or vanish.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The temporary list lives until the loop ends, so its prizes can be moved out instead of
    // copied.
    for (JewelExchangePrize& prize : readList<JewelExchangePrize>(m, "prizeList"))
        if (prize.isEnablePrizeByTime(now)) prizeList.push_back(std::move(prize));
    sortBySeq(prizeList);
}

void JewelExchangeInfo::setup(const engine::ValueMap& m) {
    title = R::getDataStr(m, "title");
    showEndDateFlg = R::getDataBool(m, "showEndDateFlg");
    dateBoundaryMinute = R::getDataInt(m, "dateBoundaryMinute");
    bgImageId = R::getDataStr(m, "bgImageId");
    exchangeEventId = R::getDataInt(m, "exchangeEventId");
    showEndDate = readShowEndDate(R::getDataStr(m, "showEndDate"));
    itemList = readList<JewelInfo>(m, "itemList");
    sortBySeq(itemList);
    categoryList = readList<JewelExchangeCategory>(m, "categoryList");
    sortBySeq(categoryList);
}

// An item missing from the list counts as none held.
int JewelExchangeInfo::getCount(long itemId) const {
    const JewelInfo* jewel = getJewelInfo(itemId);
    return jewel ? jewel->num : 0;
}

// The pointer leads into itemList and is valid only until the list is changed or setup runs again.
const JewelInfo* JewelExchangeInfo::getJewelInfo(long itemId) const {
    for (const JewelInfo& jewel : itemList)
        if (jewel.itemId == itemId) return &jewel;
    return nullptr;
}

// A need without any cost costs nothing.
bool JewelExchangeInfo::isEnoughJewel(const JewelExchangePrize& prize) const {
    // Only the first exchange is tested: with costs 10, 20 and 15 held the answer is yes. How many
    // are possible is for calcExchangableMax to say.
    for (const JewelExchangeNeed& need : prize.needItemList)
        if (!need.needNums.empty() && getCount(static_cast<long>(need.itemId)) < need.needNums.front())
            return false;
    return true;
}

void JewelExchangeSetSummaryInfo::setupFromPrizeDetail(const JewelExchangePrizeDetail& detail) {
    objectType = detail.objectType;
    objectId = detail.objectId;
    num = detail.ammount;
}

// Looks for the first known key and takes type, id and amount from its row. Rows without an id
// leave objectId as it was, and a map with none of the keys changes nothing.
void JewelExchangeSetSummaryInfo::setupFromExchangeResult(const engine::ValueMap& m) {
    struct Key {
        const char* key;
        int type;
        bool readsId;
        bool single;
    };
    // The order decides when a map holds several of these keys: itemId wins over cardId.
    static const Key kKeys[] = {{"itemId", 2, true, false},         {"cardId", 1, true, true},
                                {"gold", 3, false, false},          {"gachaPoint", 9, false, false},
                                {"freeCoin", 5, false, false},      {"memoryPieceId", 16, true, true},
                                {"dearnessPoint", 22, false, false}};
    for (const Key& k : kKeys) {
        if (m.find(k.key) == m.end()) continue;
        objectType = static_cast<GameObjectType>(k.type);
        if (k.readsId) objectId = R::getDataLL(m, k.key);
        // Rows marked single stand for one object whatever the map says. The others read "num", so
        // for gold the key only selects the type and its own value is not used.
        num = k.single ? 1 : R::getDataInt(m, "num");
        return;
    }
}
