#pragma once
// The quest and content tables of QuestContentTableFamilyTest, in a file of their own: the
// list builds every table's operations, the tests need only the list.
#include <vector>

#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace questcontenttest {
// Made afresh each time: a test's end drops every table object.
std::vector<cardtest::Table> allTables();
} // namespace questcontenttest
