/*
 * Collects the "voteNameList" rows of replies into a map keyed by voting sub type and answers name
 * lookups from it. setup may run once per reply, and its rows add up in the one shared object
 * until destroyInstance lets it go. Both lookups give an empty string for a sub type that no row
 * has named.
 */
#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

namespace {

AwardCategoryNameDataManager*& instance() {
    static AwardCategoryNameDataManager* manager = nullptr;
    return manager;
}

} // namespace

AwardCategoryNameDataManager* AwardCategoryNameDataManager::getInstance() {
    if (!instance()) instance() = new AwardCategoryNameDataManager();
    return instance();
}

void AwardCategoryNameDataManager::destroyInstance() {
    if (!instance()) return;
    // The pointer is nulled after the release, so the next getInstance starts again with no names.
    instance()->release();
    instance() = nullptr;
}

void AwardCategoryNameDataManager::setup(const engine::ValueMap& result) {
    for (const engine::Value& v : R::getDataVec(result, "voteNameList")) {
        // An element that is not a map reads as an empty one: a row at its defaults.
        const engine::ValueMap& entry = v.asValueMap();
        AwardCategoryNameData data;
        data.votingSubType = static_cast<VotingSubType>(R::getDataInt(entry, "votingSubType"));
        data.name = R::getDataStr(entry, "name");
        data.shortName = R::getDataStr(entry, "shortName");
        // emplace leaves an existing key alone, also within one list: a sub type that arrives as
        // "A" and then as "B" stays "A".
        names.emplace(data.votingSubType, data);
    }
}

std::string AwardCategoryNameDataManager::getCategoryName(VotingSubType subType) const {
    const auto it = names.find(subType);
    return it == names.end() ? std::string() : it->second.name;
}

std::string AwardCategoryNameDataManager::getCategoryShortName(VotingSubType subType) const {
    const auto it = names.find(subType);
    return it == names.end() ? std::string() : it->second.shortName;
}
