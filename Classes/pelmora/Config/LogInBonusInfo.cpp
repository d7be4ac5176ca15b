/*
 * Turns the login bonus reply into records for the beginner, series and event bonuses.
 * LogInBonusInfo::fromResult is the entry: it reads the three sections and builds their nested
 * item lists through itemsOf and daysOf, and each event through the EventLoginBonusData
 * constructor. A BonusItemData keeps just the raw ids from the reply; its icon, voice name and
 * label are looked up when asked for, so they depend on the master tables and the synced time at
 * that moment.
 */
#include "Classes/pelmora/data/LogInBonusInfo.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {
using R = PartsBaseReader;

// Gives one item per list element. An element that is not a map becomes an item built from an
// empty map instead of being dropped, so positions stay the same: three elements with a string in
// the middle still give three items.
BonusItemList itemsOf(const engine::ValueVector& list) {
    BonusItemList items;
    for (const engine::Value& v : list)
        items.emplace_back(v.getType() == engine::Value::Type::MAP ? v.asValueMap() : engine::ValueMap{});
    return items;
}

// A day is known by its position, so a malformed day becomes an empty list and the later days do
// not shift. With two items, then a number, then one item, the result is three days holding 2, 0
// and 1 items.
BonusDayList daysOf(const engine::ValueVector& list) {
    BonusDayList days;
    for (const engine::Value& v : list)
        days.push_back(v.getType() == engine::Value::Type::VECTOR ? itemsOf(v.asValueVector())
                                                                  : BonusItemList());
    return days;
}
} // namespace

// The type number is cast as it comes. A number without an enumerator matches neither the Item
// branch of getIconFilePath nor the Card test of getCvName.
BonusItemData::BonusItemData(const engine::ValueMap& item)
    : objectType(static_cast<GameObjectType>(R::getDataInt(item, "t"))), count(R::getDataInt(item, "c")),
      objectId(R::getDataInt(item, "i")), boxImage(R::getDataStr(item, "b")),
      dateText(R::getDataStr(item, "d")) {}

BonusItemData::BonusItemData(GameObjectType objectType, int count, int objectId, const std::string& boxImage,
                             const std::string& dateText)
    : objectType(objectType), count(count), objectId(objectId), boxImage(boxImage), dateText(dateText) {}

// Only items are checked for an image id and a validity period; other types go straight to the
// path lookup. Both roads fall back to kDefaultIcon.
std::string BonusItemData::getIconFilePath() const {
    if (objectType == GameObjectType::Item) {
        const MItem& item = MItemDao::selectById(objectId);
        bool absent = item.itemImageId.empty();
        // The period counts only when both dates are set; with one of them empty the item has no
        // time limit here. Both ends are inclusive: with a start of 100 and an end of 200, the
        // times 100 and 200 keep the item's own icon, while 99 and 201 give the default one.
        if (!item.validStartDate.empty() && !item.validEndDate.empty()) {
            const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
            absent = absent || now > DateUtil::timeValueOf(item.validEndDate) ||
                     now < DateUtil::timeValueOf(item.validStartDate);
        }
        if (absent) return kDefaultIcon;
    }
    std::string path = PelmoraResourceUtil::getObjectImagePath(objectType, objectId);
    return path.empty() ? kDefaultIcon : path;
}

// Goes from the card row to its cardId, from there to the first voice row with that cardId, and by
// its cvId to the name. Returns an empty string for anything but a card and for a card without a
// voice row.
std::string BonusItemData::getCvName() const {
    if (objectType != GameObjectType::Card) return "";
    // objectId selects the card row, but the voice rows are matched by that row's cardId, so the
    // two ids must not be swapped.
    const std::int64_t cardId = MCardDao::selectById(objectId).cardId;
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.cardId != cardId) continue;
        return "CV:" + MCvDao::selectById(it->second.cvId).cvName;
    }
    return "";
}

std::string BonusItemData::getItemNameAndCount() const {
    return PelmoraResourceUtil::createItemNameAndCountString(objectType, count, objectId, "", false);
}

