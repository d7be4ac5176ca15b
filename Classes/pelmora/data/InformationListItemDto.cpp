/*
 * Fills one list notice either from a reply map or from values passed directly. The map path goes
 * through small readers that test for the key before writing, so a later map with few keys updates
 * just those fields. Numbers are limited to the field's range and date texts become seconds on the
 * way in; the direct path stores what it is given.
 */
#include "Classes/pelmora/data/InformationListItemDto.h"

#include <utility>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
using R = PartsBaseReader;

template <class Field> void readInt(const engine::ValueMap& map, const char* key, Field& field) {
    // Kept at the field's limits: 4294967397 cut to 32 bits would name notice 101.
    if (map.count(key)) field = saturate::clamp<Field>(R::getDataLL(map, key));
}
void readText(const engine::ValueMap& map, const char* key, std::string& field) {
    if (map.count(key)) field = R::getDataStr(map, key);
}
// Dates come as "%Y-%m-%d %H:%M:%S" local time.
void readDate(const engine::ValueMap& map, const char* key, std::int64_t& field) {
    // A key that is present always writes: a date text that cannot be read replaces the earlier
    // date with -1.
    if (map.count(key)) field = DateUtil::timeValueOf(R::getDataStr(map, key));
}
} // namespace

void InformationListItemDto::setup(const engine::ValueMap& map) {
    readInt(map, "informationId", informationId);
    readInt(map, "priority", priority);
    readDate(map, "displayDate", displayDate);
    readDate(map, "startDate", startDate);
    readDate(map, "endDate", endDate);
    readInt(map, "informationClass", informationClass);
    readInt(map, "platform", platform);
    readText(map, "labelText", labelText);
    readText(map, "title", title);
    readText(map, "titleImageName", titleImageName);
    readText(map, "actionUrl", actionUrl);
    readText(map, "actionParam", actionParam);
    readText(map, "actionUrl2", actionUrl2);
    readText(map, "actionParam2", actionParam2);
    readInt(map, "disableFromStart", disableFromStart);
    // The enum passes through an int because readInt limits to the range of a number type. It
    // starts from the current value, so a missing key writes the same value back.
    int displayControl = static_cast<int>(displayControlType);
    readInt(map, "displayControlType", displayControl);
    displayControlType = static_cast<DisplayControlType>(displayControl);
    readText(map, "displayControlParam", displayControlParam);
    readInt(map, "detailButtonFlg", detailButtonFlg);
    readInt(map, "visibleType", visibleType);
}

// The dates are already Unix seconds here, unlike the texts setup reads. Many neighbouring
// parameters share a type, so the compiler will not notice two swapped arguments.
void InformationListItemDto::setValue(
    int informationId_, int priority_, std::int64_t displayDate_, std::int64_t startDate_,
    std::int64_t endDate_, int informationClass_, int platform_, std::string labelText_, std::string title_,
    std::string titleImageName_, std::string actionUrl_, std::string actionParam_, std::string actionUrl2_,
    std::string actionParam2_, int disableFromStart_, DisplayControlType displayControlType_,
    std::string displayControlParam_, int detailButtonFlg_, int visibleType_) {
    informationId = informationId_;
    priority = priority_;
    displayDate = displayDate_;
    startDate = startDate_;
    endDate = endDate_;
    informationClass = informationClass_;
    platform = platform_;
    // The texts arrive by value and are moved on, so a caller passing temporaries pays for no
    // extra copy.
    labelText = std::move(labelText_);
    title = std::move(title_);
    titleImageName = std::move(titleImageName_);
    actionUrl = std::move(actionUrl_);
    actionParam = std::move(actionParam_);
    actionUrl2 = std::move(actionUrl2_);
    actionParam2 = std::move(actionParam2_);
    disableFromStart = disableFromStart_;
    displayControlType = displayControlType_;
    displayControlParam = std::move(displayControlParam_);
    detailButtonFlg = detailButtonFlg_;
    visibleType = visibleType_;
}
