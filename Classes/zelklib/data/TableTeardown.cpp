#include "Classes/zelklib/data/TableTeardown.h"
#include "Classes/zelklib/data/TableReset.h"

#include <algorithm>
#include <vector>

namespace {

bool s_exiting = false; // trivially destructible: still readable after the list is gone

struct ExitList {
    std::vector<void (*)()> destroyers;
    ~ExitList() {
        s_exiting = true;
        freeAll();
    }
    void freeAll() {
        while (!destroyers.empty()) {
            void (*destroy)() = destroyers.back();
            destroyers.pop_back();
            destroy();
        }
    }
};

ExitList& exitList() {
    static ExitList list;
    return list;
}

} // namespace

void gamedata::freeAtExit(void (*destroy)()) {
    if (!destroy || s_exiting) return;
    auto& v = exitList().destroyers;
    if (std::find(v.begin(), v.end(), destroy) == v.end()) v.push_back(destroy);
}

void gamedata::freeTablesNow() {
    if (!s_exiting) exitList().freeAll();
}
