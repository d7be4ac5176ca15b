#pragma once
// The engine's log: one line per call to stderr, written at once so that the last
// line before a crash is never lost in a buffer.
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Silent = 5 };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Lines below this level are dropped (default Debug; PELMORA_LOG_LEVEL overrides).
void setLogLevel(LogLevel level);
LogLevel getLogLevel();

// A sink sees every line that passes the level, after it was written to stderr;
// tests use it to check what was logged. Returns a handle for removeLogSink.
int addLogSink(std::function<void(LogLevel, const std::string&)> sink);
void removeLogSink(int handle);

const char* logLevelName(LogLevel level);

} // namespace engine
