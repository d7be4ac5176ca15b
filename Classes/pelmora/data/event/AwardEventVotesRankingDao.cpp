/*
 * Keeps the vote ranking in one process-wide store, a map from card id to row. The static calls
 * reach it through getInstance, which creates it on demand, so no set-up call is needed. Readers
 * receive copies, so a changed row has to go back through updateEntity to count.
 */
#include "Classes/pelmora/data/event/AwardEventVotesRankingDao.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

namespace {

// Owns the store; empty before the first getInstance and again after destroyInstance.
std::unique_ptr<AwardEventVotesRankingDao>& instance() {
    static std::unique_ptr<AwardEventVotesRankingDao> dao;
    return dao;
}

} // namespace

// Keys the map lacks leave their fields alone. A text "12abc" gives card id 12, and a text without
// leading digits gives 0.
void AwardEventVotesRankingDto::setup(const engine::ValueMap& map) {
    if (const auto it = map.find("cardId"); it != map.end()) {
        // Leading digits of a text; a number as it is (a double would lose the text form).
        cardId = it->second.getType() == engine::Value::Type::STRING
                     ? std::strtoll(it->second.asString().c_str(), nullptr, 10)
                     : R::getDataLL(map, "cardId");
    }
    if (map.count("ranking")) ranking = R::getDataInt(map, "ranking");
}

AwardEventVotesRankingDao* AwardEventVotesRankingDao::getInstance() {
    if (!instance()) instance() = std::make_unique<AwardEventVotesRankingDao>();
    return instance().get();
}

// Frees the rows too, so pointers from getInstance must not be used afterwards; the next call
// starts an empty store.
void AwardEventVotesRankingDao::destroyInstance() {
    instance().reset();
}

std::vector<AwardEventVotesRankingDto> AwardEventVotesRankingDao::selectAll() {
    return select(nullptr);
}

// An empty predicate accepts each row. Results come in ascending card id, not by ranking, because
// the map is ordered by its key.
std::vector<AwardEventVotesRankingDto>
AwardEventVotesRankingDao::select(const std::function<bool(const AwardEventVotesRankingDto&)>& predicate) {
    std::vector<AwardEventVotesRankingDto> out;
    for (const auto& [id, row] : getInstance()->rows)
        if (!predicate || predicate(row)) out.push_back(row);
    return out;
}

// An unknown id gives cardId 0 and ranking 0; isById tells that apart from a stored row.
AwardEventVotesRankingDto AwardEventVotesRankingDao::selectById(long cardId) {
    const auto& rows = getInstance()->rows;
    const auto it = rows.find(cardId);
    return it == rows.end() ? AwardEventVotesRankingDto() : it->second;
}

bool AwardEventVotesRankingDao::isById(long cardId) {
    return getInstance()->rows.count(cardId) != 0;
}

// Overwrites a row with the same card id, whereas resetEntities keeps the first of two.
void AwardEventVotesRankingDao::updateEntity(const AwardEventVotesRankingDto& row) {
    getInstance()->rows[row.cardId] = row;
}

void AwardEventVotesRankingDao::deleteEntity(const AwardEventVotesRankingDto& row) {
    getInstance()->rows.erase(row.cardId);
}

void AwardEventVotesRankingDao::resetEntities(const engine::ValueVector& list) {
    auto& rows = getInstance()->rows;
    rows.clear();
    for (const engine::Value& v : list) {
        // An element that is not a map reads as an empty one: a row at its defaults.
        AwardEventVotesRankingDto row;
        row.setup(v.asValueMap());
        // emplace doesn't overwrite: for card 7 with ranking 1 and then 2, ranking 1 stays.
        // Elements without a card id share key 0, so only the first of them is kept.
        rows.emplace(row.cardId, row);
    }
}
