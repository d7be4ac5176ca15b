#include "Classes/pelmora/hideout/DearnessBonusWork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

std::vector<MDearnessLevelClothesQoro> getCurrentClothesQoroDearnessLevelList() {
    std::vector<MDearnessLevelClothesQoro> list;
    auto [it, end] = MDearnessLevelClothesQoroDao::selectAll();
    for (; it != end; ++it)
        list.push_back(it->second);
    std::stable_sort(list.begin(), list.end(),
                     [](const MDearnessLevelClothesQoro& a, const MDearnessLevelClothesQoro& b) {
                         return a.dearnessLevel < b.dearnessLevel;
                     });
    return list;
}

std::int64_t DearnessBonusWork::getDearnessBonus(int dearnessLevel, bool isLove) {
    if (!isLove) return 0;
    auto [begin, end] = MDearnessLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.dearnessLevel == dearnessLevel)
            return static_cast<std::int64_t>(it->second.dearnessQuestBonus);
    // Levels opened by clothes groups may have their row only in the second table.
    for (const MDearnessLevelClothesQoro& row : getCurrentClothesQoroDearnessLevelList())
        if (row.dearnessLevel == dearnessLevel) return static_cast<std::int64_t>(row.dearnessQuestBonus);
    return 0;
}

int DearnessBonusWork::getDearnessBonusStatus(int value, std::int64_t bonus) {
    if (bonus == 0) return value;
    // The product is taken in 64 bits before it is scaled, so a large value keeps its
    // share; the sum is single precision and truncated, as the server's figures are. A
    // bonus as wide as its type could overflow even 64 bits, so the product is kept at the
    // limits.
    const std::int64_t product = saturate::mul<std::int64_t>(value, bonus);
    const float share = std::ceil(static_cast<float>(product) / 10000.0f);
    return saturate::clamp<int>(static_cast<float>(value) + share);
}

int DearnessBonusWork::getDearnessLevel(const TUserCard& card) {
    const std::string characterId = CharacterLogic::getCharacterId(card.cardId);
    return TAccountHideoutPrinceDao::selectById(PlatformUtils::getAccountId<long long>(), characterId)
        .dearnessLevel;
}

std::int64_t DearnessBonusWork::getDearnessBonus(const TUserCard& card) {
    return getDearnessBonus(getDearnessLevel(card), CardLimitBreakLogic::isLove(card));
}
