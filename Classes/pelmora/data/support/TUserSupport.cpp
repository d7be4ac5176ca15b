/*
 * Reads and writes the support deck in two forms, a cJSON tree and an engine value map. In a deck
 * row both lists sit under "cardJson", the cards as "l" and the memory pieces as "m", and an index
 * in one list pairs with the same index in the other. The list readers append, so the row readers
 * empty both lists before filling them. Ids go out as decimal text, a form both readers accept.
 */
#include "Classes/pelmora/data/support/TUserSupport.h"

#include <cjson/cJSON.h>

#include <cstring>
#include <limits>
#include <string>

#include "Classes/zelklib/data/WholeNumber.h"

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The JSON-tree form: a text is read as 64-bit decimal, anything else is the reader's
// 32-bit value (as the table documents of the server give them).
std::int64_t idOf(const cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring)
        return gamedata::wholeOf(engine::Value(std::string(item->valuestring)), kMin, kMax, "TUserSupport",
                                 item->string);
    return item->valueint;
}

// The value form: the value as text, then as 64-bit decimal, so a number and its text agree.
std::int64_t idOf(const engine::Value& v, const char* name) {
    return gamedata::wholeOf(engine::Value(v.asString()), kMin, kMax, "TUserSupport", name);
}

// Text keeps every digit of a 64-bit id: 9007199254740993 would become 9007199254740992 if it
// passed through a double.
std::string decimal(std::int64_t id) {
    return std::to_string(static_cast<long long>(id));
}

void readIdMember(const cJSON* object, const char* name, std::int64_t& field) {
    if (!object) return;
    // The walk does not stop at a match, so the last of repeated members wins; without a match the
    // field keeps its value.
    for (const cJSON* m = object->child; m; m = m->next)
        if (m->string && std::strcmp(m->string, name) == 0) field = idOf(m);
}

void readIdKey(const engine::ValueMap& map, const char* name, std::int64_t& field) {
    auto it = map.find(name);
    if (it != map.end()) field = idOf(it->second, name);
}

template <class Record> void readList(const cJSON* list, std::vector<Record>& out) {
    if (!list) return;
    for (const cJSON* e = list->child; e; e = e->next) {
        // A fresh record for each entry: one that lacks its id still takes a place with id 0, so
        // later entries keep the index that pairs cards with memory pieces.
        Record r;
        r.setup(e);
        out.push_back(r);
    }
}

template <class Record> void readList(const engine::Value& list, std::vector<Record>& out) {
    for (const engine::Value& e : list.asValueVector()) {
        Record r;
        r.setup(e.asValueMap());
        out.push_back(r);
    }
}

template <class Record> engine::ValueVector writeList(const std::vector<Record>& list) {
    engine::ValueVector out;
    for (const Record& r : list)
        out.emplace_back(r.toValueMap());
    return out;
}

} // namespace

void TUserSupportCard::setup(const cJSON* object) {
    readIdMember(object, "userCardId", userCardId);
}

void TUserSupportCard::setup(const engine::ValueMap& map) {
    readIdKey(map, "userCardId", userCardId);
}

engine::ValueMap TUserSupportCard::toValueMap() const {
    return {{"userCardId", engine::Value(decimal(userCardId))}};
}

void TUserSupportMemoryPiece::setup(const cJSON* object) {
    readIdMember(object, "userMemoryPieceId", userMemoryPieceId);
}

void TUserSupportMemoryPiece::setup(const engine::ValueMap& map) {
    readIdKey(map, "userMemoryPieceId", userMemoryPieceId);
}

engine::ValueMap TUserSupportMemoryPiece::toValueMap() const {
    return {{"userMemoryPieceId", engine::Value(decimal(userMemoryPieceId))}};
}

void TUserSupport::setup(const cJSON* object) {
    if (!object) return;
    for (const cJSON* m = object->child; m; m = m->next) {
        if (!m->string) continue;
        if (std::strcmp(m->string, "accountId") == 0) {
            accountId = idOf(m);
        } else if (std::strcmp(m->string, "cardJson") == 0) {
            // Emptied before "l" is looked for, so a "cardJson" without "l" leaves the deck empty
            // and a repeated "cardJson" replaces the earlier lists instead of adding to them.
            cardList.clear();
            memoryPieceList.clear();
            const cJSON* l = m->child;
            while (l && !(l->string && std::strcmp(l->string, "l") == 0))
                l = l->next;
            // Ends only this member; an "accountId" that follows "cardJson" is still read.
            if (!l) continue;
            readList(l, cardList);
            // "m" counts only after "l".
            for (const cJSON* p = l; p; p = p->next)
                if (p->string && std::strcmp(p->string, "m") == 0) {
                    readList(p, memoryPieceList);
                    // The first "m" after "l" is the one used; reading a second would append to
                    // the same list and shift the pairing.
                    break;
                }
        }
    }
}

void TUserSupport::setup(const engine::ValueMap& map) {
    if (auto it = map.find("accountId"); it != map.end()) accountId = idOf(it->second, "accountId");
    auto json = map.find("cardJson");
    if (json == map.end()) return;
    const engine::ValueMap& cards = json->second.asValueMap();
    auto l = cards.find("l");
    // Unlike the JSON-tree form, a map without "cardJson" or "l" returns before the lists are
    // emptied and keeps their former entries.
    if (l == cards.end()) return;
    cardList.clear();
    memoryPieceList.clear();
    readList(l->second, cardList);
    // A row with "l" but no "m" has princes without memory pieces.
    if (auto m = cards.find("m"); m != cards.end()) readList(m->second, memoryPieceList);
}

engine::ValueMap TUserSupport::toValueMap() const {
    engine::ValueMap json{{"l", engine::Value(writeList(cardList))},
                          {"m", engine::Value(writeList(memoryPieceList))}};
    return {{"accountId", engine::Value(decimal(accountId))}, {"cardJson", engine::Value(std::move(json))}};
}
