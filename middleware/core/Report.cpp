/*
 * Sends problems to the log and, where the level allows, to the error callback, and supplies the
 * time the libraries read. report() formats the text and either emits it at once or, while a
 * DeferredReports lives on the thread, queues it until the outermost one ends. The clock half is
 * one replaceable function that falls back to the steady clock.
 */
#include "middleware/core/Report.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "middleware/CriTypes.h"
#include "middleware/inspect/Clock.h"

namespace {

std::mutex g_errMutex;
CriErrCbFunc g_callback = nullptr;
std::atomic<int> g_level{CRIERR_NOTIFY_ALL};

std::mutex g_clockMutex;
middleware::TimeSource g_source;

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

extern "C" {

void criErr_SetCallback(CriErrCbFunc cbf) {
    std::lock_guard<std::mutex> lock(g_errMutex);
    g_callback = cbf;
}

const CriChar8* criErr_ConvertIdToMessage(const CriChar8* errid, CriUint32, CriUint32) {
    return errid ? errid : "";
}

void criErr_SetErrorNotificationLevel(CriErrNotificationLevel level) {
    g_level = level;
}

} // extern "C"

namespace middleware {

namespace {

thread_local int t_deferDepth = 0;
thread_local std::vector<std::pair<Severity, std::string>>* t_deferred = nullptr;

void emit(Severity severity, const std::string& text) {
    engine::log(severity == Severity::Error ? engine::LogLevel::Error : engine::LogLevel::Warn,
                "middleware: %s", text.c_str());
    // The level holds back only the callback; the log line above is written either way.
    if (severity == Severity::Warning && g_level.load() == CRIERR_NOTIFY_FATAL) return;
    CriErrCbFunc cb;
    {
        // Copied out so that the callback runs without the lock and may itself call
        // criErr_SetCallback.
        std::lock_guard<std::mutex> lock(g_errMutex);
        cb = g_callback;
    }
    if (cb) cb(text.c_str(), 0, 0, nullptr);
}

} // namespace

DeferredReports::DeferredReports() {
    ++t_deferDepth;
}

DeferredReports::~DeferredReports() {
    if (--t_deferDepth > 0 || !t_deferred) return;
    // The queue is detached before anything is sent: a callback may open a DeferredReports of its
    // own, which would otherwise find and free this one.
    auto pending = std::move(*t_deferred);
    delete t_deferred;
    t_deferred = nullptr;
    for (auto& [severity, text] : pending)
        emit(severity, text);
}

void report(Severity severity, const char* code, const char* format, ...) {
    char body[1024];
    va_list args;
    va_start(args, format);
    // Cuts a longer message at 1023 characters plus the terminator.
    std::vsnprintf(body, sizeof body, format, args);
    va_end(args);
    std::string text = std::string(code) + ": " + body;
    if (t_deferDepth > 0) {
        if (!t_deferred) t_deferred = new std::vector<std::pair<Severity, std::string>>;
        t_deferred->emplace_back(severity, std::move(text));
        return;
    }
    emit(severity, text);
}

double now() {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    // The source runs under the clock lock, so it must not call now() or setTimeSource().
    return g_source ? g_source() : steadySeconds();
}

void setTimeSource(TimeSource source) {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_source = std::move(source);
}

void resetTimeSource() {
    setTimeSource(nullptr);
}

struct ManualClock::State {
    std::atomic<double> t;
};

ManualClock::ManualClock(double start) : _state(new State) {
    _state->t = start;
    State* s = _state;
    setTimeSource([s] { return s->t.load(); });
}

ManualClock::~ManualClock() {
    // The source holds a raw pointer to the state, so it goes first; the clock lock makes this
    // wait for a now() still using it.
    resetTimeSource();
    delete _state;
}

void ManualClock::advance(double seconds) {
    _state->t = _state->t.load() + seconds;
}
void ManualClock::set(double seconds) {
    _state->t = seconds;
}
double ManualClock::value() const {
    return _state->t.load();
}

} // namespace middleware
