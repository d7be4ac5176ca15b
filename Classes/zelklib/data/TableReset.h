#pragma once
// The tables' teardown before exit (TableTeardown.cpp keeps the list).
namespace gamedata {
// Frees every table listed so far, newest first, and empties the list (tests, between
// cases): the next getInstance() starts afresh and is listed again.
void freeTablesNow();
} // namespace gamedata
