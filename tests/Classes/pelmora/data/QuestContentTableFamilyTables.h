#pragma once
// The quest and content tables of QuestContentTableFamilyTest, in files of their own: the
// list builds every table's operations, the tests need only the list.
#include <vector>

#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace questcontenttest {
// Made afresh each time: a test's end drops every table object. The quest tables and the
// content tables build in files of their own.
std::vector<cardtest::Table> allTables();
std::vector<cardtest::Table> questTables();
std::vector<cardtest::Table> contentTables();
} // namespace questcontenttest
