/*
 * Holds the support decks in a map by account id inside a lazily created singleton, which the
 * static methods reach through getInstance. The slot getters share one search, findSlot, which
 * goes from a deck entry to the user card, from there to the master card, and compares its
 * attribute. Nothing is cached between calls, so a changed deck or card shows in the next look-up.
 * A getter that needs several facts of a slot runs the search again for each.
 */
#include "Classes/pelmora/data/support/TUserSupportDao.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/zelklib/data/TableTeardown.h"

namespace {

TUserSupportDao* s_instance = nullptr;

struct SlotEntry {
    bool found = false;
    std::int64_t cardId = -1;
    std::int64_t userCardId = -1;
    int position = 0;
};

// The first entry, rows in key order and each list from the front, whose card has the
// slot's attribute; a card or master row that is gone has the null row's attribute.
SlotEntry findSlot(int slotNo) {
    const int attr = TUserSupportDao::getSupportCardAttr(slotNo);
    for (const TUserSupport& row : TUserSupportDao::selectAll()) {
        // Counts from 0 within each row, so it is an index into that row's own lists and not a
        // rank over all rows. With card attributes 3, 1, 5 in a row, slot 1 gives position 1.
        int position = 0;
        for (const TUserSupportCard& entry : row.cardList) {
            const TUserCard card = TUserCardDao::selectById(entry.userCardId);
            const MCard master = MCardDao::selectById(card.cardId);
            if (master.attr == attr) return {true, master.cardId, entry.userCardId, position};
            ++position;
        }
    }
    return {};
}

} // namespace

TUserSupportDao* TUserSupportDao::getInstance() {
    if (!s_instance) {
        s_instance = new TUserSupportDao();
        // Listed once for each instance made; after a reset the pointer is null, and the next
        // getInstance starts with an empty table and lists itself anew.
        gamedata::listForReset(&TUserSupportDao::destroyInstance);
    }
    return s_instance;
}

void TUserSupportDao::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void TUserSupportDao::resetEntities(const cJSON* rows, bool, bool) {
    _rows.clear();
    if (!rows) return;
    for (const cJSON* e = rows->child; e; e = e->next) {
        TUserSupport row;
        row.setup(e);
        // emplace leaves an existing key alone, which is what lets the first row of an account
        // stay; updateEntity assigns and so replaces.
        _rows.emplace(row.accountId, row);
    }
}

std::vector<TUserSupport> TUserSupportDao::selectAll() {
    std::vector<TUserSupport> out;
    for (const auto& [id, row] : getInstance()->_rows)
        out.push_back(row);
    return out;
}

std::vector<TUserSupport> TUserSupportDao::select(const std::function<bool(const TUserSupport&)>& accept) {
    std::vector<TUserSupport> out;
    for (const auto& [id, row] : getInstance()->_rows)
        if (accept && accept(row)) out.push_back(row);
    return out;
}

TUserSupport TUserSupportDao::selectById(std::int64_t accountId) {
    const auto& rows = getInstance()->_rows;
    auto it = rows.find(accountId);
    return it == rows.end() ? TUserSupport() : it->second;
}

std::vector<TUserSupport> TUserSupportDao::selectDataByAccountId(std::int64_t accountId) {
    const auto& rows = getInstance()->_rows;
    auto it = rows.find(accountId);
    if (it == rows.end()) return {};
    return {it->second};
}

bool TUserSupportDao::isById(std::int64_t accountId) {
    return getInstance()->_rows.count(accountId) != 0;
}

void TUserSupportDao::updateEntity(const TUserSupport& row) {
    getInstance()->_rows[row.accountId] = row;
}

void TUserSupportDao::deleteEntity(const TUserSupport& row) {
    getInstance()->_rows.erase(row.accountId);
}

int TUserSupportDao::getSupportCardAttr(int slotNo) {
    return slotNo >= 1 && slotNo <= 5 ? slotNo : 0;
}

std::int64_t TUserSupportDao::getSupportCardId(int slotNo) {
    return findSlot(slotNo).cardId;
}

std::int64_t TUserSupportDao::getSupportUserCardId(int slotNo) {
    return findSlot(slotNo).userCardId;
}

int TUserSupportDao::getSupportUserCardIdPos(int slotNo) {
    return findSlot(slotNo).position;
}

std::int64_t TUserSupportDao::getSupportCardIdMemoryPiece(int slotNo, std::int64_t accountId) {
    const std::size_t position = static_cast<std::size_t>(getSupportUserCardIdPos(slotNo));
    // The loop runs at most once, as the look-up gives one row or none. The bounds test covers a
    // memory piece list shorter than the card list: position 3 with two pieces gives 0.
    for (const TUserSupport& row : selectDataByAccountId(accountId))
        if (position < row.memoryPieceList.size()) return row.memoryPieceList[position].userMemoryPieceId;
    return 0;
}
