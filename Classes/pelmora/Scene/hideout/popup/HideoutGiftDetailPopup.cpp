/*
 * Fills a detail view of one object from one of three entry points, which differ in the picture
 * used, the title and the source of the date. setData takes the date as a time value from
 * HideoutWork, while the other two take a text that setupTimestamp has readDay turn into a day.
 * Both paths end in setLastDay, which formats the day for the label.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"

#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"

namespace {
constexpr int kGiftItem = 20;
constexpr int kDatePresent = 27;

// The label's text serves as the format and is then replaced, so each label can be filled once per
// popup. A missing node, or one that is no label, is skipped.
void fill(engine::Node* node, const std::string& value) {
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(PelmoraFormat::format(label->getString(), value));
}
} // namespace

HideoutGiftDetailPopup* HideoutGiftDetailPopup::create() {
    return engine::createAutoreleased<HideoutGiftDetailPopup>();
}

HideoutGiftDetailPopup* HideoutGiftDetailPopup::createFromCcb() {
    return dynamic_cast<HideoutGiftDetailPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutGiftDetailPopup::setLastDay(int year, int month, int day) {
    // The day is formatted twice: first into the language text, then into the label's own text.
    const std::string date =
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("03059"), year, month, day);
    fill(getObject("_lastDayLabel"), date);
}

void HideoutGiftDetailPopup::setData(std::int64_t giftItemId, bool showLastDay) {
    setImg("_itemSprite",
           PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kGiftItem), giftItemId));
    fill(getObject("_nameLabel"),
         PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(kGiftItem), giftItemId, false));
    // Visibility is set before the early return, so a label that is not wanted is hidden and its
    // date is never looked up.
    setNodeVisible("_lastDayLabel", showLastDay);
    if (!showLastDay) return;
    const std::time_t when = static_cast<std::time_t>(HideoutWork::getGiftReceivedDate(giftItemId));
    std::tm tm{};
    if (!localtime_r(&when, &tm)) return;
    // The tm fields count years from 1900 and months from 0: 119, 3 and 1 become 2019, 4 and 1.
    setLastDay(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

bool HideoutGiftDetailPopup::readDay(const std::string& timestamp, int& year, int& month, int& day) {
    std::string text = timestamp;
    // The format has no place for milliseconds: "2019-04-01 12:00:00.000+0900" becomes "2019-04-01
    // 12:00:00+0900", so %z meets the offset right after the seconds.
    StrUtil::strReplace(text, ".000", "");
    std::tm tm{};
    // A text read only in part goes on with the fields it gave ("2019-04-01" is that day); one
    // that gives no day is no date, and zero fields would show 1899/12/31.
    if (!strptime(text.c_str(), "%Y-%m-%d %T%z", &tm) && tm.tm_mday == 0) return false;
    // Left to the zone's rule: a zero flag would read a summer time as standard time in a
    // zone with daylight time, an hour late, and a day late near midnight.
    tm.tm_isdst = -1;
    const std::time_t value = std::mktime(&tm);
    // mktime reports a time it cannot represent as -1; the outputs are then left unchanged.
    if (value == static_cast<std::time_t>(-1)) return false;
    // The day is read back from the time value, so fields out of range come out normalized by
    // mktime.
    std::tm local{};
    if (!localtime_r(&value, &local)) return false;
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    return true;
}

void HideoutGiftDetailPopup::setupTimestamp(const std::string& timestamp, bool showLastDay) {
    setNodeVisible("_lastDayLabel", showLastDay);
    if (!showLastDay || timestamp.empty()) return;
    int year = 0, month = 0, day = 0;
    // A text that gives no day leaves the label's own text in place.
    if (readDay(timestamp, year, month, day)) setLastDay(year, month, day);
}

void HideoutGiftDetailPopup::setDataByTransparent(std::int64_t objectId, const std::string& title,
                                                  GameObjectType type, const std::string& timestamp,
                                                  bool showLastDay) {
    // An empty title keeps the text the layout gave the label.
    if (!title.empty()) setText("_titleLabel", title);
    setImg("_itemSprite", PelmoraResourceUtil::getObjectTransparentImagePath(type, objectId));
    fill(getObject("_nameLabel"), PelmoraResourceUtil::getObjectName(type, objectId, false));
    setupTimestamp(timestamp, showLastDay);
}

void HideoutGiftDetailPopup::setDataByDate(std::int64_t objectId, const std::string& timestamp,
                                           bool showLastDay) {
    setImg("_itemSprite", PelmoraResourceUtil::getObjectTransparentImagePath(
                              static_cast<GameObjectType>(kDatePresent), objectId));
    // The title is fixed here, unlike in setDataByTransparent, where the caller chooses it.
    setText("_titleLabel", CCINIParserManager::getInstance()->getCNLang("03145"));
    fill(getObject("_nameLabel"),
         PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(kDatePresent), objectId, false));
    setupTimestamp(timestamp, showLastDay);
}
