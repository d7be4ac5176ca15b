#pragma once
// Holding a thread's log lines: work done side by side whose lines must come out in the
// order a serial run would give keeps them while a hold is alive, and the caller writes
// them later in the order it wants.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

using HeldLogLines = std::vector<std::pair<LogLevel, std::string>>;

class LogHold {
public:
    // From now on this thread's lines that pass the level are kept here, not written. Holds
    // nest: the newest keeps the lines until it goes.
    LogHold();
    // Lines not taken are dropped.
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    // The lines kept so far, in the order they were logged; the hold goes on with none.
    HeldLogLines take();

private:
    HeldLogLines _lines;
    HeldLogLines* _outer;
};

// Writes held lines as log() would have: to stderr and to every sink, or into the thread's
// own hold when there is one.
void writeHeldLog(const HeldLogLines& lines);

} // namespace engine
