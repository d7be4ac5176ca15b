#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

enum class DisplayControlType : int;

// One notice of the list; the field names are the reply's keys.
class InformationListItemDto {
public:
    InformationListItemDto() = default;
    virtual ~InformationListItemDto() = default;

    // Reads the keys present in the map; absent keys leave their fields as they are.
    void setup(const engine::ValueMap& map);
    // Every field at once, in the order of the fields below.
    void setValue(int informationId, int priority, std::int64_t displayDate, std::int64_t startDate,
                  std::int64_t endDate, int informationClass, int platform, std::string labelText,
                  std::string title, std::string titleImageName, std::string actionUrl,
                  std::string actionParam, std::string actionUrl2, std::string actionParam2,
                  int disableFromStart, DisplayControlType displayControlType,
                  std::string displayControlParam, int detailButtonFlg, int visibleType);

    int informationId = 0;
    int priority = 0;
    std::int64_t displayDate = 0;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    int informationClass = 0;
    int platform = 0;
    std::string labelText;
    std::string title;
    std::string titleImageName;
    std::string actionUrl;
    std::string actionParam;
    std::string actionUrl2;
    std::string actionParam2;
    int disableFromStart = 0;
    DisplayControlType displayControlType{};
    std::string displayControlParam;
    int detailButtonFlg = 0;
    int visibleType = 0;
};
