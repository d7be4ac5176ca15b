/*
 * Works out which theme the score challenge has now and the text that announces it. The
 * synchronised time and the season's start hour give a day index, and season and index together
 * select the stage row. An open special theme comes before that row in currentTheme, while
 * attrToday looks at the day's row alone. themeLine turns a theme into text and icon flags.
 */
#include "Classes/pelmora/data/ultimate/UltimateDay.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "engine/base/Log.h"

namespace ultimateday {

MUltimate season() {
    // The first row in key order is the season with the lowest ultimateId.
    const std::vector<MUltimate> rows = MUltimateDao::selectAll();
    return rows.empty() ? MUltimateDao::NullObject : rows.front();
}

int dayIndexAt(std::int64_t unixTime, int dayStartHour) {
    const std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    int day = local.tm_wday;
    // Hours before the day's start belong to the day before. With start hour 5, Wednesday 04:59
    // gives 2 (Tuesday) and Sunday 03:00 wraps from 0 to 6 (Saturday); at 05:00 the new day
    // counts.
    if (local.tm_hour >= 0 && local.tm_hour < dayStartHour) day = day == 0 ? 6 : day - 1;
    return day;
}

int today() {
    // Without a season row the day starts at midnight.
    return dayIndexAt(TimeSyncLogic::getInstance()->getSyncedUnixTime(), season().receivePresentTime);
}

std::string weekdayName(int day) {
    static const char* const kNames[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    // An index outside 0-6 gets Sunday's name, so the array is never read out of bounds.
    return day >= 1 && day <= 6 ? kNames[day] : kNames[0];
}

int Theme::type() const {
    return std::atoi(row.ultimateType.c_str());
}

MScoremodeUltimate todayRow() {
    return MScoremodeUltimateDao::selectById(season().ultimateId, today());
}

Theme currentTheme() {
    if (MScoremodeUltimateDao::hasSpecialTheme())
        return Theme{MScoremodeUltimateDao::getSpecialTheme(), true};
    return Theme{todayRow(), false};
}

int attrToday() {
    const MScoremodeUltimate row = todayRow();
    const int type = std::atoi(row.ultimateType.c_str());
    // needParam means an attribute only for type 0; in other types the same number is a rarity, a
    // count or an age, so they give 0.
    return type == 0 && row.needParam >= 1 && row.needParam <= 5 ? row.needParam : 0;
}

ThemeLine themeLine(const Theme& theme, int day) {
    static const char* const kAttrNames[] = {"热情属性", "冷酷属性", "绅士属性", "可爱属性", "性感属性"};
    const std::string name = weekdayName(day);
    const int n = theme.row.needParam;
    ThemeLine line;
    line.lead = name + ":仅可使用";
    switch (theme.type()) {
    case 0:
        line.showIcon = true;
        // needParam counts from 1 and the names from 0: 3 picks kAttrNames[2], and the icon keeps
        // 3. A special theme shows the icon without a rule text.
        if (!theme.special && n >= 1 && n <= 5) {
            line.rule = kAttrNames[n - 1];
            line.iconAttr = n;
        } else if (!theme.special) {
            line.configError = true;
            engine::log(engine::LogLevel::Error, "【Error】极限挑数据战配置错误");
        }
        break;
    case 1:
        if (theme.special) {
            line.showIcon = true;
        } else {
            line.rule = std::to_string(n) + "★及以下";
        }
        break;
    case 2:
        // This rule is about the make-up of the party, so the lead set above is replaced too.
        line.lead = name + ":自己成员";
        line.rule = "至少含有" + std::to_string(n) + "种属性";
        break;
    case 3:
        line.rule = std::to_string(n) + "岁及以下";
        break;
    case 4:
        line.rule = std::to_string(n) + "岁及以上";
        break;
    case 5:
        line.rule = n == 1 ? "消除类技能的" : "变换类技能的";
        break;
    default:
        line.showIcon = true;
        break;
    }
    return line;
}

} // namespace ultimateday
