#pragma once
// The light stand-in of one deck page of the bulk deck editor. What the screen asks of a
// page whose cell is not loaded yet is recorded as commands and replayed, in order, on
// the cell when the page comes near the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "engine/scene/Node.h"

class DeckSelectAtOnceTableCell;
class ImprovedPageView;
class LoopPageView;
class MemopiThumbnailViewItem;
class PrinceThumbnailViewItem;
namespace engine {
class TableView;
}

struct Param_resetDeckView {};
struct Param_setDispData {
    TUserDeck deck;
    ImprovedPageView* pageView = nullptr; // not owned
};
struct Param_setDispDataTuserCardAt {
    int slotNo = 0;
    std::int64_t pickedUserCardId = 0;
    TUserCard card;
    TUserDeck deck;
    LoopPageView* pageView = nullptr;
    engine::TableView* tableView = nullptr;
};
struct Param_setDispDataTuserMemoryPieceAt {
    int slotNo = 0;
    std::int64_t pickedUserMemoryPieceId = 0;
    TUserMemoryPiece piece;
    TUserDeck deck;
    LoopPageView* pageView = nullptr;
    engine::TableView* tableView = nullptr;
};
struct Param_recalcTotalStatus {
    DeckTotalStatus current;
    DeckTotalStatus reference;
};
// No command is built from these two.
struct Param_setLayerTouchEnable {
    bool enable = true;
};
struct Param_setNodePrinceVisible {
    int slotNo = 0;
    bool visible = true;
};
struct Param_setNodeSelectVisible {
    int slotNo = 0;
    bool visible = false;
    bool isPrince = true;
};
struct Param_changeView {
    bool isPrince = true;
};

// One recorded cell operation; each isEqual overload answers for its own record kind only.
class CmdBase {
public:
    virtual bool isEqual(const Param_resetDeckView&) { return false; }
    virtual bool isEqual(const Param_setDispDataTuserCardAt&) { return false; }
    virtual bool isEqual(const Param_setDispDataTuserMemoryPieceAt&) { return false; }
    virtual bool isEqual(const Param_setDispData&) { return false; }
    virtual bool isEqual(const Param_recalcTotalStatus&) { return false; }
    virtual bool isEqual(const Param_setLayerTouchEnable&) { return false; }
    virtual bool isEqual(const Param_setNodePrinceVisible&) { return false; }
    virtual bool isEqual(const Param_setNodeSelectVisible&) { return false; }
    virtual bool isEqual(const Param_changeView&) { return false; }
    virtual ~CmdBase() = default;
    virtual void exec(DeckSelectAtOnceTableCell* cell) const = 0;
};

// Decks compare by name, main flag and both slot lists; account and number take no part.
bool isSameDeckForCommand(const TUserDeck& a, const TUserDeck& b);
bool isEqualParam(const Param_resetDeckView&, const Param_resetDeckView&);
bool isEqualParam(const Param_setDispData& a, const Param_setDispData& b);
bool isEqualParam(const Param_setDispDataTuserCardAt& a, const Param_setDispDataTuserCardAt& b);
bool isEqualParam(const Param_setDispDataTuserMemoryPieceAt& a, const Param_setDispDataTuserMemoryPieceAt& b);
bool isEqualParam(const Param_recalcTotalStatus& a, const Param_recalcTotalStatus& b);
bool isEqualParam(const Param_setNodeSelectVisible& a, const Param_setNodeSelectVisible& b);
bool isEqualParam(const Param_changeView& a, const Param_changeView& b);
void execParam(const Param_resetDeckView&, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_setDispData& p, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_setDispDataTuserCardAt& p, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_setDispDataTuserMemoryPieceAt& p, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_recalcTotalStatus& p, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_setNodeSelectVisible& p, DeckSelectAtOnceTableCell* cell);
void execParam(const Param_changeView& p, DeckSelectAtOnceTableCell* cell);

template <class P> class CmdParam : public CmdBase {
public:
    explicit CmdParam(const P& param) : _param(param) {}
    using CmdBase::isEqual;
    bool isEqual(const P& other) override { return isEqualParam(_param, other); }
    void exec(DeckSelectAtOnceTableCell* cell) const override { execParam(_param, cell); }

private:
    P _param; // a full copy: the caller's records change before the replay
};

class DeckSelectAtOnceTableCellProxy : public engine::Node {
public:
    using PrinceCallback = std::function<void(PrinceThumbnailViewItem*, int slotNo)>;
    using MemopiCallback = std::function<void(MemopiThumbnailViewItem*, int slotNo)>;

    static DeckSelectAtOnceTableCellProxy* create();
    ~DeckSelectAtOnceTableCellProxy() override;
    const char* getTypeName() const override { return "DeckSelectAtOnceTableCellProxy"; }

    // Records the operation unless the last recorded one is the same; a proxy with a cell
    // calls the cell instead.
    template <class P> void record(const P& param) {
        if (_cell) {
            execParam(param, _cell);
            return;
        }
        if (!_cmdList.empty() && _cmdList.back()->isEqual(param)) return;
        _cmdList.push_back(std::make_unique<CmdParam<P>>(param));
    }
    // Takes the new cell (a child already) and replays the recorded commands on it.
    void attachCell(DeckSelectAtOnceTableCell* cell);
    DeckSelectAtOnceTableCell* getCell() const { return _cell; }

private:
    DeckSelectAtOnceTableCell* _cell = nullptr; // a child of this node
    std::vector<std::unique_ptr<CmdBase>> _cmdList;

public:
    int _deckNo = 0;
    bool _isGeneratingCell = false;
    PrinceCallback _princeTapCallback;
    PrinceCallback _princeLongTapCallback;
    MemopiCallback _memopiTapCallback;
    MemopiCallback _memopiLongTapCallback;
};
