/*
 * Does clock arithmetic that wraps at midnight. The constructor, add and subtract set the raw
 * fields and then call adjust, which brings the hour into 0 to 23 and the minute into 0 to 59; the
 * arithmetic operators rest on add and subtract. Comparison and toString read the public fields as
 * they stand, so code that writes them directly has to call adjust itself.
 */
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"

#include <cstdio>
#include <ctime>

HideoutLifeTimeData::HideoutLifeTimeData(int h, int m) : hour(h), minute(m) {
    adjust();
}

std::shared_ptr<HideoutLifeTimeData> HideoutLifeTimeData::makeShared(int h, int m) {
    return std::make_shared<HideoutLifeTimeData>(h, m);
}

std::shared_ptr<HideoutLifeTimeData> HideoutLifeTimeData::makeShared(const std::string& text) {
    if (text.empty()) return nullptr;
    std::tm tm{};
    // strptime refuses hours above 23, so "24:00" gives null here, while makeShared(24, 0) wraps
    // to 00:00.
    if (!strptime(text.c_str(), "%H:%M", &tm)) return nullptr;
    return makeShared(tm.tm_hour, tm.tm_min);
}

void HideoutLifeTimeData::adjust() {
    // Wide arithmetic: a far-off value never overflows on the way into range.
    long long m = minute;
    long long h = hour;
    long long borrows = 0;
    if (m < 0) {
        // Rounds up to whole hours so the minute ends at 0 or more. For 0:-61, (61 + 59) / 60
        // borrows 2 hours: the minute becomes 59, the hour -2 and then 22, giving 22:59.
        borrows = (-m + 59) / 60;
        m += borrows * 60;
    }
    h = h - borrows + m / 60;
    m %= 60;
    h %= 24;
    // The remainder keeps the sign of a negative hour, so one more day is added.
    if (h < 0) h += 24;
    hour = static_cast<int>(h);
    minute = static_cast<int>(m);
}

void HideoutLifeTimeData::add(const HideoutLifeTimeData& other) {
    // The day carry is dropped: 23:50 plus 0:20 gives 00:10.
    hour += other.hour;
    minute += other.minute;
    adjust();
}

void HideoutLifeTimeData::subtract(const HideoutLifeTimeData& other) {
    hour -= other.hour;
    minute -= other.minute;
    adjust();
}

HideoutLifeTimeData HideoutLifeTimeData::operator+(const HideoutLifeTimeData& other) const {
    HideoutLifeTimeData copy = *this;
    copy.add(other);
    return copy;
}

HideoutLifeTimeData HideoutLifeTimeData::operator-(const HideoutLifeTimeData& other) const {
    HideoutLifeTimeData copy = *this;
    copy.subtract(other);
    return copy;
}

HideoutLifeTimeData& HideoutLifeTimeData::operator+=(const HideoutLifeTimeData& other) {
    add(other);
    return *this;
}

HideoutLifeTimeData& HideoutLifeTimeData::operator-=(const HideoutLifeTimeData& other) {
    subtract(other);
    return *this;
}

bool HideoutLifeTimeData::operator==(const HideoutLifeTimeData& other) const {
    return hour == other.hour && minute == other.minute;
}

bool HideoutLifeTimeData::operator!=(const HideoutLifeTimeData& other) const {
    return !(*this == other);
}

bool HideoutLifeTimeData::operator<(const HideoutLifeTimeData& other) const {
    // Orders times within one day, so 01:00 comes before 23:00 even when it is meant as the
    // following night.
    return hour != other.hour ? hour < other.hour : minute < other.minute;
}

bool HideoutLifeTimeData::operator<=(const HideoutLifeTimeData& other) const {
    return !(other < *this);
}

std::string HideoutLifeTimeData::toString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}
