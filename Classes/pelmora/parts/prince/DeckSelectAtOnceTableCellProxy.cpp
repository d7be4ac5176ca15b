/*
 * Compares, runs and replays the operations recorded for a deck page. While the proxy has no cell,
 * record() stores each request as a command and uses the isEqualParam overloads to skip one that
 * repeats the command just before it. attachCell then replays the list through the execParam
 * overloads. record() calls those same overloads directly once the cell is there, so early and
 * late requests reach the cell by one path.
 */
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"

#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"

// Lists are compared position by position, so the same cards in another list order count as a
// different deck. That costs one more command and loses none.
bool isSameDeckForCommand(const TUserDeck& a, const TUserDeck& b) {
    if (a.deckName != b.deckName || a.mainDeckFlg != b.mainDeckFlg) return false;
    // The sizes must match before the loops run, because both lists are indexed up to the length
    // of the first.
    if (a.deckCardList.size() != b.deckCardList.size()) return false;
    if (a.deckMemoryPieceList.size() != b.deckMemoryPieceList.size()) return false;
    for (std::size_t i = 0; i < a.deckCardList.size(); ++i) {
        const TUserDeckCard& x = a.deckCardList[i];
        const TUserDeckCard& y = b.deckCardList[i];
        if (x.slotNo != y.slotNo || x.userCardId != y.userCardId || x.leaderFlg != y.leaderFlg) return false;
    }
    for (std::size_t i = 0; i < a.deckMemoryPieceList.size(); ++i) {
        const TUserDeckMemoryPiece& x = a.deckMemoryPieceList[i];
        const TUserDeckMemoryPiece& y = b.deckMemoryPieceList[i];
        if (x.slotNo != y.slotNo || x.userMemoryPieceId != y.userMemoryPieceId) return false;
    }
    return true;
}

// A reset carries no data, so resets in a row collapse to one; a reset that follows another kind
// of command is still recorded.
bool isEqualParam(const Param_resetDeckView&, const Param_resetDeckView&) {
    return true;
}

bool isEqualParam(const Param_setDispData& a, const Param_setDispData& b) {
    return a.pageView == b.pageView && isSameDeckForCommand(a.deck, b.deck);
}

bool isEqualParam(const Param_setDispDataTuserCardAt& a, const Param_setDispDataTuserCardAt& b) {
    return a.slotNo == b.slotNo && a.pickedUserCardId == b.pickedUserCardId &&
           a.card.userCardId == b.card.userCardId && a.pageView == b.pageView && a.tableView == b.tableView &&
           isSameDeckForCommand(a.deck, b.deck);
}

bool isEqualParam(const Param_setDispDataTuserMemoryPieceAt& a,
                  const Param_setDispDataTuserMemoryPieceAt& b) {
    return a.slotNo == b.slotNo && a.pickedUserMemoryPieceId == b.pickedUserMemoryPieceId &&
           a.piece.userMemoryPieceId == b.piece.userMemoryPieceId && a.pageView == b.pageView &&
           a.tableView == b.tableView && isSameDeckForCommand(a.deck, b.deck);
}

// Both totals have to match: the same current status against another reference is a new command.
bool isEqualParam(const Param_recalcTotalStatus& a, const Param_recalcTotalStatus& b) {
    auto same = [](const DeckTotalStatus& x, const DeckTotalStatus& y) {
        return x.totalCost == y.totalCost && x.totalHp == y.totalHp && x.totalRecovery == y.totalRecovery &&
               x.attrAttack == y.attrAttack;
    };
    return same(a.current, b.current) && same(a.reference, b.reference);
}

// Only neighbouring commands are compared. Show, hide, show on slot 3 stays three commands, and
// the replay ends with the mark shown.
bool isEqualParam(const Param_setNodeSelectVisible& a, const Param_setNodeSelectVisible& b) {
    return a.slotNo == b.slotNo && a.visible == b.visible && a.isPrince == b.isPrince;
}

bool isEqualParam(const Param_changeView& a, const Param_changeView& b) {
    return a.isPrince == b.isPrince;
}

void execParam(const Param_resetDeckView&, DeckSelectAtOnceTableCell* cell) {
    cell->resetDeckView();
}

// The deck is the command's own copy, but the pager is a bare pointer and must still exist when
// the replay runs.
void execParam(const Param_setDispData& p, DeckSelectAtOnceTableCell* cell) {
    cell->setDispData(p.deck, p.pageView);
}

void execParam(const Param_setDispDataTuserCardAt& p, DeckSelectAtOnceTableCell* cell) {
    cell->setDispDataTuserCardAt(p.slotNo, p.pickedUserCardId, p.card, p.deck, p.pageView, p.tableView);
}

void execParam(const Param_setDispDataTuserMemoryPieceAt& p, DeckSelectAtOnceTableCell* cell) {
    cell->setDispDataTUserMemoryPieceAt(p.slotNo, p.pickedUserMemoryPieceId, p.piece, p.deck, p.pageView,
                                        p.tableView);
}

void execParam(const Param_recalcTotalStatus& p, DeckSelectAtOnceTableCell* cell) {
    cell->recalcTotalStatus(p.current, p.reference);
}

void execParam(const Param_setNodeSelectVisible& p, DeckSelectAtOnceTableCell* cell) {
    cell->setNodeSelectVisible(p.slotNo, p.visible, p.isPrince);
}

void execParam(const Param_changeView& p, DeckSelectAtOnceTableCell* cell) {
    cell->changeView(p.isPrince);
}

DeckSelectAtOnceTableCellProxy* DeckSelectAtOnceTableCellProxy::create() {
    return engine::createAutoreleased<DeckSelectAtOnceTableCellProxy>();
}

DeckSelectAtOnceTableCellProxy::~DeckSelectAtOnceTableCellProxy() = default;

void DeckSelectAtOnceTableCellProxy::attachCell(DeckSelectAtOnceTableCell* cell) {
    // The first cell stays for good: a null or a second one changes nothing, and commands recorded
    // so far are kept.
    if (!cell || _cell) return;
    // Set before the replay, so that a record() made from within a command goes straight to the
    // cell instead of growing the list the loop is walking.
    _cell = cell;
    _isGeneratingCell = true;
    for (const std::unique_ptr<CmdBase>& cmd : _cmdList)
        cmd->exec(cell);
    _cmdList.clear();
}
