#pragma once
// The prince picker lists of a data file: the first-prince choice ("First") and the
// princes the resource download scene shows ("Normal"), each in file order.
#include <string>
#include <vector>

#include "Classes/pelmora/data/PrincePickerInfo.h"

class ConfigPrincePicker {
public:
    enum Type : int { FIRST = 0, NORMAL = 1 };

    static ConfigPrincePicker* getInstance();
    static void destroyInstance();

    // Replaces both lists with the file's; an unreadable or malformed file leaves them empty.
    bool loadFrom(const char* path);
    std::vector<PrincePickerInfo> getList(Type type) const;

private:
    ConfigPrincePicker() = default;
    std::vector<PrincePickerInfo> _first;
    std::vector<PrincePickerInfo> _normal;

    // Reads the picker document {"result": {"First": [...], "Normal": [...]}}.
    bool loadFromString(const std::string& text);
};
