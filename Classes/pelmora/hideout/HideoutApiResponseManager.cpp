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

namespace {
HideoutApiResponseManager* s_instance = nullptr;

struct DateFlagHooks {
    HideoutApiResponseManager::FlagHook today, reserve;
};
DateFlagHooks& dateFlagHooks() {
    static DateFlagHooks hooks;
    return hooks;
}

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

template <class Row, class Dao> void storeRow(const engine::ValueMap& map) {
    Row row;
    row.setup(map);
    Dao::updateEntity(row);
}

template <class Row, class Dao> void storeRowMember(const char* key, const engine::ValueMap& reply) {
    if (const engine::Value* v = member(key, reply)) storeRow<Row, Dao>(v->asValueMap());
}

template <class Row, class Dao> void storeRowsMember(const char* key, const engine::ValueMap& reply) {
    forEachMap(key, reply, [](const engine::ValueMap& m) { storeRow<Row, Dao>(m); });
}

template <class Dto> std::shared_ptr<Dto> createDto(const engine::ValueMap& map) {
    Dto* raw = new (std::nothrow) Dto();
    if (!raw) return nullptr;
    std::shared_ptr<Dto> dto(raw);
    if (!dto->deserialize(map)) return nullptr;
    return dto;
}

template <class Dto>
bool readDtoVector(const char* key, std::vector<std::shared_ptr<Dto>>& out, const engine::ValueMap& map) {
    if (!member(key, map)) return false;
    forEachMap(key, map, [&out](const engine::ValueMap& m) {
        if (auto dto = Dto::createWithSaveData(m)) out.push_back(std::move(dto));
    });
    return true;
}
} // namespace

bool readIntMember(const char* key, int& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    // Kept within its field and said, as every reply reader does.
    out = static_cast<int>(gamedata::wholeOf(*v, INT_MIN, INT_MAX, "hideout reply", key));
    return true;
}

bool readInt64Member(const char* key, std::int64_t& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    out = gamedata::wholeOf(*v, INT64_MIN, INT64_MAX, "hideout reply", key);
    return true;
}

bool readCountMember(const char* key, int& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    out = static_cast<int>(gamedata::wholeOf(*v, 0, INT_MAX, "hideout reply", key));
    return true;
}

bool readCount64Member(const char* key, std::int64_t& out, const engine::ValueMap& map) {
    const engine::Value* v = member(key, map);
    if (!v) return false;
    out = gamedata::wholeOf(*v, 0, INT64_MAX, "hideout reply", key);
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

bool HideoutRewardDto::deserialize(const engine::ValueMap& map) {
    readIntMember("objectType", objectType, map);
    readInt64Member("objectId", objectId, map);
    readCountMember("rewardCount", rewardCount, map);
    readCountMember("needDearnessLevel", needDearnessLevel, map);
    return true;
}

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
    int timeType = 0;
    if (readIntMember("dateTimeType", timeType, map)) dateTimeType = static_cast<DateTimeType>(timeType);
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
    dateFlagHooks() = {std::move(today), std::move(reserve)};
    return true;
}

HideoutApiResponseManager* HideoutApiResponseManager::getInstance() {
    if (!s_instance) s_instance = new (std::nothrow) HideoutApiResponseManager();
    return s_instance;
}

void HideoutApiResponseManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool HideoutApiResponseManager::setInfo(const engine::ValueMap& reply) {
    readCount64Member("dearnessFountainLimit", dearnessFountainLimit, reply);
    readCount64Member("recoveryCycleMilliSec", recoveryCycleMilliSec, reply);
    readBoolMember("hideoutQuestFlg", hideoutQuestFlg, reply);
    readBoolMember("dearnessPointSendFlg", dearnessPointSendFlg, reply);
    storeRowMember<TAccountHideout, TAccountHideoutDao>("tAccountHideout", reply);
    storeRowsMember<TAccountHideoutPrince, TAccountHideoutPrinceDao>("tAccountHideoutPrinceList", reply);
    readCount64Member("getDearnessFountainPoint", getDearnessFountainPoint, reply);
    readCountMember("beforeDearnessLevel", beforeDearnessLevel, reply);
    readCountMember("afterDearnessLevel", afterDearnessLevel, reply);
    readCount64Member("beforeTotalDearnessLevel", beforeTotalDearnessLevel, reply);
    readCount64Member("afterTotalDearnessLevel", afterTotalDearnessLevel, reply);
    if (member("hideoutRewardList", reply)) {
        hideoutRewardList.clear();
        readVectorOfSerializableObjectMember("hideoutRewardList", hideoutRewardList, reply);
    }
    storeRowsMember<TAccountHideoutPresent, TAccountHideoutPresentDao>("tAccountHideoutPresentList", reply);
    readIntMember("presentBonusNumerator", presentBonusNumerator, reply);
    readIntMember("presentBonusDenominator", presentBonusDenominator, reply);
    readInt64Member("presentItemId", presentItemId, reply);
    readSerializableObjectMember("presentBonusInfo", presentBonusInfo, reply);
    readSerializableObjectMember("presentBonusReward", presentBonusReward, reply);
    readCountMember("limitDearnessLevel", limitDearnessLevel, reply);
    readInt64Member("hideoutClothesId", hideoutClothesId, reply);
    storeRowsMember<TAccountHideoutClothes, TAccountHideoutClothesDao>("tAccountHideoutClothesList", reply);
    storeRowMember<TAccountHideoutPrince, TAccountHideoutPrinceDao>("tAccountHideoutPrince", reply);
    readBoolMember("dateAskFlg", dateAskFlg, reply);
    readBoolMember("dateTodayFlg", dateTodayFlg, reply);
    storeRowMember<TAccountDateStatus, TAccountDateStatusDao>("tAccountDateStatus", reply);
    readSerializableObjectMember("datePresentDto", datePresentDto, reply);
    readCountMember("feverNeedPiece", feverNeedPiece, reply);
    readCountMember("rainbowNeedGoldPiece", rainbowNeedGoldPiece, reply);
    readCountMember("goldAppearSeconds", goldAppearSeconds, reply);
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
    if (member("dateTodayFlg", reply) && hooks.today) hooks.today(dateTodayFlg);
    if (member("dateReserveFlg", reply) && hooks.reserve) hooks.reserve(dateReserveFlg);
    if (const engine::Value* v = member("tUserItem", reply)) {
        TUserItem item;
        item.setup(v->asValueMap());
        if (item.num <= 0)
            TUserItemDao::deleteEntity(item);
        else
            TUserItemDao::updateEntity(item);
    }
    if (const engine::Value* v = member("princeCharacterIdList", reply))
        princeCharacterIdList = v->asValueMap();
    return true;
}
