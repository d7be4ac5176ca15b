#pragma once
// The table objects and their registries live until the process ends; nothing destroys
// them at exit. Each is listed when first made so that tests can free them all between
// cases (TableReset.h).
namespace gamedata {
// Lists destroy for freeTablesNow; a function handed in twice is listed once.
void listForReset(void (*destroy)());
} // namespace gamedata
