/*
 * Describes how a TPuzzleEventStillStatus is filled from JSON or from an engine value, and how it
 * is written back. Scalar fields use the common column helpers, while the two integer lists share
 * integerListColumn. Its JSON reader goes through setIntegerList; its engine value reader unpacks
 * the list itself.
 */
#include "Classes/pelmora/data/event/TPuzzleEventStillStatus.h"

#include "Classes/pelmora/data/event/TPuzzleEventStillStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

namespace {
// The two list columns read as the still status's own rule: the JSON path always empties
// the list first, a map without "l" leaves it as it was.
template <auto Member> RecordColumn<TPuzzleEventStillStatus> integerListColumn(const char* name) {
    // Member is a template argument, so these lambdas capture nothing and each list field gets its
    // own set.
    return {name,
            [](TPuzzleEventStillStatus& r, const cJSON* item) {
                TPuzzleEventStillStatus::setIntegerList(r.*Member, item);
            },
            [](TPuzzleEventStillStatus& r, const engine::Value& v) {
                if (v.getType() != engine::Value::Type::MAP) return;
                const engine::ValueMap& map = v.asValueMap();
                auto l = map.find("l");
                // Leaving before the clear keeps the old list. {"l": [3, 5]} goes on and gives 3,
                // 5.
                if (l == map.end()) return;
                std::vector<int>& list = r.*Member;
                // Cleared before the type check, so an "l" that is no vector leaves the list empty
                // rather than unchanged.
                list.clear();
                if (l->second.getType() != engine::Value::Type::VECTOR) return;
                for (const engine::Value& e : l->second.asValueVector())
                    list.push_back(e.asInt());
            },
            [](const TPuzzleEventStillStatus& r) { return gamedata::writeValue(r.*Member); },
            gamedata::ColumnKind::List};
}
} // namespace

void TPuzzleEventStillStatus::setIntegerList(std::vector<int>& list, const cJSON* value) {
    gamedata::readJson(list, value);
}

const RecordSchema<TPuzzleEventStillStatus>& TPuzzleEventStillStatus::schema() {
    static const RecordSchema<TPuzzleEventStillStatus> s{
        column<&TPuzzleEventStillStatus::accountId>("accountId"),
        column<&TPuzzleEventStillStatus::puzzleEventStillId>("puzzleEventStillId"),
        textColumn<&TPuzzleEventStillStatus::status>("status"),
        integerListColumn<&TPuzzleEventStillStatus::ownedPiecesJson>("ownedPiecesJson"),
        integerListColumn<&TPuzzleEventStillStatus::selectedMissionIdsJson>("selectedMissionIdsJson"),
        textColumn<&TPuzzleEventStillStatus::selectedMissionType>("selectedMissionType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPuzzleEventStillStatusDao, TPuzzleEventStillStatus);
