/*
 * Keeps the player's ten best scores in order and stores the records by account, season and slot.
 * Each score exists twice, as a named field and as a place of scoreSlots; the slots lead, and
 * resetScoreWithList sorts them and copies them over the fields. Readers and score changes
 * therefore write the slots first and end with that call. The DAO fills its table from a document
 * of column names and value rows.
 */
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecode.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/zelklib/utils/Saturate.h"

using R = TScoremodeUltimateRecode;

namespace {

void readAccountId(R& r, const cJSON* item) {
    // Text is parsed as 64 bits, so an id above 2^31 - 1 arrives whole; the value form below
    // writes and reads the id as text for the same reason.
    if (gamedata::isJsonString(item))
        r.accountId = std::atoll(item->valuestring);
    else
        gamedata::readJson(r.accountId, item);
}

// A score column fills both its field and its place of the working list.
template <int Place> RecordColumn<R> scoreColumn(const char* name) {
    return {name,
            [](R& r, const cJSON* item) {
                int v = 0;
                gamedata::readJson(v, item);
                // Both copies are needed: resetScoreWithList overwrites the fields from the slots
                // after reading, so a score put only into its field would be lost.
                r.scoreAt(Place) = v;
                r.scoreSlots[Place] = v;
            },
            [](R& r, const engine::Value& v) {
                r.scoreAt(Place) = v.asInt();
                r.scoreSlots[Place] = v.asInt();
            },
            [](const R& r) { return engine::Value(static_cast<int>(r.scoreAt(Place))); }};
}

} // namespace

std::int64_t& R::scoreAt(int place) {
    std::int64_t* fields[kScoreCount] = {&score1, &score2, &score3, &score4, &score5,
                                         &score6, &score7, &score8, &score9, &score10};
    // A place outside the list is pulled to the nearest end: -3 gives score1 and 12 gives score10.
    // The reference points into this record and lasts no longer than it does.
    return *fields[std::clamp(place, 0, kScoreCount - 1)];
}

const RecordSchema<R>& R::schema() {
    static const RecordSchema<R> s{
        {"accountId", readAccountId,
         [](R& r, const engine::Value& v) { r.accountId = std::atoll(v.asString().c_str()); },
         [](const R& r) { return engine::Value(std::to_string(static_cast<long long>(r.accountId))); }},
        column<&R::ultimateId>("ultimateId"),
        column<&R::scoremodeUltimateId>("scoremodeUltimateId"),
        column<&R::todayPlayCount>("todayPlayCount"),
        scoreColumn<0>("score1"),
        scoreColumn<1>("score2"),
        scoreColumn<2>("score3"),
        scoreColumn<3>("score4"),
        scoreColumn<4>("score5"),
        scoreColumn<5>("score6"),
        scoreColumn<6>("score7"),
        scoreColumn<7>("score8"),
        scoreColumn<8>("score9"),
        scoreColumn<9>("score10"),
        column<&R::presentStatus>("presentStatus"),
        column<&R::lastRanking>("lastRanking"),
    };
    return s;
}

void R::setup(const cJSON* object) {
    if (!object) return;
    schema().setup(*this, object);
    resetScoreWithList();
}

void R::setupFromFieldArray(const std::vector<int>& columns, const cJSON* row) {
    schema().setupFromFieldArray(*this, columns, row);
    resetScoreWithList();
}

void R::setup(const engine::ValueMap& map) {
    schema().setup(*this, map);
    resetScoreWithList();
}

engine::ValueMap R::toValueMap() const {
    return schema().toValueMap(*this);
}

void R::resetScoreWithList() {
    // Exchange sort, highest first: slots 5, 9, 7 become 9, 5, 7 and then 9, 7, 5. Empty places
    // hold -1 and so sink behind real scores.
    for (int i = 0; i < kScoreCount - 1; ++i)
        for (int j = i + 1; j < kScoreCount; ++j)
            if (scoreSlots[j] > scoreSlots[i]) std::swap(scoreSlots[i], scoreSlots[j]);
    // Copied only after the sort, so score1 is the best and score10 the lowest; a value written
    // straight to a field is overwritten here.
    for (int i = 0; i < kScoreCount; ++i)
        scoreAt(i) = scoreSlots[i];
}

