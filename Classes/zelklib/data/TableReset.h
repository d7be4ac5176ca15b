#pragma once
// Freeing the tables between test cases (TableTeardown.cpp keeps the list).
namespace gamedata {
// Frees every table listed so far, newest first, and empties the list (tests, between
// cases): the next getInstance() starts afresh and is listed again.
void freeTablesNow();
} // namespace gamedata
