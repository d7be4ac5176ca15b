#pragma once
// Internal: how the libraries report problems (log line + error callback).
#include <string>

namespace middleware {

enum class Severity { Warning, Error };

void report(Severity severity, const char* code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Seconds from the settable time source (see inspect/Clock.h).
double now();

}  // namespace middleware