void R::setScoreList(const long long* scores) {
    if (!scores) return;
    // Reads ten values whatever the caller holds, so a shorter array would be read past its end.
    // The order does not matter, as the sort follows.
    std::copy(scores, scores + kScoreCount, scoreSlots.begin());
    resetScoreWithList();
}

void R::setNewScore(long long score) {
    auto lowest = std::min_element(scoreSlots.begin(), scoreSlots.end());
    // Only a strictly higher score enters. With 300, 200 and eight empty places, 250 replaces the
    // first -1 and the sort gives 300, 250, 200; in a full list the lowest score drops out.
    if (*lowest < score) *lowest = score;
    resetScoreWithList();
}

long long R::getMinScore() const {
    // Stays -1 until all ten places hold a score.
    return *std::min_element(scoreSlots.begin(), scoreSlots.end());
}

long long R::getMaxScore() const {
    return *std::max_element(scoreSlots.begin(), scoreSlots.end());
}

long long R::getMaxTotalScore() {
    // Sorts first, because the sum takes score1 to score3 as the best three; this is why the
    // method is not const. Scores 500, 300 and an empty place give 800, not 799.
    resetScoreWithList();
    // Scores come from the server and may be anything 64 bits hold: the sum stays at the limit.
    long long total = std::max<long long>(score1, 0);
    saturate::addTo(total, std::max<long long>(score2, 0));
    saturate::addTo(total, std::max<long long>(score3, 0));
    return total;
}

PELMORA_NULL_RECORD_ROW(TScoremodeUltimateRecodeDao, TScoremodeUltimateRecode);

std::vector<R> TScoremodeUltimateRecodeDao::selectAll() {
    std::vector<R> rows = select(nullptr);
    if (rows.empty()) rows.emplace_back();
    return rows;
}

std::vector<R> TScoremodeUltimateRecodeDao::select(const std::function<bool(const R&)>& predicate) {
    std::vector<R> rows;
    // The base class is named because this class's own selectAll hides it and itself calls select.
    auto [begin, end] = GameDataDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (!predicate || predicate(it->second)) rows.push_back(it->second);
    return rows;
}

R TScoremodeUltimateRecodeDao::selectById(std::int64_t accountId, int ultimateId, int scoremodeUltimateId) {
    return GameDataDao::selectById(accountId, ultimateId, scoremodeUltimateId);
}

bool TScoremodeUltimateRecodeDao::isById(std::int64_t accountId, int ultimateId, int scoremodeUltimateId) {
    return GameDataDao::isById(accountId, ultimateId, scoremodeUltimateId);
}

void TScoremodeUltimateRecodeDao::resetEntities(const cJSON* table, bool, bool) {
    GameDataDao::resetEntities(nullptr, false, false); // empties
    if (!table) return;
    const cJSON* meta = gamedata::lastMember(table, "meta");
    const cJSON* records = gamedata::lastMember(table, "records");
    // The table is already empty here, so a document lacking either part leaves no rows behind.
    if (!meta || !records) return;
    std::vector<int> columns;
    // Each name becomes the index of its schema column, once for all rows; a name that is not text
    // still takes a place as -1, so later names stay lined up with the row's values.
    for (const cJSON* name = meta->child; name; name = name->next)
        columns.push_back(gamedata::isJsonString(name) ? R::schema().indexOf(name->valuestring) : -1);
    for (const cJSON* row = records->child; row; row = row->next) {
        // The low byte of a cJSON type is the kind; the higher bits are flags and must not spoil
        // the comparison.
        if ((row->type & 0xFF) != cJSON_Array) continue;
        R r;
        r.setupFromFieldArray(columns, row);
        const auto& k = keyOf(r);
        // The key is known only after the row is read; one already present is skipped, so the
        // first row stays.
        if (!GameDataDao::isById(std::get<0>(k), std::get<1>(k), std::get<2>(k))) updateEntity(r);
    }
}
