#pragma once
// Internal: how the libraries report problems (log line + error callback).
#include <string>

namespace middleware {

enum class Severity { Warning, Error };

void report(Severity severity, const char* code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// While one lives on a thread, reports made on that thread wait and go out when the last
// one ends: libraries declare one before taking their lock, so the error callback and the
// log never run under it.
class DeferredReports {
public:
    DeferredReports();
    ~DeferredReports();
    DeferredReports(const DeferredReports&) = delete;
    DeferredReports& operator=(const DeferredReports&) = delete;
};

// Seconds from the settable time source (see inspect/Clock.h).
double now();

} // namespace middleware
