/*
 * Takes a server reply, held as a key/value map, and spreads it over two places: account rows go
 * to their DAOs, and the remaining values go to the fields of one manager created on demand. The
 * member readers leave their destination alone when a key is absent, which is what lets setInfo
 * run the same long sequence over replies that carry only some of the keys. Nested rewards and
 * date memories are built as shared DTOs by their own deserialize. Two flags are also passed on to
 * registered hooks, which live apart from the manager.
 */
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"

#include <climits>
#include <cstdint>
#include <new>
#include <utility>

#include "Classes/pelmora/data/TAccountDateStatus.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/TAccountHideout.h"
#include "Classes/pelmora/data/TAccountHideoutClothes.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresent.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrince.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "engine/base/Log.h"

namespace {
// Owned here: getInstance creates it and destroyInstance deletes it, so a pointer a caller kept
// from getInstance is dangling after destroyInstance.
HideoutApiResponseManager* s_instance = nullptr;

struct DateFlagHooks {
    HideoutApiResponseManager::FlagHook today, reserve;
};
// The static is built at the first call, so hooks can be registered even while other files'
// statics are being initialised. It is not part of the manager, so destroyInstance leaves the
// hooks registered.
DateFlagHooks& dateFlagHooks() {
    static DateFlagHooks hooks;
    return hooks;
}

// The pointer leads into the map itself and is valid only while that map lives and keeps the
// entry. Null means that the key is absent; a key with an empty value still counts as present.
const engine::Value* member(const char* key, const engine::ValueMap& map) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Each map element of a vector member; another kind counts as an empty vector.
template <class F> void forEachMap(const char* key, const engine::ValueMap& map, F&& f) {
    if (const engine::Value* v = member(key, map))
        for (const engine::Value& element : v->asValueVector())
            f(element.asValueMap());
}

// The row starts from its defaults and not from the stored row, so setup has only this map to fill
// it from.
template <class Row, class Dao> void storeRow(const engine::ValueMap& map) {
    Row row;
    row.setup(map);
    Dao::updateEntity(row);
}

template <class Row, class Dao> void storeRowMember(const char* key, const engine::ValueMap& reply) {
    if (const engine::Value* v = member(key, reply)) storeRow<Row, Dao>(v->asValueMap());
}

// An element that is no map is skipped: read as an empty map it would be stored as a default
// row keyed (0, 0), a row the player never owned.
template <class Row, class Dao> void storeRowsMember(const char* key, const engine::ValueMap& reply) {
    if (const engine::Value* v = member(key, reply))
        for (const engine::Value& element : v->asValueVector()) {
            if (element.getType() != engine::Value::Type::MAP) {
                engine::log(engine::LogLevel::Error, "hideout reply: an element of \"%s\" is no map; skipped",
                            key);
                continue;
            }
            storeRow<Row, Dao>(element.asValueMap());
        }
}

// Gives null when the allocation fails or deserialize returns false. The shared_ptr takes the
// object before deserialize runs, so the failure path frees it.
template <class Dto> std::shared_ptr<Dto> createDto(const engine::ValueMap& map) {
    Dto* raw = new (std::nothrow) Dto();
    if (!raw) return nullptr;
    std::shared_ptr<Dto> dto(raw);
    if (!dto->deserialize(map)) return nullptr;
    return dto;
}

template <class Dto>
bool readDtoVector(const char* key, std::vector<std::shared_ptr<Dto>>& out, const engine::ValueMap& map) {
    // False stands for an absent key only. A list that is present but empty, or whose elements all
    // fail to build, still returns true.
    if (!member(key, map)) return false;
    forEachMap(key, map, [&out](const engine::ValueMap& m) {
        // An element that could not be built is left out, so readers of the list never meet a null
        // pointer from here.
        if (auto dto = Dto::createWithSaveData(m)) out.push_back(std::move(dto));
    });
    return true;
}
} // namespace

