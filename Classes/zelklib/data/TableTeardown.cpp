#include "Classes/zelklib/data/TableTeardown.h"
#include "Classes/zelklib/data/TableReset.h"

#include <algorithm>
#include <vector>

namespace {

// Never destroyed: the tables outlive every other static, whatever their order at exit.
std::vector<void (*)()>& destroyers() {
    static auto* list = new std::vector<void (*)()>();
    return *list;
}

} // namespace

void gamedata::listForReset(void (*destroy)()) {
    if (!destroy) return;
    auto& v = destroyers();
    if (std::find(v.begin(), v.end(), destroy) == v.end()) v.push_back(destroy);
}

void gamedata::freeTablesNow() {
    auto& v = destroyers();
    while (!v.empty()) {
        void (*destroy)() = v.back();
        v.pop_back();
        destroy();
    }
}
