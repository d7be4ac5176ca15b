#pragma once
// What the deck editor and the supporter editor share: the prince and memory-piece lists
// with their saved sorts, the two grids and their tab, the sort popups, the slot parts' taps,
// the prince detail popup and the way out through the caption. Each editor keeps its slots,
// its rules and its request.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiSortPopup;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class MemopiSimpleDetailPopup;
class PrinceSimpleDetailPopup;
class PrinceSortPopup;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class SortedCardContainer;
class SortedMemopiContainer;
namespace testsupport {
struct TestAccess;
}
namespace sortdefault {
struct SortDefault;
}

class DeckEditLayerBase : public PrinceScreenLayer, protected PartsBaseObj {
public:
    ~DeckEditLayerBase() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Taps on the slot parts and the grids; a null item stands for a grid's first cell.
    virtual void callbackOnBaseMemberClick(PrinceThumbnailViewItem* item, int slotNo) = 0;
    virtual void callbackOnBaseMemopiClick(MemopiThumbnailViewItem* item, int slotNo) = 0;
    virtual void callbackOnClick(PrinceThumbnailViewItem* item) = 0;
    virtual void callbackOnMemopiClick(MemopiThumbnailViewItem* item) = 0;
    virtual void redraw() = 0;
    virtual void showPrinceSimpleDetailPopup(const TUserCard& card) = 0;
    virtual void showMemopiSimpleDetailPopup(long userMemoryPieceId) = 0;
    virtual void showMemopiSkillPopup(long userMemoryPieceId) = 0;
    virtual void backupParameter() = 0;
    virtual bool closePopup() = 0;

    void switchTab();
    std::function<void(engine::Ref*)> createPrinceTabTouchedCallback();
    std::function<void(engine::Ref*)> createMemopiTabTouchedCallback();
    void setSortButtonColorByFiltering();
    void dispMemopiEmptyInfo();
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void createPrinceSortPopup();
    void createMemopiSortPopup();
    void transitionPrinceDetail(long userCardId);
    void transitionMemopiDetail(long userMemoryPieceId);

    std::int64_t getSelectedUserCardId() const { return selectedUserCardId; }
    std::int64_t getSelectedUserMemoryPieceId() const { return selectedUserMemoryPieceId; }
    SortedCardContainer* getCardContainer() const { return cardContainer; }
    SortedMemopiContainer* getMemopiContainer() const { return memopiContainer; }
    PrinceThumbnailView* getPrinceView() const { return princeView; }
    MemopiThumbnailView* getMemopiView() const { return memopiView; }
    using PartsBaseObj::getObject;

    // A saved sort as the screen's defaults give it.
    static ConfigSortPrince princeSortOf(const sortdefault::SortDefault& d);
    static ConfigSortMemopi memopiSortOf(const sortdefault::SortDefault& d);

protected:
    // The editor's own: its screen, whether the back key closes the base popup as a back key
    // does, and its class-wide sorts and tab.
    struct Screen {
        int sceneType;
        bool hidesPopupByBackKey;
        ConfigSortPrince& princeSort;
        ConfigSortMemopi& memopiSort;
        const ConfigSortPrince& defaultPrinceSort;
        const ConfigSortMemopi& defaultMemopiSort;
        bool& isPrinceTab;
    };
    explicit DeckEditLayerBase(const Screen& screen);

    static void play(const char* cue);
    static std::string lang(const char* id);

    // Binds the slot parts the layout names: retained, the previous one released; a node of
    // another type writes the layout assertion (source, line) and is refused.
    template <class SlotParts>
    bool bindSlotParts(SlotParts*& slot, engine::Node* node, const char* source, int line);
    // Both lists from their saved sorts (the defaults when a saved one leaves nothing), the
    // members the comparators rank first; and the prince count against the limit.
    void loadLists(std::function<int(const TUserCard&, const TUserCard&)> princeRank,
                   std::function<int(const TUserMemoryPiece&, const TUserMemoryPiece&)> memopiRank);
    // The sort button's wider touch area and the tab strip's callbacks and state.
    void setUpSortAndTab();
    // The grids with the tab's one shown.
    void showGrids();
    template <class SlotParts> void wireSlotTaps(SlotParts* parts);
    // The grids' shared hooks (count, taps, long taps, redraw), then the grid; once.
    void setUpPrinceGrid(deckedit::GridHooks<PrinceThumbnailViewItem> hooks);
    void setUpMemopiGrid(deckedit::GridHooks<MemopiThumbnailViewItem> hooks);
    // The shown grid, and the other one too with hiddenToo.
    void redrawGrids(bool hiddenToo);
    // The prince detail popup whose detail button goes to the prince's own screen.
    PrinceSimpleDetailPopup* createPrinceDetailPopup(const TUserCard& card);
    // The memory-piece detail popup, named for the back key: its detail button goes to the
    // piece's own screen, its skill button swaps it for the skill popup, and it goes when
    // closed. Null when it cannot be created.
    MemopiSimpleDetailPopup* createMemopiDetailPopup(long userMemoryPieceId);

    // A tap on a slot of the slot parts while no grid entry is chosen. With no slot chosen it
    // chooses this one; a tap on the chosen slot, or on an empty one while the chosen is empty
    // too, lets the chosen go (cue "11002" for the same slot, emptyCue for two empty ones); any
    // other tap hands both to swap(chosen, tapped), which applies the editor's rules and redraws.
    void tapSlot(int slotNo, bool isPrince, const char* emptyCue, const std::function<void(int, int)>& swap);
    // What a slot holds (0: nothing), whether a slot is chosen, and choosing or letting go of
    // one: its mark on the slot parts, then the selection.
    virtual std::int64_t princeAt(int slotNo) const = 0;
    virtual std::int64_t memopiAt(int slotNo) const = 0;
    virtual bool isSlotChosen() const = 0;
    virtual void markSlot(int slotNo, bool chosen, bool isPrince) = 0;

    // What the editor does after the tab changed, and how it keeps its sort popups.
    virtual void tabSwitched() = 0;
    virtual void princeSortPopupOpened(PrinceSortPopup* popup) = 0;
    virtual void memopiSortPopupOpened(MemopiSortPopup* popup) = 0;
    virtual void removePrinceSortPopup() = 0;
    virtual void removeMemopiSortPopup() = 0;
    // The OK text of the popup that says a memory-piece sort left nothing.
    virtual std::string memopiSortFailedOk() const = 0;

    PrinceThumbnailView* princeView = nullptr;        // owned
    MemopiThumbnailView* memopiView = nullptr;        // owned
    SortedMemopiContainer* memopiContainer = nullptr; // retained
    SortedCardContainer* cardContainer = nullptr;     // retained
    bool connectionFailed = false;
    // The editor's save (or its retry) is on its way: the back key waits for its answer, as
    // leaving would lose it and keep the old members in the tables while the server has the new.
    bool _saveOnItsWay = false;
    int selectedSlotNo = 0;
    std::int64_t selectedUserCardId = 0;
    std::int64_t selectedUserMemoryPieceId = 0;

private:
    friend struct testsupport::TestAccess;
    void applyPrinceSort(PrinceSortPopup* popup);
    void applyMemopiSort(MemopiSortPopup* popup);

    // The shared steps read and write the editor's statics and scene type through it.
    Screen _screen;
};
