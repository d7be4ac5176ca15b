#pragma once
// A time of day on a 24-hour clock (hour and minute, always normalised): the prince's
// wake-up and bed times. Handed around as shared pointers; empty means no time.
#include <memory>
#include <string>

class HideoutLifeTimeData {
public:
    HideoutLifeTimeData(int hour, int minute);
    virtual ~HideoutLifeTimeData() = default;

    static std::shared_ptr<HideoutLifeTimeData> makeShared(int hour, int minute);
    // "H:M" with one or two digits each (what follows the minutes is ignored); empty when
    // the text is empty or not such a time.
    static std::shared_ptr<HideoutLifeTimeData> makeShared(const std::string& text);

    void adjust();
    void add(const HideoutLifeTimeData& other);
    void subtract(const HideoutLifeTimeData& other);
    HideoutLifeTimeData operator+(const HideoutLifeTimeData& other) const;
    HideoutLifeTimeData operator-(const HideoutLifeTimeData& other) const;
    HideoutLifeTimeData& operator+=(const HideoutLifeTimeData& other);
    HideoutLifeTimeData& operator-=(const HideoutLifeTimeData& other);
    bool operator==(const HideoutLifeTimeData& other) const;
    bool operator!=(const HideoutLifeTimeData& other) const;
    bool operator<(const HideoutLifeTimeData& other) const;
    bool operator<=(const HideoutLifeTimeData& other) const;
    std::string toString() const;

    int hour = 0;
    int minute = 0;
};