namespace {
// A member as a whole number within [lo, hi], kept at the limit and said, as every reply reader
// does. A text counts by its leading decimal integer, as the variant's own conversion reads it
// ("1e308" is 1, "2.5" is 2), and 0 when it starts with none.
std::int64_t replyWhole(const engine::Value& v, std::int64_t lo, std::int64_t hi, const char* key) {
    // Only texts need the scan below; other kinds go straight to wholeOf with the caller's limits.
    if (v.getType() != engine::Value::Type::STRING) return gamedata::wholeOf(v, lo, hi, "hideout reply", key);
    const std::string& text = v.asString();
    std::size_t i = 0;
    // Skips the same blanks the trailing check accepts: the space and the characters from tab to
    // carriage return. For " -12abc" this stops at index 1, the sign moves i to 2, and the digits
    // end at 4, so the part kept is "-12".
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    const std::size_t first = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // No digit followed the optional sign, as in "abc" or "-". With both limits at 0 the result
    // can only be 0, whatever wholeOf makes of the text.
    if (i == digits) return gamedata::wholeOf(v, 0, 0, "hideout reply", key);
    // Trailing blanks pass silently, so "12 " gives no warning while "2.5" does. The logged text
    // is cut to 40 bytes to keep a long value from flooding the log.
    if (text.find_first_not_of(" \t\n\v\f\r", i) != std::string::npos)
        engine::log(engine::LogLevel::Warn, "hideout reply: %s \"%.40s\" is read by its leading integer", key,
                    text.c_str());
    // Only the sign and digits are handed on, so "2.5" arrives as "2". The limits are still
    // applied there, because the run of digits can be longer than the field holds.
    return gamedata::wholeOf(engine::Value(text.substr(first, i - first)), lo, hi, "hideout reply", key);
}
} // namespace

bool readIntMember(const char* key, int& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    // Kept within its field, never wrapped to its low 32 bits.
    out = static_cast<int>(replyWhole(*v, INT_MIN, INT_MAX, key));
    return true;
}

bool readInt64Member(const char* key, std::int64_t& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    out = replyWhole(*v, INT64_MIN, INT64_MAX, key);
    return true;
}

bool readBoolMember(const char* key, bool& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    out = v->asBool();
    return true;
}

bool readSerializableObjectMember(const char* key, std::shared_ptr<HideoutRewardDto>& out,
                                  const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    // A present member replaces the pointer even when the DTO could not be built, which leaves it
    // null, so readers must check it. The old object is not modified: whoever still shares it
    // keeps the old values.
    out = HideoutRewardDto::createWithSaveData(v->asValueMap());
    return true;
}

bool readVectorOfSerializableObjectMember(const char* key,
                                          std::vector<std::shared_ptr<HideoutRewardDto>>& out,
                                          const engine::ValueMap& map) {
    return readDtoVector(key, out, map);
}

bool readVectorOfSerializableObjectMember(const char* key, std::vector<std::shared_ptr<DateMemoriesDto>>& out,
                                          const engine::ValueMap& map) {
    return readDtoVector(key, out, map);
}

std::shared_ptr<HideoutRewardDto> HideoutRewardDto::createWithSaveData(const engine::ValueMap& map) {
    return createDto<HideoutRewardDto>(map);
}

// Absent keys keep the field defaults and the result is true in every case, so a reward is never
// dropped for being incomplete.
bool HideoutRewardDto::deserialize(const engine::ValueMap& map) {
    readIntMember("objectType", objectType, map);
    readInt64Member("objectId", objectId, map);
    readIntMember("rewardCount", rewardCount, map);
    readIntMember("needDearnessLevel", needDearnessLevel, map);
    return true;
}

