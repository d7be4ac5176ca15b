#include "Classes/pelmora/base/TimeSyncLogic.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {
std::function<std::int64_t()>& deviceClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}
constexpr std::int64_t kJumpGapMs = 60000;
constexpr std::int64_t kSlewStepMs = 100;
constexpr std::size_t kMaxDifferences = 5;
// The last millisecond of the year 9999: a server time beyond the calendar the texts can
// carry (or before 1970) is no time, and would overflow the differences.
constexpr std::int64_t kLastServerMs = 253402300799999LL;
} // namespace

namespace {
TimeSyncLogic* s_timeSyncLogic = nullptr;
} // namespace

TimeSyncLogic* TimeSyncLogic::getInstance() {
    if (!s_timeSyncLogic) s_timeSyncLogic = new TimeSyncLogic();
    return s_timeSyncLogic;
}

void TimeSyncLogic::destroyInstance() {
    if (!s_timeSyncLogic) return;
    // The scheduler does not hold its target: a slewing timer left behind would tick on the
    // freed instance.
    if (s_timeSyncLogic->_slewing && engine::Director::hasInstance())
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(TimeSyncLogic::updateClientOffset), s_timeSyncLogic);
    s_timeSyncLogic->release();
    s_timeSyncLogic = nullptr;
}

void TimeSyncLogic::setDeviceClockForTesting(std::function<std::int64_t()> clock) {
    deviceClock() = std::move(clock);
}

void TimeSyncLogic::resetForTesting() {
    if (_slewing)
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(TimeSyncLogic::updateClientOffset), this);
    _clientOffset = 0;
    _targetOffset = 0;
    _slewing = false;
    _differences.clear();
    _lastServerTime = 0;
}

std::int64_t TimeSyncLogic::deviceMilliSeconds() {
    if (deviceClock()) return deviceClock()();
    return PlatformUtils::getTimeMilliSeconds();
}

void TimeSyncLogic::setServerTime(const std::string& text) {
    if (text.size() > 64) return;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char fraction[4] = {0, 0, 0, 0};
    int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d.%3s", &year, &month, &day, &hour, &minute, &second,
                        fraction);
    if (n < 6) return;
    std::int64_t ms = 0;
    if (n >= 7) {
        static const int weights[3] = {100, 10, 1};
        for (int i = 0; i < 3 && fraction[i]; ++i) {
            if (fraction[i] < '0' || fraction[i] > '9') break;
            ms += (fraction[i] - '0') * weights[i];
        }
    }
    // Fields out of their range ("24:00:00", the 32nd) are the system's to carry over; only
    // the offsets are kept inside an int, where a year or month at the int's limit would wrap.
    auto field = [](long long v) {
        return static_cast<int>(
            std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    std::tm tm{};
    tm.tm_year = field(static_cast<long long>(year) - 1900);
    tm.tm_mon = field(static_cast<long long>(month) - 1);
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1; // daylight saving is the system's to decide
    std::time_t seconds = std::mktime(&tm);
    if (seconds == static_cast<std::time_t>(-1)) return;
    // Checked before the milliseconds are made: a time past the calendar would overflow them.
    if (seconds < 0 || seconds > kLastServerMs / 1000) {
        engine::log(engine::LogLevel::Warn, "server time \"%s\" is outside the calendar; ignored",
                    text.c_str());
        return;
    }
    setServerTime(static_cast<std::int64_t>(seconds) * 1000 + ms);
}

void TimeSyncLogic::setServerTime(std::int64_t serverMs) {
    const std::int64_t device = deviceMilliSeconds();
    if (serverMs < 0 || serverMs > kLastServerMs) {
        engine::log(engine::LogLevel::Warn, "server time %lld ms is outside the calendar; ignored",
                    static_cast<long long>(serverMs));
        return;
    }
    _lastServerTime = serverMs;
    _differences.push_back(serverMs - device);
    while (_differences.size() > kMaxDifferences)
        _differences.pop_front();
    // A repeated difference must not weigh twice.
    for (auto it = _differences.begin(); it != _differences.end() && std::next(it) != _differences.end();) {
        if (*std::next(it) == *it)
            _differences.erase(std::next(it));
        else
            ++it;
    }
    std::int64_t sum = 0;
    for (std::int64_t d : _differences)
        sum += d;
    std::int64_t average = sum / static_cast<std::int64_t>(_differences.size());
    adjustClientOffset(average, _targetOffset == 0);
}

void TimeSyncLogic::adjustClientOffset(std::int64_t target, bool force) {
    _targetOffset = target;
    std::int64_t gap = target - _clientOffset;
    if (force || gap > kJumpGapMs || gap < -kJumpGapMs) {
        _clientOffset = target;
        return;
    }
    if (!_slewing) {
        engine::Director::getInstance()->getScheduler()->schedule(
            schedule_selector(TimeSyncLogic::updateClientOffset), this, 1.0f, false);
        _slewing = true;
    }
}

void TimeSyncLogic::updateClientOffset(float) {
    bool rising = _clientOffset < _targetOffset;
    std::int64_t next = rising ? _clientOffset + kSlewStepMs : _clientOffset - kSlewStepMs;
    bool reached = rising ? next >= _targetOffset : next <= _targetOffset;
    if (!reached) {
        _clientOffset = next;
        return;
    }
    _clientOffset = _targetOffset;
    engine::Director::getInstance()->getScheduler()->unschedule(
        schedule_selector(TimeSyncLogic::updateClientOffset), this);
    _slewing = false;
}

std::int64_t TimeSyncLogic::getSyncedUnixTime() const {
    return (deviceMilliSeconds() + _clientOffset) / 1000;
}
