/*
 * Groups owned cards into one table section per rarity and draws each section as a single cell
 * with a header and a grid of icons. createTableViewData() has to run before createTableView(),
 * which sizes the window from the sections and does nothing once a table exists. One sorter is
 * shared by all cells and refilled for whichever cell is being built. The layout and the icons
 * come from iconTableLayout() and createIcon().
 */
#include "Classes/pelmora/parts/prince/PrinceRarityIconTable.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"

PrinceRarityIconTable::PrinceRarityIconTable(CardListViewSortType sortType)
    : sortType(sortType), sorter(std::make_unique<SortedCardContainer>()) {}

// Defined here, where SortedCardContainer is a complete type, as deleting it through a unique_ptr
// requires.
PrinceRarityIconTable::~PrinceRarityIconTable() = default;

void PrinceRarityIconTable::moveY(const char* member, float dy) {
    if (engine::Node* node = iconTableLayout().getObject(member))
        node->setPositionY(node->getPositionY() + dy);
}

// Looks up the master record of each card for its rarity and keeps the order of the input.
std::vector<TUserCard> PrinceRarityIconTable::getTUserCardByRarity(const std::vector<TUserCard>& list,
                                                                   CardRarity rarity) {
    std::vector<TUserCard> out;
    for (const TUserCard& card : list)
        if (MCardDao::selectById(card.cardId).rare == rarity) out.push_back(card);
    return out;
}

void PrinceRarityIconTable::createTableViewData(const std::vector<TUserCard>& cards) {
    sections.clear();
    // Sections run from rarity 3 up to 7, and cards of any other rarity are left out. Empty groups
    // are skipped, so a section's index does not give its rarity: with only 4 and 6 owned, section
    // 1 is rarity 6.
    for (CardRarity rarity = 3; rarity <= 7; ++rarity) {
        std::vector<TUserCard> group = getTUserCardByRarity(cards, rarity);
        if (!group.empty()) sections.emplace_back(rarity, std::move(group));
    }
}

void PrinceRarityIconTable::createTableView() {
    if (tableView) return;
    PartsBaseObj& layout = iconTableLayout();
    engine::Node* area = layout.getObject("node_tableview");
    engine::Node* window = layout.getObject("node_window");
    // Without its holder the table would have no parent and be freed at the frame's end
    // while tableView still named it.
    if (!area || !window || !layout.getObject("node_tableview_base")) {
        engine::log(engine::LogLevel::Error, "PrinceRarityIconTable: the layout lacks its table nodes");
        return;
    }
    tableView = PelmoraTableView::create(this, area->getContentSize());
    // Read before the table is changed further: a positive offset is height the sections do not
    // fill, a negative one means they need scrolling.
    const float offset = tableView->getContentOffset().y;
    const float spare = offset > 0 ? offset : 0.f;

    // The window gives up the unused height: with an offset of 60 it becomes 60 lower, and the
    // nodes placed around it move by 30 each. With a negative offset, spare is 0 and nothing
    // moves.
    const engine::Size windowSize(window->getContentSize().width, window->getContentSize().height - spare);
    window->setContentSize(windowSize);
    window->setPositionY(window->getPositionY() - spare / 2);
    if (engine::Node* image = layout.getObject("img_window")) image->setContentSize(windowSize);
    moveY("node_top", -spare / 2);
    moveY("node_bottom", spare / 2);
    // With no cards the top and bottom bars are hidden and both nodes shift by fixed amounts.
    if (sections.empty()) {
        layout.setNodeVisible("img_top_bar", false);
        layout.setNodeVisible("img_bottom_bar", false);
        moveY("node_top", -20);
        moveY("node_bottom", 15);
    }
    tableView->setPosition((windowSize.width - area->getContentSize().width) / 2,
                           area->getPositionY() - spare / 2);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView->setBounceable(false);
    layout.addChildObject("node_tableview_base", tableView);
    tableView->reloadData();
    if (offset < 0) {
        scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
        // If the bar cannot be loaded the table still works, and scrollBar stays unset.
        if (scrollBar) {
            scrollBar->init(tableView, 0);
            scrollBar->setPosition(tableView->getPositionX() + tableView->getContentSize().width + 5,
                                   tableView->getPositionY());
            layout.addChildObject("node_window", scrollBar);
        }
    }
}

engine::Size PrinceRarityIconTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= sections.size()) return engine::Size::ZERO;
    const int rows = rowsOf(sections[static_cast<std::size_t>(idx)].second.size());
    // Icon rows are 50 high with gaps of 5, plus 22 above and 8 below: three rows give 22 + 150 +
    // 10 + 8 = 190. The background in tableCellAtIndex() uses the same sum, so change both
    // together.
    float height = 22 + 50.f * rows + 5.f * (rows - 1) + 8;
    // Sections after the first are 5 higher, which leaves a gap above them because cell contents
    // are placed from the bottom.
    if (idx > 0) height += 5;
    return engine::Size(kCellWidth, height);
}

ssize_t PrinceRarityIconTable::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(sections.size());
}

engine::TableViewCell* PrinceRarityIconTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A cell offered for reuse is discarded and a new one built, so no icons of another section
    // remain.
    if (engine::TableViewCell* reused = table->dequeueCell()) reused->removeFromParent();
    engine::TableViewCell* cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= sections.size()) return cell;
    const auto& [rarity, cards] = sections[static_cast<std::size_t>(idx)];
    // The sorter still holds the section built before, so it must be refilled and sorted before
    // icons are read from it.
    sorter->setCardList(cards);
    sorter->sort(sortType);
    const int rows = rowsOf(cards.size());

    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kCellLayout));
    if (part) {
        part->setText("txt_rarity", PelmoraFormat::format("★%d", rarity));
        // For a single row the sizes and positions in the layout file are kept.
        if (rows > 1) {
            if (engine::Node* bg = part->getObject("img_cell_bg"))
                bg->setContentSize(engine::Size(kCellWidth, 50.f * rows + 22 + 5.f * (rows - 1) + 8));
            // For three rows g is 10 + 150 + 8 + 11 = 179, which puts the header in the strip
            // above the icons.
            const float g = 5.f * (rows - 1) + 50.f * rows + 8 + 11;
            part->setNodePositionY("img_bar", g - 1);
            part->setNodePositionY("txt_rarity", g);
        }
        cell->addChild(part);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::Node* icon = createIcon(sorter->getUserCard(static_cast<long>(i)));
        // A missing icon leaves its place empty; the others do not move up, as positions follow i.
        if (!icon) continue;
        const int r = static_cast<int>(i) / kPerRow;
        const int c = static_cast<int>(i) % kPerRow;
        // The row and column add up to i again, so the eighth icon of section 1 gets 200 + 7 =
        // 207.
        icon->setTag(100 * (static_cast<int>(idx) + 1) + kPerRow * r + c);
        // y grows upwards, so the row is counted from the bottom: of three rows the first lies at
        // 118 and the last at 8.
        icon->setPosition(55.f * c + 8.5f, 55.f * (rows - 1 - r) + 8);
        icon->setVisible(true);
        cell->addChild(icon);
    }
    return cell;
}

void PrinceRarityIconTable::scrollViewDidScroll(engine::ScrollView* view) {
    // Scroll events can arrive when there is no bar, as when all sections fit.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}
