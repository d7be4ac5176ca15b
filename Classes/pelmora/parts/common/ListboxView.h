#pragma once
// The list box over one row type: it keeps the rows and hands each shown cell its row,
// so owners deal in rows instead of indices.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "engine/base/Ref.h"

// A cell that shows one row of type T.
template <class T> class ListboxCell {
public:
    virtual ~ListboxCell() = default;
    virtual void setDispData(const T& row) = 0;
};

template <class T> class ListboxView : public AbstractListboxView {
public:
    using CellLoader = std::function<ListboxCell<T>*()>;
    using RowCellLoader = std::function<ListboxCell<T>*(const T&)>;
    using TouchCallback = std::function<void(long long, T)>;

    static ListboxView* create(const engine::Size& viewSize) {
        auto* view = new ListboxView();
        if (!view->initWithViewSize(viewSize)) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    // A fresh list the size of `area`, in place of `current` (taken off its parent even
    // when there is no area); the owner sets it up and adds it. Null without an area.
    static ListboxView* replaceIn(engine::Node* area, ListboxView*& current) {
        if (current) {
            current->removeFromParent();
            current = nullptr;
        }
        return area ? create(area->getContentSize()) : nullptr;
    }
    const char* getTypeName() const override { return "ListboxView"; }

    std::vector<T>& getRows() { return _rows; }
    const std::vector<T>& getRows() const { return _rows; }
    void setRows(std::vector<T> rows) { _rows = std::move(rows); }
    // The rows, one cell each, and the table read again.
    void resetRows(std::vector<T> rows) {
        setCellCount(static_cast<long long>(rows.size()));
        setRows(std::move(rows));
        reloadData();
    }

    // The loader's cells must be nodes; each shown one gets its row.
    void setCellLoader(CellLoader loader) {
        setCellNodeLoader([loader = std::move(loader)]() -> engine::Node* {
            return loader ? dynamic_cast<engine::Node*>(loader()) : nullptr;
        });
        setCellNodeSetupper([this](engine::Node* node, long long index) { setupCell(node, index); });
    }
    // A loader that makes the cell for its row (a list whose rows take cells of several forms);
    // an index outside the rows gets no cell. Such a list gives its cell sizes itself.
    void setCellLoader(RowCellLoader loader) {
        setCellNodeLoader([this, loader = std::move(loader)](long long index) -> engine::Node* {
            if (!loader || index < 0 || index >= static_cast<long long>(_rows.size())) return nullptr;
            return dynamic_cast<engine::Node*>(loader(_rows[static_cast<std::size_t>(index)]));
        });
        setCellNodeSetupper([this](engine::Node* node, long long index) { setupCell(node, index); });
    }
    // The list's own setup of a shown cell: the cell gets the row of its index.
    void setupCell(engine::Node* node, long long index) {
        auto* cell = dynamic_cast<ListboxCell<T>*>(node);
        if (cell && index >= 0 && index < static_cast<long long>(_rows.size()))
            cell->setDispData(_rows[static_cast<std::size_t>(index)]);
    }
    void setCallbackOnCellTouched(TouchCallback callback) {
        _setCallbackOnCellTouched([this, callback = std::move(callback)](long long index) {
            if (callback && index >= 0 && index < static_cast<long long>(_rows.size()))
                callback(index, _rows[static_cast<std::size_t>(index)]);
        });
    }

private:
    std::vector<T> _rows;
};