// Writes the same four keys that deserialize reads; a key changed in one must be changed in the
// other.
engine::ValueMap HideoutRewardDto::serialize() const {
    return {{"objectType", engine::Value(objectType)},
            {"objectId", engine::Value(static_cast<long long>(objectId))},
            {"rewardCount", engine::Value(rewardCount)},
            {"needDearnessLevel", engine::Value(needDearnessLevel)}};
}

std::shared_ptr<DateMemoriesDto> DateMemoriesDto::createWithSaveData(const engine::ValueMap& map) {
    return createDto<DateMemoriesDto>(map);
}

bool DateMemoriesDto::deserialize(const engine::ValueMap& map) {
    readInt64Member("dateSpotId", dateSpotId, map);
    readInt64Member("dateStoryId", dateStoryId, map);
    // The reader needs an int to write to, so the value goes through a local and is cast after.
    // Without the key the default NIGHT stays.
    int timeType = 0;
    if (readIntMember("dateTimeType", timeType, map)) dateTimeType = static_cast<DateTimeType>(timeType);
    // A present list replaces the old one, even with nothing; an absent one leaves it as it was.
    if (member("tAccountDatePresentList", map)) {
        tAccountDatePresentList.clear();
        forEachMap("tAccountDatePresentList", map, [this](const engine::ValueMap& m) {
            auto present = std::make_shared<TAccountDatePresent>();
            present->setup(m);
            tAccountDatePresentList.push_back(std::move(present));
        });
    }
    return true;
}

engine::ValueMap DateMemoriesDto::serialize() const {
    return {};
}

bool HideoutApiResponseManager::setDateFlagHooks(FlagHook today, FlagHook reserve) {
    // Both hooks are replaced together, so registering one alone means passing the other again. An
    // empty function switches its hook off.
    dateFlagHooks() = {std::move(today), std::move(reserve)};
    return true;
}

HideoutApiResponseManager* HideoutApiResponseManager::getInstance() {
    // A failed allocation returns null and leaves s_instance null, so the next call tries again.
    if (!s_instance) s_instance = new (std::nothrow) HideoutApiResponseManager();
    return s_instance;
}

void HideoutApiResponseManager::destroyInstance() {
    // The next getInstance starts with default fields, while rows already written through the DAOs
    // are not touched here.
    delete s_instance;
    s_instance = nullptr;
}

