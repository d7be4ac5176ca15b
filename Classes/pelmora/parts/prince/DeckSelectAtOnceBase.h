#pragma once
// The deck carousel of the bulk deck editor: one page per deck in a page view that loops,
// with two arrows. Pages are proxies; a page's cell is loaded when the page or a neighbour
// of it is on screen, and what was asked of it before is replayed then. The screen keeps
// the editing; this part draws, forwards taps and reports the deck on screen.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class DeckSelectAtOnceTableCellProxy;
class ImprovedPageView;
class LoopPageView;
class MemopiThumbnailViewItem;
class PrinceThumbnailViewItem;
class SwipeLeft;
class SwipeRight;
class TUserCard;
class TUserMemoryPiece;
struct DeckTotalStatus;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class TableView;
}

class DeckSelectAtOnceBase : public CoreCCBNode {
public:
    static constexpr int kPageViewTag = 400;
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/prince/DeckSelectAtOnceBase";
    using PrinceCallback = std::function<void(PrinceThumbnailViewItem*, int slotNo)>;
    using MemopiCallback = std::function<void(MemopiThumbnailViewItem*, int slotNo)>;

    static DeckSelectAtOnceBase* create();
    ~DeckSelectAtOnceBase() override;
    const char* getTypeName() const override { return "DeckSelectAtOnceBase"; }
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // A negative index starts on the main deck.
    void initializeParts(int deckIndex);
    void setCallbackOnWillChangeDeck(std::function<void(int deckIndex, int step)> f) {
        _callbackOnWillChangeDeck = std::move(f);
    }
    void setCallbackOnChangeDeck(std::function<void(int deckIndex)> f) {
        _callbackOnChangeDeck = std::move(f);
    }
    void setPrinceTapCallback(PrinceCallback f);
    void setPrinceLongTapCallback(PrinceCallback f);
    void setMemopiTapCallback(MemopiCallback f);
    void setMemopiLongTapCallback(MemopiCallback f);

    // Deck-addressed drawing: straight to a loaded cell, else recorded on the page.
    void setDispDataTuserCardAt(int slotNo, std::int64_t pickedUserCardId, const TUserCard& card,
                                const TUserDeck& deck, LoopPageView* pageView, engine::TableView* tableView);
    void setDispDataTUserMemoryPieceAt(int slotNo, std::int64_t pickedUserMemoryPieceId,
                                       const TUserMemoryPiece& piece, const TUserDeck& deck,
                                       LoopPageView* pageView, engine::TableView* tableView);
    void setNodeSelectVisibleAt(int deckIndex, int slotNo, bool visible, bool isPrince);
    void setSlotSelectMask(int slotNo, bool visible, bool isPrince);
    void setNodeSelectVisibleAll(bool visible, bool isPrince);
    void resetDeckViewAt(int deckIndex);
    void resetDeckView();
    void recalcTotalStatus(const DeckTotalStatus& current, const DeckTotalStatus& reference, int deckIndex);
    void changeView(int deckIndex, bool isPrince);
    bool isGeneratingCell(int deckIndex) const;
    void setGeneratingCell(int deckIndex, bool flag);
    void setLayerTouchEnable(bool enable) { _layerTouchEnable = enable; }
    bool isLayerTouchEnable() const { return _layerTouchEnable; }
    DeckSelectAtOnceTableCellProxy* getActiveTableCell(const TUserDeck& deck) const;

    LoopPageView* getPageView() const { return _pageView; }
    int getCurrentIndex() const { return _currentIndex; }
    int getDeckCount() const { return static_cast<int>(_userDeckList.size()); }

private:
    friend struct testsupport::TestAccess;

    DeckSelectAtOnceTableCellProxy* getProxyAt(int deckIndex) const;
    void onScrollStart(std::int64_t targetPage, std::int64_t previousPage);
    void onPageIndexChanged(std::int64_t page, int directionCode);
    void onPageTurned();
    void createTableView();
    void setCellProxy();
    void createCell(DeckSelectAtOnceTableCellProxy* proxy, bool immediate);
    DeckSelectAtOnceTableCellProxy* proxyFor(int deckIndex) const;
    // The deck's proxy and, with two decks, its twin on the deck's second page.
    std::vector<DeckSelectAtOnceTableCellProxy*> proxiesOf(const DeckSelectAtOnceTableCellProxy* proxy) const;
    DeckSelectAtOnceTableCellProxy* twinOf(const DeckSelectAtOnceTableCellProxy* proxy) const;
    void moveBy(int step);
    template <class Param> void route(int deckIndex, const Param& param);
    template <class Param> void routeDeck(const TUserDeck& deck, const Param& param);

    std::function<void(int, int)> _callbackOnWillChangeDeck;
    std::function<void(int)> _callbackOnChangeDeck;
    std::vector<TUserDeck> _userDeckList;
    LoopPageView* _pageView = nullptr; // a child of _scrollNode
    int _currentIndex = -1;
    engine::Node* _scrollNode = nullptr;  // retained
    SwipeLeft* _ccbLeftSwipe = nullptr;   // retained
    SwipeRight* _ccbRightSwipe = nullptr; // retained
    bool _layerTouchEnable = true;
    int _initialIndex = -1;
    int _mainDeckIndex = 0;
    std::vector<DeckSelectAtOnceTableCellProxy*> _cellProxyList; // the node tree owns them
    // With two decks the loop view's copies carry no proxy: without twins a page would show empty.
    std::vector<DeckSelectAtOnceTableCellProxy*> _twinProxyList; // the tree owns them
    bool _isPageChanging = true;
    // The page view's first report names its start page: taken as a move, the deck would be one off.
    bool _pageIndexSeen = false;
};