EventLoginBonusData::EventLoginBonusData(const engine::ValueMap& e) {
    isOpening = R::getDataBool(e, "isOpening");
    openingDataId1 = R::getDataStr(e, "openingDataId1");
    openingDataId2 = R::getDataStr(e, "openingDataId2");
    openingDataId3 = R::getDataStr(e, "openingDataId3");
    eventImageId = R::getDataStr(e, "eventImageId");
    isTarget = R::getDataBool(e, "isTarget");
    remainTargetCount = R::getDataInt(e, "remainTargetCount");
    targetCount = R::getDataInt(e, "targetCount");
    loginBonusDate = R::getDataStr(e, "loginBonusDate");
    endDate = R::getDataStr(e, "endDate");
    endDayString = R::getDataStr(e, "endDayString");
    eventDateTextColorType = R::getDataInt(e, "eventDateTextColorType");
    cardId = R::getDataLL(e, "cardId");
    voiceType = R::getDataInt(e, "voiceType");
    seqNo = R::getDataInt(e, "seqNo");
    // Must be read before voiceId, which depends on it.
    isAdvent = R::getDataBool(e, "isAdvent");
    // Today's advent line only; other kinds keep 0 whatever the reply says.
    voiceId = isAdvent ? R::getDataLL(e, "voiceId") : 0;
    nextVoiceId = R::getDataLL(e, "nextVoiceId");
    message = R::getDataStr(e, "message");
    titleImageId = R::getDataStr(e, "titleImageId");
    dayBgImageId = R::getDataStr(e, "dayBgImageId");
    dayTextColorType = R::getDataInt(e, "dayTextColorType");
    adventDayBgImageId = R::getDataStr(e, "adventDayBgImageId");
    adventDayTextColorType = R::getDataInt(e, "adventDayTextColorType");
    countdownRewardTextColorType = R::getDataInt(e, "countdownRewardTextColorType");
    nowCount = R::getDataInt(e, "nowCount");
    nowBonus = itemsOf(R::getDataVec(e, "nowBonus"));
    nowBonusMessage = R::getDataStr(e, "nowBonusMessage");
    nextBonus = itemsOf(R::getDataVec(e, "nextBonus"));
    nextBonusMessage = R::getDataStr(e, "nextBonusMessage");
    targetBonus = itemsOf(R::getDataVec(e, "targetBonus"));
    loginBonusList = daysOf(R::getDataVec(e, "loginBonusList"));
    nextLoginBonusList = daysOf(R::getDataVec(e, "nextLoginBonusList"));
    windowImageId = R::getDataStr(e, "windowImageId");
    adventEndDate = R::getDataStr(e, "adventEndDate");
    adventCardId = R::getDataLL(e, "adventCardId");
    adventVoiceType = R::getDataInt(e, "adventVoiceType");
    adventSeqNo = R::getDataInt(e, "adventSeqNo");
    adventMessage = R::getDataStr(e, "adventMessage");
    listCardId = R::getDataLL(e, "listCardId");
    listPrinceStyleId = R::getDataLL(e, "listPrinceStyleId");
    eventLoginBonusId = R::getDataInt(e, "eventLoginBonusId");
    isGratefulAdvent = R::getDataBool(e, "isGratefulAdvent");
    gratefulAdventCardId = R::getDataLL(e, "gratefulAdventCardId");
    gratefulAdventVoiceType = R::getDataInt(e, "gratefulAdventVoiceType");
    gratefulAdventSeqNo = R::getDataInt(e, "gratefulAdventSeqNo");
    countdownCcbFile = R::getDataStr(e, "countdownCcbFile");
    effectId = R::getDataStr(e, "effectId");
    theme = R::getDataStr(e, "theme");
    // Only these four texts are shown with expanded line breaks; they are replaced in place, so
    // this has to come after the reads above. The other strings stay as the reply sent them.
    message = LogInBonusInfo::convertLineBreaks(message);
    adventMessage = LogInBonusInfo::convertLineBreaks(adventMessage);
    nowBonusMessage = LogInBonusInfo::convertLineBreaks(nowBonusMessage);
    nextBonusMessage = LogInBonusInfo::convertLineBreaks(nextBonusMessage);
}

std::string LogInBonusInfo::convertLineBreaks(const std::string& text) {
    return StrUtil::expandLineBreaks(text);
}

// An empty "total" or "series" section leaves its record at the defaults, so isExist tells whether
// the other fields were filled at all.
LogInBonusInfo LogInBonusInfo::fromResult(const engine::ValueMap& result) {
    LogInBonusInfo info;
    const engine::ValueMap& total = R::getDataMap(result, "total");
    if (!total.empty()) {
        info.beginner.isExist = true;
        info.beginner.itemList = itemsOf(R::getDataVec(total, "itemList"));
        // Read whole, as the event bonuses' card ids are: cut to 32 bits a large id would
        // name another card.
        info.beginner.cardId = R::getDataLL(total, "cardId");
        info.beginner.totalLoginCount = R::getDataInt(total, "totalLoginCount");
    }
    const engine::ValueMap& series = R::getDataMap(result, "series");
    if (!series.empty()) {
        NormalLoginBonusInfo& normal = info.normal;
        normal.isExist = true;
        normal.loginBonusList = daysOf(R::getDataVec(series, "loginBonusList"));
        normal.nextLoginBonusList = daysOf(R::getDataVec(series, "nextLoginBonusList"));
        // Without a list for the next round the current one is copied: a series of seven days and
        // no next list shows the same seven days again. This must follow the read of
        // loginBonusList.
        if (normal.nextLoginBonusList.empty()) normal.nextLoginBonusList = normal.loginBonusList;
        // Whole, as the beginner's: cut to 32 bits a large id would name another card.
        normal.cardId = R::getDataLL(series, "cardId");
        normal.seriesLoginCount = R::getDataInt(series, "seriesLoginCount");
        normal.nextMessage = convertLineBreaks(R::getDataStr(series, "nextMessage"));
    }
    for (const engine::Value& v : R::getDataVec(result, "events")) {
        // Unlike in itemsOf, a malformed entry is dropped here, so positions in info.events need
        // not match those in the reply.
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& event = v.asValueMap();
        // An event with nothing to give now is left out: of three events, one with an empty
        // nowBonus, two remain.
        if (R::getDataVec(event, "nowBonus").empty()) continue;
        info.events.emplace_back(event);
    }
    return info;
}
