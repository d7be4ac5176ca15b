/*
 * Formats a log call into one line, drops it if it is below the level, and passes it to
 * writeLine(), which either keeps it in the thread's newest LogHold or writes it to stderr and
 * then to the sinks. The level is one atomic shared by all threads, the sinks sit behind a mutex,
 * and the current hold is per thread.
 */
#include "engine/base/Log.h"

#include "engine/base/LogHold.h"

#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {
namespace {

LogLevel initialLevel() {
    const char* env = std::getenv("PELMORA_LOG_LEVEL");
    if (!env) return LogLevel::Debug;
    static const char* names[] = {"verbose", "debug", "info", "warn", "error", "silent"};
    // The index in names is the enum value, so "warn" at 3 gives LogLevel::Warn. Case is ignored,
    // and an unknown word falls back to Debug.
    for (int i = 0; i < 6; ++i)
        if (strcasecmp(env, names[i]) == 0) return static_cast<LogLevel>(i);
    return LogLevel::Debug;
}

std::atomic<int>& levelStore() {
    // Built on first use, so logging works during static initialisation too; the environment is
    // read just that once.
    static std::atomic<int> level{static_cast<int>(initialLevel())};
    return level;
}

struct Sinks {
    std::mutex mutex;
    std::map<int, std::function<void(LogLevel, const std::string&)>> sinks;
    int next = 1;
};
Sinks& sinks() {
    static Sinks s;
    return s;
}

// The lines of this thread's newest hold, or null.
thread_local HeldLogLines* t_held = nullptr;

void writeLine(LogLevel level, const std::string& line) {
    // A held line reaches neither stderr nor the sinks until writeHeldLog() sends it through here
    // again.
    if (t_held) {
        t_held->emplace_back(level, line);
        return;
    }
    std::string out = std::string("[") + logLevelName(level) + "] " + line + "\n";
    // One write() per line: unbuffered and not interleaved with other threads' lines.
    ssize_t unused = ::write(STDERR_FILENO, out.data(), out.size());
    (void)unused;
    Sinks& s = sinks();
    // Sinks run with the mutex held, so removeLogSink() on another thread returns only once a
    // running sink is done.
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto& [handle, sink] : s.sinks)
        sink(level, line);
}

void emit(LogLevel level, const char* format, va_list args) {
    if (static_cast<int>(level) < levelStore().load()) return;
    char stackBuf[1024];
    va_list copy;
    // The first vsnprintf uses up its argument list; the copy leaves args intact for a second
    // pass.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, copy);
    va_end(copy);
    std::string line;
    if (n < 0) {
        line = "(log format error)";
    } else if (static_cast<size_t>(n) < sizeof stackBuf) {
        line.assign(stackBuf, static_cast<size_t>(n));
    } else {
        // A length of 1023 still fits the stack buffer with its terminator. At 1024 the string
        // grows to 1025 for the terminator, then is cut back to 1024.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(n));
    }
    writeLine(level, line);
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Debug, format, args);
    va_end(args);
}

void log(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(level, format, args);
    va_end(args);
}

// Each hold remembers the one it replaces, so holds must end on their own thread, newest first.
LogHold::LogHold() : _outer(t_held) {
    t_held = &_lines;
}

LogHold::~LogHold() {
    t_held = _outer;
}

HeldLogLines LogHold::take() {
    HeldLogLines lines;
    lines.swap(_lines);
    return lines;
}

void writeHeldLog(const HeldLogLines& lines) {
    // The level was checked when the line was logged and is not checked again.
    for (const auto& [level, line] : lines)
        writeLine(level, line);
}

void setLogLevel(LogLevel level) {
    levelStore().store(static_cast<int>(level));
}
LogLevel getLogLevel() {
    return static_cast<LogLevel>(levelStore().load());
}

int addLogSink(std::function<void(LogLevel, const std::string&)> sink) {
    Sinks& s = sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Handles count up from 1 and are not reused after removal; the map's order makes sinks run in
    // the order they were added.
    int handle = s.next++;
    s.sinks[handle] = std::move(sink);
    return handle;
}

void removeLogSink(int handle) {
    Sinks& s = sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sinks.erase(handle);
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Verbose:
        return "V";
    case LogLevel::Debug:
        return "D";
    case LogLevel::Info:
        return "I";
    case LogLevel::Warn:
        return "W";
    case LogLevel::Error:
        return "E";
    case LogLevel::Silent:
        return "S";
    }
    return "?";
}

} // namespace engine
