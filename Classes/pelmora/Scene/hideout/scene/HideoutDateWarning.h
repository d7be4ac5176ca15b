#pragma once
// The warning before a date with a prince who dates only at night or only by day, asked for
// at the other time of day: the hideout room and the date top both show it.
#include <functional>
#include <string>

class PelmoraCoreLayer;

namespace hideoutdate {

// Whether the prince's date has a time-of-day condition to check.
bool needsWarning(const std::string& characterId);

// The two buttons of the warning: the back-off (its text and what it does after the popup
// has gone) and the go-ahead (its text; the date starts after it).
struct WarningButtons {
    const char* backText;
    const char* goText;
    std::function<void()> onBack;
    const char* popupName;
};

// Shows the warning when the time of day is not the prince's; else starts at once.
void showWarning(PelmoraCoreLayer* layer, const std::string& characterId, const WarningButtons& buttons,
                 std::function<void()> start);

} // namespace hideoutdate
