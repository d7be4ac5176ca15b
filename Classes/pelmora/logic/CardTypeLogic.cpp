/*
 * Classifies cards by fixed id ranges and condenses reward lists so that rewards of one kind
 * become one entry with a summed count. Both summaries walk the input once, derive a key per
 * reward (item type or card name) and hand it to Groups, which keeps the first-seen order. The
 * item summary also consults the synced clock and a configured list of types that bypass the
 * grouping.
 */
#include "Classes/pelmora/logic/CardTypeLogic.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {

// An entry of a reward, 0 when the reward or the entry is missing.
int entryOf(const engine::Value& reward, const char* key) {
    if (reward.getType() != engine::Value::Type::MAP) return 0;
    const engine::ValueMap& map = reward.asValueMap();
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

// Takes "o" and "i" from the group, so the first reward's id stands for the whole group; any other
// entry of the maps is dropped. Counts 3 and 4 give 7.
engine::Value merged(const engine::Value& group, const engine::Value& reward) {
    return engine::Value(
        engine::ValueMap{{"o", engine::Value(entryOf(group, "o"))},
                         {"i", engine::Value(entryOf(group, "i"))},
                         // Counts of a reply: the sum stays at the int's limits
                         // instead of overflowing into a negative count.
                         {"c", engine::Value(saturate::add(entryOf(group, "c"), entryOf(reward, "c")))}});
}

// Groups in the order their first reward came.
template <typename Key> class Groups {
public:
    void add(const Key& key, const engine::Value& reward) {
        // The size before the push is the index the new reward will get; for a known key it is
        // ignored and the stored index is used.
        const auto [it, inserted] = _at.try_emplace(key, _values.size());
        if (inserted)
            _values.push_back(reward);
        else
            _values[it->second] = merged(_values[it->second], reward);
    }
    // Moves the values out while the indices stay behind, so call it once, after the last add.
    engine::ValueVector take() { return std::move(_values); }

private:
    std::unordered_map<Key, std::size_t> _at;
    engine::ValueVector _values;
};

} // namespace

int CardTypeLogic::getCardTypeByCardId(std::int64_t cardId) {
    if (cardId >= 90001 && cardId <= 90999) return 1;
    if (cardId >= 70000 && cardId <= 79999) return 2;
    return 0;
}

// These ids also lie in the 70000-79999 range, so getCardTypeByCardId gives 2 for them.
bool CardTypeLogic::isEducationSkillUpCard(std::int64_t cardId) {
    return cardId >= 70012 && cardId <= 70016;
}

engine::ValueVector CardTypeLogic::summaryItemByType(const engine::ValueVector& rewards) {
    const std::vector<std::string> apart = StrUtil::componentsSeparatedByString(
        PelmoraAppConfig::getAsString(APP_CONFIG_SHOP_COIN_PACK_NO_SUMMARY_TYPE, "14"), ",");
    // Read once, so that one call judges every item against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    Groups<int> groups;
    engine::ValueVector keptApart;
    for (const engine::Value& reward : rewards) {
        const MItem& item = MItemDao::selectById(entryOf(reward, "i"));
        // A copy, so that the change below leaves the item row alone. Both dates must be set for a
        // window to apply, and its two end points still count as inside.
        int itemType = item.itemType;
        // An item outside its window counts as the empty item.
        if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
            (now > DateUtil::timeValueOf(item.validEndDate) ||
             now < DateUtil::timeValueOf(item.validStartDate)))
            itemType = 0;
        if (std::find(apart.begin(), apart.end(), std::to_string(itemType)) != apart.end())
            keptApart.push_back(reward);
        else
            groups.add(itemType, reward);
    }
    engine::ValueVector out = groups.take();
    // Types 1, 14, 1, 2 with 14 kept apart come out as 1 (summed), 2, 14.
    out.insert(out.end(), keptApart.begin(), keptApart.end());
    return out;
}

engine::ValueVector CardTypeLogic::summaryCardByName(const engine::ValueVector& rewards) {
    Groups<std::string> groups;
    for (const engine::Value& reward : rewards)
        groups.add(MCardDao::selectById(entryOf(reward, "i")).name, reward);
    return groups.take();
}
