#include "Classes/zelklib/data/TableLoad.h"

#include <atomic>

namespace gamedata {
namespace {
thread_local unsigned t_depth = 0;
thread_local unsigned t_load = 0;
std::atomic<unsigned> s_lastLoad{0}; // only ever increased: a load's number is not seen again
} // namespace

unsigned currentLoad() {
    return t_depth ? t_load : 0;
}

LoadScope::LoadScope() {
    if (t_depth++ == 0) {
        unsigned next = ++s_lastLoad;
        if (next == 0) next = ++s_lastLoad; // 0 means no load
        t_load = next;
    }
}

LoadScope::~LoadScope() {
    --t_depth;
}

} // namespace gamedata
