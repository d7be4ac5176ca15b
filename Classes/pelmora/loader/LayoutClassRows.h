#pragma once
// The rows of the layout class table, in table order, split in three files so that they
// compile side by side; LayoutClassTable.cpp joins them first to last. The table is
// registered in that order; each name stands once.
#include <span>

#include "Classes/pelmora/loader/LayoutClassTable.h"

std::span<const LayoutClassRow> layoutClassRowsFirst();  // rows 1 to 298
std::span<const LayoutClassRow> layoutClassRowsMiddle(); // rows 299 to 597
std::span<const LayoutClassRow> layoutClassRowsLast();   // rows 598 to 898
