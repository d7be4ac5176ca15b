// The game's layout class table: its three row files joined in table order.
#include "Classes/pelmora/loader/LayoutClassTable.h"

#include <vector>

#include "Classes/pelmora/loader/LayoutClassRows.h"

namespace {

using RowList = std::span<const LayoutClassRow> (*)();

const RowList kRowLists[] = {&layoutClassRowsFirst, &layoutClassRowsMiddle, &layoutClassRowsLast};

} // namespace

std::span<const LayoutClassRow> layoutClassTable() {
    static const std::vector<LayoutClassRow> rows = [] {
        std::vector<LayoutClassRow> all;
        for (RowList list : kRowLists) {
            const std::span<const LayoutClassRow> part = list();
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}
