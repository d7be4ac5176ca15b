/*
 * Reads and writes a deck whose two slot lists share the single column "cardJson". A cJSON cell
 * goes through setCardJson, which clears both lists and refills them, while a value map replaces
 * just the lists it names. Writing merges both lists into one map again.
 */
#include "Classes/pelmora/data/deck/TUserDeck.h"

#include <string_view>

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

namespace {

// Gives null for a missing member, a non-array or an empty array, so the append loops add nothing.
// The mask drops cJSON's flag bits above the low byte: 544 (array 32 plus constant key 512) still
// reads as 32.
const cJSON* firstElement(const cJSON* member) {
    return member && (member->type & 0xFF) == cJSON_Array ? member->child : nullptr;
}

// Both lists travel in one column: {"l": [prince slots], "m": [memory-piece slots]}.
RecordColumn<TUserDeck> cardJsonColumn() {
    return {
        "cardJson", [](TUserDeck& r, const cJSON* item) { r.setCardJson(item); },
        [](TUserDeck& r, const engine::Value& v) {
            // A list the map leaves out stays as it was.
            const engine::ValueMap& m = v.asValueMap();
            // The list reader expects its elements under "l", so each list is wrapped in a map of
            // its own; the pieces move from "m" to "l" for this.
            if (m.count("l"))
                gamedata::readListValue(r.deckCardList, engine::Value(engine::ValueMap{{"l", m.at("l")}}));
            if (m.count("m"))
                gamedata::readListValue(r.deckMemoryPieceList,
                                        engine::Value(engine::ValueMap{{"l", m.at("m")}}));
        },
        [](const TUserDeck& r) {
            // Both lists are written under "l"; the pieces' list is moved to "m" so that it
            // doesn't collide with the princes' in the merged map.
            engine::ValueMap m = gamedata::writeValue(r.deckCardList).asValueMap();
            engine::ValueMap pieces = gamedata::writeValue(r.deckMemoryPieceList).asValueMap();
            m.emplace("m", std::move(pieces["l"]));
            return engine::Value(std::move(m));
        }};
}

} // namespace

const RecordSchema<TUserDeck>& TUserDeck::schema() {
    static const RecordSchema<TUserDeck> s{
        column<&TUserDeck::accountId>("accountId"),
        column<&TUserDeck::deckNo>("deckNo"),
        column<&TUserDeck::deckName>("deckName"),
        textColumn<&TUserDeck::mainDeckFlg>("mainDeckFlg"),
        cardJsonColumn(),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserDeckDao, TUserDeck);

// Clearing comes first, so a null or non-object cell leaves the deck with two empty lists. {"l":
// [A], "m": [B], "l": [C]} gives the princes A, C and the piece B.
void TUserDeck::setCardJson(const cJSON* value) {
    deckCardList.clear();
    deckMemoryPieceList.clear();
    if (!value || (value->type & 0xFF) != cJSON_Object) return;
    // Every "l" and "m" member counts: a second one appends after the first.
    for (const cJSON* m = value->child; m; m = m->next) {
        // A string_view can't be built from a null name.
        if (!m->string) continue;
        std::string_view name(m->string);
        if (name == "l")
            setDeckCardJson(firstElement(m));
        else if (name == "m")
            setDeckMemoryPieceJson(firstElement(m));
    }
}

// Doesn't clear the list: a direct call adds to the slots already there. List order follows the
// array, whatever each slot's "n" says.
void TUserDeck::setDeckCardJson(const cJSON* first) {
    for (const cJSON* e = first; e; e = e->next) {
        TUserDeckCard card;
        card.setup(e);
        deckCardList.push_back(std::move(card));
    }
}

void TUserDeck::setDeckMemoryPieceJson(const cJSON* first) {
    for (const cJSON* e = first; e; e = e->next) {
        TUserDeckMemoryPiece piece;
        piece.setup(e);
        deckMemoryPieceList.push_back(std::move(piece));
    }
}
