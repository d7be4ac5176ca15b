#pragma once
// A list of owned princes with multi-selection, over the sorted card list: the screens give
// it cards and a sort state, read its counts and selection, and hear taps on its items.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

namespace testsupport {
struct TestAccess;
}

class PrinceBookItem;
class SpriteBuilderScrollBar;

class PrinceTableView : public PelmoraTableView, public engine::TableViewDataSource {
public:
    static constexpr int kItemsPerRow = 5;
    static constexpr float kRowWidth = 275.f;
    static constexpr float kRowHeight = 55.f;
    static constexpr int kFirstItemTag = 100; // the icons of a row: 100 to 104
    using ItemCallback = std::function<void(PrinceBookItem*)>;
    using DisplayCallback = std::function<void(PrinceTableView*, PrinceBookItem*, const TUserCard&)>;
    using EnableCallback = std::function<bool(PrinceTableView*, const TUserCard&)>;

    static PrinceTableView* create(const engine::Size& size);
    ~PrinceTableView() override;
    const char* getTypeName() const override { return "PrinceTableView"; }

    virtual ItemCallback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(ItemCallback f) { _onClick = std::move(f); }
    virtual ItemCallback getCallbackOnLongClick() const { return _onLongClick; }
    virtual void setCallbackOnLongClick(ItemCallback f) { _onLongClick = std::move(f); }
    virtual DisplayCallback getCallbackOnDisplayItem() const { return _onDisplayItem; }
    virtual void setCallbackOnDisplayItem(DisplayCallback f) { _onDisplayItem = std::move(f); }
    virtual EnableCallback getCallbackOnCardEnable() const { return _onCardEnable; }
    virtual void setCallbackOnCardEnable(EnableCallback f) { _onCardEnable = std::move(f); }

    // The cards under the state; false when its filters leave none (every card is shown then).
    bool setCardData(const std::list<TUserCard>& cards, const ConfigSortPrince& state);
    // The state, or the fallback when the state's filters leave no card (answering false).
    bool applySortAndFilterByEnabledConfig(const ConfigSortPrince& state, const ConfigSortPrince& fallback);
    int getCardCount() const { return _container ? _container->getCardCount() : 0; }
    int getCardAllCount() const { return _container ? _container->getCardAllCount() : 0; }

    // 1-based position in the selection, 0 when the card is not selected.
    int getSelectionBadgeNo(long userCardId) const;
    int getSelectionNum() const { return static_cast<int>(selectedCardList.size()); }
    void clearSelection() { selectedCardList.clear(); }
    void setSelectedCardList(const std::list<TUserCard>& cards) { selectedCardList = cards; }
    // The shown cards in order, skipping the protected kinds, up to the box capacity.
    void setAllSelectedCardList();
    bool isBattleMember(long userCardId) const;
    // A scroll bar when the rows are taller than the view, and the view that far below the top.
    void setupScrollBar(float distance);
    void setVisible(bool visible) override;
    // A tap on the icon's card: the enable rule, the toggle, then the display and click callbacks.
    void onClickPrince(PrinceBookItem* icon);
    void onLongClickPrince(PrinceBookItem* icon);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

private:
    friend struct testsupport::TestAccess;

    engine::RefPtr<SortedCardContainer> _container;
    std::unique_ptr<PelmoraTableViewDelegate> _tableDelegate;

public:
    std::list<TUserCard> selectedCardList; // in selection order; the warehouse screens read it

private:
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the view's parent
    ItemCallback _onClick;
    ItemCallback _onLongClick;
    DisplayCallback _onDisplayItem;
    EnableCallback _onCardEnable;
};
