#pragma once
// The table objects and their registries live for the whole process; they are freed
// when it ends (newest first), so a leak check at exit reports only what is lost.
namespace gamedata {
// Calls destroy at exit; a function handed in twice is called once.
void freeAtExit(void (*destroy)());
} // namespace gamedata