// The order of steps matters. The prince list is stored before the single prince row, so the
// single row is the later write when both name the same prince. The hooks run once all the date
// fields are read, so a hook that looks at this manager sees the new values, but the item row and
// princeCharacterIdList are still those from before.
bool HideoutApiResponseManager::setInfo(const engine::ValueMap& reply) {
    readInt64Member("dearnessFountainLimit", dearnessFountainLimit, reply);
    readInt64Member("recoveryCycleMilliSec", recoveryCycleMilliSec, reply);
    readBoolMember("hideoutQuestFlg", hideoutQuestFlg, reply);
    readBoolMember("dearnessPointSendFlg", dearnessPointSendFlg, reply);
    storeRowMember<TAccountHideout, TAccountHideoutDao>("tAccountHideout", reply);
    storeRowsMember<TAccountHideoutPrince, TAccountHideoutPrinceDao>("tAccountHideoutPrinceList", reply);
    readInt64Member("getDearnessFountainPoint", getDearnessFountainPoint, reply);
    readIntMember("beforeDearnessLevel", beforeDearnessLevel, reply);
    readIntMember("afterDearnessLevel", afterDearnessLevel, reply);
    readInt64Member("beforeTotalDearnessLevel", beforeTotalDearnessLevel, reply);
    readInt64Member("afterTotalDearnessLevel", afterTotalDearnessLevel, reply);
    // The reader appends, so the old list is cleared first, and only when the key is present. With
    // A and B held, a reply listing C leaves just C, an empty list leaves nothing, and a reply
    // without the key keeps A and B.
    if (member("hideoutRewardList", reply)) {
        hideoutRewardList.clear();
        readVectorOfSerializableObjectMember("hideoutRewardList", hideoutRewardList, reply);
    }
    storeRowsMember<TAccountHideoutPresent, TAccountHideoutPresentDao>("tAccountHideoutPresentList", reply);
    readIntMember("presentBonusNumerator", presentBonusNumerator, reply);
    readIntMember("presentBonusDenominator", presentBonusDenominator, reply);
    // Stays set through later replies that lack the key, until resetReceivedGiftItemId puts it
    // back to 0.
    readInt64Member("presentItemId", presentItemId, reply);
    readSerializableObjectMember("presentBonusInfo", presentBonusInfo, reply);
    readSerializableObjectMember("presentBonusReward", presentBonusReward, reply);
    readIntMember("limitDearnessLevel", limitDearnessLevel, reply);
    readInt64Member("hideoutClothesId", hideoutClothesId, reply);
    storeRowsMember<TAccountHideoutClothes, TAccountHideoutClothesDao>("tAccountHideoutClothesList", reply);
    storeRowMember<TAccountHideoutPrince, TAccountHideoutPrinceDao>("tAccountHideoutPrince", reply);
    readBoolMember("dateAskFlg", dateAskFlg, reply);
    readBoolMember("dateTodayFlg", dateTodayFlg, reply);
    storeRowMember<TAccountDateStatus, TAccountDateStatusDao>("tAccountDateStatus", reply);
    readSerializableObjectMember("datePresentDto", datePresentDto, reply);
    readIntMember("feverNeedPiece", feverNeedPiece, reply);
    readIntMember("rainbowNeedGoldPiece", rainbowNeedGoldPiece, reply);
    readIntMember("goldAppearSeconds", goldAppearSeconds, reply);
    readBoolMember("hasDateStatusInfoFlg", hasDateStatusInfoFlg, reply);
    readBoolMember("dateReserveFlg", dateReserveFlg, reply);
    if (const engine::Value* v = member("dateReservePrince", reply)) dateReservePrince = v->asString();
    readBoolMember("dateBonusFlg", dateBonusFlg, reply);
    readSerializableObjectMember("dateItem", dateItem, reply);
    readSerializableObjectMember("dateBonusInfo", dateBonusInfo, reply);
    readIntMember("dateBonusNumerator", dateBonusNumerator, reply);
    readIntMember("dateBonusDenominator", dateBonusDenominator, reply);
    if (member("normalDateMemoriesList", reply)) {
        normalDateMemoriesList.clear();
        readVectorOfSerializableObjectMember("normalDateMemoriesList", normalDateMemoriesList, reply);
    }
    if (member("specialDateMemoriesList", reply)) {
        specialDateMemoriesList.clear();
        readVectorOfSerializableObjectMember("specialDateMemoriesList", specialDateMemoriesList, reply);
    }
    readSerializableObjectMember("dateBonusReward", dateBonusReward, reply);
    const DateFlagHooks& hooks = dateFlagHooks();
    // The key is tested and not the field, since the field may still hold an earlier reply's
    // value: after a true, a reply without the key must not announce true again. The second test
    // is needed because calling an empty std::function throws.
    if (member("dateTodayFlg", reply) && hooks.today) hooks.today(dateTodayFlg);
    if (member("dateReserveFlg", reply) && hooks.reserve) hooks.reserve(dateReserveFlg);
    if (const engine::Value* v = member("tUserItem", reply)) {
        TUserItem item;
        item.setup(v->asValueMap());
        // A count of 0 or less means that the item is used up, so its row is removed instead of
        // being kept with no stock; a count of 3 is stored.
        if (item.num <= 0)
            TUserItemDao::deleteEntity(item);
        else
            TUserItemDao::updateEntity(item);
    }
    // The whole map is replaced and not merged, so entries missing from this reply disappear.
    if (const engine::Value* v = member("princeCharacterIdList", reply))
        princeCharacterIdList = v->asValueMap();
    return true;
}
