#pragma once
// The rows of the layout class table, in table order, split in three files so that they
// compile side by side; LayoutClassTable.cpp joins them first to last. The table is
// registered in that order and the first row of a name wins (Classes/pelmora/loader/
// LayoutClassLoaderLibrary.h), so a name listed twice resolves by it: keep the order.
#include <span>

#include "Classes/pelmora/loader/LayoutClassTable.h"

std::span<const LayoutClassRow> layoutClassRowsFirst();  // rows 1 to 300
std::span<const LayoutClassRow> layoutClassRowsMiddle(); // rows 301 to 600
std::span<const LayoutClassRow> layoutClassRowsLast();   // rows 601 to 901
