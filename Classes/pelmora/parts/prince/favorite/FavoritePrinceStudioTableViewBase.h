#pragma once
// What the studio's frame and background lists share: the rows with the table's null row
// for the fixed rows in front, the chosen id, the lock of a row opened by an item, the
// time a row is still offered, and the touches read from the row's item.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"

// Row: MPhotoBackground or MPhotoForeground; Owned: the player's table of opened rows.
// Derived (the list itself) gives kFixedRows, idOf, openTypeOf and rowTouched.
template <class Derived, class Row, class Owned>
class FavoritePrinceStudioTableViewBase : public PelmoraTableView, public PelmoraTableViewDataSource {
public:
    static constexpr int kItemTag = 401;
    static constexpr float kRowWidth = 160.0f;
    static constexpr float kRowHeight = 34.0f;

    void setVisible(bool visible) override { engine::Node::setVisible(visible); }
    // The rows offered now, after the fixed rows.
    void setupDataSource(const std::vector<Row>& offered) {
        rows.assign(Derived::kFixedRows, Row());
        rows.insert(rows.end(), offered.begin(), offered.end());
    }
    // A copy of the row; the null row past the end.
    Row getData(std::int64_t index) const {
        return index >= 0 && index < static_cast<std::int64_t>(rows.size()) ? rows[index] : Row();
    }
    // Locked: opened by an item and not opened by the player yet.
    bool checkLock(std::int64_t index) const {
        const Row row = getData(index);
        if (Derived::openTypeOf(row) != 1) return false;
        return !Owned::isById(PlatformUtils::getAccountId<long long>(), Derived::idOf(row));
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(rows.size());
    }

protected:
    bool initList(const engine::Size& size) {
        if (!initWithViewSize(size)) return false;
        setDataSource(this);
        setDelegate(&delegate);
        finishLayout(this);
        setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        return true;
    }
    void installTouches() {
        delegate.callbackOnTouched = [this](engine::TableView*, engine::TableViewCell* cell) {
            auto* item =
                cell ? dynamic_cast<FavoritePrinceStudioItem*>(cell->getChildByTag(kItemTag)) : nullptr;
            if (item) static_cast<Derived*>(this)->rowTouched(item->getIndex());
        };
    }
    // Seconds the row is still offered; 0 without an end date.
    static std::int64_t remainOf(const Row& row) {
        const std::string end = row.endDate;
        if (end.empty()) return 0;
        return DateUtil::timeValueOf(end) - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    }
    static engine::TableViewCell* cellWithItem(FavoritePrinceStudioItem*& item) {
        engine::TableViewCell* cell = engine::TableViewCell::create();
        item = FavoritePrinceStudioItem::createFromFile();
        if (!item) item = FavoritePrinceStudioItem::create();
        item->setTag(kItemTag);
        cell->addChild(item);
        return cell;
    }

    PelmoraTableViewDelegate delegate;
    std::vector<Row> rows;

public:
    int selectedId = 1;
};
