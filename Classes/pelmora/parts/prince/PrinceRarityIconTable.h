#pragma once
// The rare princes of a confirmation popup: one table row per rarity 3 to 7, five icons to a
// row, the window fitted to rows that all fit (the training question and the farewell
// confirmation share it).
#include <memory>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "engine/ui/TableView.h"

class PartsBaseObj;
class PelmoraTableView;
class SortedCardContainer;
class SpriteBuilderScrollBar;
enum class CardListViewSortType : int;

class PrinceRarityIconTable : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kCellLayout = "ccbi/parts/prince/PrinceIconListCell";
    static constexpr int kPerRow = 5;
    static constexpr float kCellWidth = 286.f;
    using Section = std::pair<CardRarity, std::vector<TUserCard>>;

    static std::vector<TUserCard> getTUserCardByRarity(const std::vector<TUserCard>& list, CardRarity rarity);
    // Rows of the rarities 3 to 7 that hold a card, cards in list order; others are not shown.
    void createTableViewData(const std::vector<TUserCard>& cards);
    // Once: the table under "node_tableview_base"; a scroll bar only when the rows do not fit.
    void createTableView();

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<Section>& getSections() const { return sections; }
    PelmoraTableView* getTableView() const { return tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

protected:
    explicit PrinceRarityIconTable(CardListViewSortType sortType);
    ~PrinceRarityIconTable() override;
    // The popup's layout members the table is placed among.
    virtual PartsBaseObj& iconTableLayout() = 0;
    // The filled icon of one card; the table tags, places and adds it.
    virtual engine::Node* createIcon(const TUserCard& card) = 0;
    void moveY(const char* member, float dy);

private:
    static int rowsOf(std::size_t cards) { return static_cast<int>((cards + kPerRow - 1) / kPerRow); }

    CardListViewSortType sortType;
    PelmoraTableView* tableView = nullptr;       // held by the scene graph
    SpriteBuilderScrollBar* scrollBar = nullptr; // held by the scene graph
    std::unique_ptr<SortedCardContainer> sorter;
    std::vector<Section> sections;
};
