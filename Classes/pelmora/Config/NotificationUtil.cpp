/*
 * Turns rows of the local push table into notifications booked with a Java class over JNI, and
 * passes the device's push token to the server request. reserveLocalNotifications chooses a
 * handler by pushType. A handler cancels its earlier ids first, then checks options and data, and
 * books last, so a run replaces what the run before had booked. Due moments are unix seconds on
 * the synced clock, turned into whole minutes from now and handed to Java as seconds. Ids 1 to 5
 * are fixed; those of event bonuses are computed and remembered in PelmoraUserDefault for the next
 * cancel.
 */
#include "Classes/pelmora/logic/NotificationUtil.h"

#include <cstdlib>
#include <ctime>

#include "Classes/pelmora/Config/ConfigPushNotificationToken.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/platform/jni/JniHelper.h"

namespace {
// JNI finds the class and its static methods by text at run time, so this name and the method
// names and signatures below have to match the Java side exactly; the C++ compiler cannot check
// them.
constexpr const char* kLocalNotificationClass = "com.kolvex.pelmora.android.LocalNotificationManager";
constexpr std::int64_t kDay = 86400;

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// t's local date at the given hour, 00:00.
std::int64_t atHour(std::int64_t t, int hour) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    tm.tm_hour = hour;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // The flag from localtime_r belongs to t. With -1, mktime works out daylight saving for the
    // new hour itself; the old flag could move the result by an hour on a day the clocks change.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// t's local date at hour:minute:00 for the hideout times; fields out of range roll over. The
// year stays t's own: held at 2037, a later year's notice would be due in the past.
std::int64_t hideoutAt(std::int64_t t, int hour, int minute) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    tm.tm_hour = hour;
    // mktime rolls a negative minute back: 07:10 less 27 minutes arrives as hour 7, minute -17 and
    // becomes 06:43. Hour 0, minute -27 becomes 23:33 of the day before.
    tm.tm_min = minute;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

int localHour(std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm.tm_hour;
}

// Targets come from master rows and replies: the difference and the minutes stay within their
// types instead of overflowing.
int minutesUntil(std::int64_t target) {
    const std::int64_t seconds = saturate::sub(target, now());
    // Rounds a started minute up, so that a notice does not come before its moment: 60 seconds
    // give 1, 61 give 2. A moment already past gives 0 or less, -90 seconds giving -1.
    return saturate::clamp<int>(seconds <= 0 ? seconds / 60 : seconds / 60 + (seconds % 60 != 0));
}
} // namespace

// seconds is the delay from now, not a clock time. The arguments have to follow the order in the
// signature: int, two strings, int.
void LocalNotificationManager::reserveLocalNotification(int id, const std::string& title,
                                                        const std::string& message, int seconds) {
    engine::JniHelper::callStaticVoidMethod(kLocalNotificationClass, "reserveLocalNotification",
                                            "(ILjava/lang/String;Ljava/lang/String;I)V", id, title, message,
                                            seconds);
}
void LocalNotificationManager::cancelLocalNotification(int id) {
    engine::JniHelper::callStaticVoidMethod(kLocalNotificationClass, "cancelLocalNotification", "(I)V", id);
}
void LocalNotificationManager::cancelAllLocalNotifications() {
    engine::JniHelper::callStaticVoidMethod(kLocalNotificationClass, "cancelAllLocalNotifications", "()V");
}

namespace {
PushNotificationTokenHolder* s_pushNotificationTokenHolder = nullptr;
} // namespace

PushNotificationTokenHolder* PushNotificationTokenHolder::getInstance() {
    if (!s_pushNotificationTokenHolder) s_pushNotificationTokenHolder = new PushNotificationTokenHolder();
    return s_pushNotificationTokenHolder;
}

// Deleting null is allowed, so this may run before the first getInstance. With the pointer reset,
// the next getInstance makes a new holder.
void PushNotificationTokenHolder::destroyInstance() {
    delete s_pushNotificationTokenHolder;
    s_pushNotificationTokenHolder = nullptr;
}
std::string PushNotificationTokenHolder::getToken() {
    return engine::JniHelper::callStaticStringMethod("com.kolvex.pelmora.android.PelmoraReceiverService",
                                                     "getToken", "()Ljava/lang/String;");
}

namespace {
NotificationUtil* s_notificationUtil = nullptr;
} // namespace

NotificationUtil* NotificationUtil::getInstance() {
    if (!s_notificationUtil) s_notificationUtil = new NotificationUtil();
    return s_notificationUtil;
}

void NotificationUtil::destroyInstance() {
    // The token request object is the instance's own.
    if (s_notificationUtil && s_notificationUtil->m_tokenConfig) s_notificationUtil->m_tokenConfig->release();
    // The release above has to come before this, as the pointer to the request is a member of the
    // object deleted here. It pairs with the new in getTokenConfig.
    delete s_notificationUtil;
    s_notificationUtil = nullptr;
}

// Made at the first send and then reused, so later sends go through the same request object.
ConfigPushNotificationToken* NotificationUtil::getTokenConfig() {
    if (!m_tokenConfig) {
        m_tokenConfig = new ConfigPushNotificationToken();
        m_tokenConfig->init();
    }
    return m_tokenConfig;
}

std::string NotificationUtil::getPushNotificationToken() const {
    return PushNotificationTokenHolder::getInstance()->getToken();
}

// Asks Java for the token at each send, so a token that has changed since the last one goes out.
// Token and delegate are set before sendToServer, whose result is returned.
bool NotificationUtil::sendPushNotificationTokenToServer(INetworkManager* delegate) {
    std::string token = getPushNotificationToken();
    ConfigPushNotificationToken* config = getTokenConfig();
    config->setPushNotificationToken(token);
    config->setDelegate(delegate);
    return config->sendToServer();
}

void NotificationUtil::reserveLocalNotification(int id, const std::string& message, int minutes) {
    LocalNotificationManager::reserveLocalNotification(
        id, LocalNotificationManager::DEFAULT_LOCAL_NOTIFICATION_TITLE, message,
        saturate::mul<int>(minutes, 60));
}
void NotificationUtil::cancelLocalNotification(int id) {
    LocalNotificationManager::cancelLocalNotification(id);
}

// Rows with a pushType not listed here are passed over.
void NotificationUtil::reserveLocalNotifications() {
    auto [begin, end] = MLocalPushDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MLocalPush& row = it->second;
        switch (row.pushType) {
        case 1:
            reserveStaminaMaxNotification(row);
            break;
        case 3:
        case 4: {
            std::int64_t t = now();
            auto [eb, ee] = MPlanEventDao::selectAll();
            for (auto e = eb; e != ee; ++e) {
                const MPlanEvent& event = e->second;
                int type = event.planEventType;
                if (type != 1 && type != 3 && type != 4 && type != 5 && type != 6) continue;
                // Both ends of the event's period count as running. A row of type 3 is matched
                // with running events of type 3, a row of type 4 with those of type 4.
                if (!(DateUtil::timeValueOf(event.planEventStartDate) <= t &&
                      t <= DateUtil::timeValueOf(event.planEventEndDate)))
                    continue;
                if (type == row.pushType) reserveRecentBonusTimes(row, event);
            }
            break;
        }
        case 5:
        case 6:
            reserveHideoutNotification(row);
            break;
        case 7:
        case 8:
            reserveHideoutDateNotification(row);
            break;
        default:
            break;
        }
    }
}

void NotificationUtil::reserveStaminaMaxNotification(const MLocalPush& row) {
    // Cancelled before the early returns: a notice booked earlier has to go also when the option
    // was switched off or the stamina has filled up since.
    cancelLocalNotification(1);
    if (!PelmoraOptionManager::getInstance()->getPushNoticeST()) return;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // Table values at the int limits: the difference and the product saturate.
    const int missing = saturate::sub(account.staminaLimit, account.stamina);
    if (missing <= 0) return;
    // The setting is in milliseconds and becomes whole minutes per point. At 300000 a point takes
    // 5 minutes, so 20 missing points book the notice 100 minutes ahead.
    const int minutesPerPoint = PelmoraAppConfig::getAsInt(APP_CONFIG_LIFE_GAIN_TIME_SPAN, 0) / 60000;
    reserveLocalNotification(1, row.message, saturate::mul<int>(missing, minutesPerPoint));
}

// One handler for two notices: type 5 is the wake-up time under id 2, type 6 the bed time under id
// 3. No bed notice is booked while isSleeping() holds.
void NotificationUtil::reserveHideoutNotification(const MLocalPush& row) {
    const bool wakeUp = row.pushType == 5;
    const int id = wakeUp ? 2 : 3;
    cancelLocalNotification(id);
    if (!HideoutWork::getLifeTimePushEnabled()) return;
    std::shared_ptr<HideoutLifeTimeData> time =
        wakeUp ? HideoutWork::getWakeUpTime() : HideoutWork::getBedTime();
    if (!time) return;
    if (!wakeUp && HideoutWork::isSleeping()) return;

    const std::int64_t t0 = now();
    const std::int64_t greeting =
        wakeUp ? HideoutWork::getGoodMorningPlayTime() : HideoutWork::getGoodNightPlayTime();
    // The game day of the greeting ends at the first 05:00 after it.
    std::int64_t greetingDayEnd = hideoutAt(greeting, 5, 0);
    // A greeting at 07:00 is past that day's 05:00, so its game day ends at 05:00 tomorrow. One at
    // 02:00 belongs to the game day ending at 05:00 the same morning. Exactly 05:00 starts a new
    // one.
    if (greeting >= greetingDayEnd) greetingDayEnd += kDay;
    // Twenty-seven minutes ahead of the time itself.
    std::int64_t target = hideoutAt(t0, time->hour, time->minute - 27);
    // With a wake-up time of 07:00 the target is 06:33; at 08:00 that has passed and tomorrow's is
    // taken.
    if (t0 > target) target += kDay;
    // A greeting already made in the target's game day moves the notice on a day. Bed at 23:00
    // gives a target of 22:33; after a good night at 21:00 the notice waits until 22:33 tomorrow.
    // A greeting time of 0 moves nothing.
    if (greeting > 0 && greeting <= target && target < greetingDayEnd) target += kDay;
    reserveLocalNotification(id, row.message, minutesUntil(target));
}

// Type 7 is due one hour after the wake-up time under id 4, type 8 one hour before bed under id 5.
// Both times have to be set, even though each notice uses one of them.
void NotificationUtil::reserveHideoutDateNotification(const MLocalPush& row) {
    const bool afterWakeUp = row.pushType == 7;
    const int id = afterWakeUp ? 4 : 5;
    cancelLocalNotification(id);
    if (!HideoutWork::getDatePushEnabled()) return;
    const bool today = HideoutWork::getDateTodayFlg();
    if (!today && !HideoutWork::getDateReserveFlg()) return;
    std::shared_ptr<HideoutLifeTimeData> wake = HideoutWork::getWakeUpTime();
    std::shared_ptr<HideoutLifeTimeData> bed = HideoutWork::getBedTime();
    if (!wake || !bed) return;

    const std::int64_t t0 = now();
    // Before 05:00 the running game day began yesterday: at 02:00 on the 4th, it started at 05:00
    // on the 3rd.
    const std::int64_t d5 = hideoutAt(t0, 5, 0);
    // The start of the date's game day: this one when arranged for today, else the next.
    std::int64_t start = t0 >= d5 ? d5 : d5 - kDay;
    if (!today) start += kDay;
    std::int64_t target = afterWakeUp ? hideoutAt(start, wake->hour + 1, wake->minute)
                                      : hideoutAt(start, bed->hour - 1, bed->minute);
    // Brings the target into the game day that begins at start. Bed at 00:30 gives hour -1, which
    // is 23:30 on the eve of start's date; one day more puts it on the evening of the date.
    if (target < start) target += kDay;
    if (target >= start + kDay) target -= kDay;
    const int minutes = minutesUntil(target);
    // A date whose moment has passed gives 0 or less and books nothing; the cancel above still
    // stands.
    if (minutes > 0) reserveLocalNotification(id, row.message, minutes);
}

// Gives the latest bonus moment up to t and the next one, with 0 for a moment that does not count.
// For hours 12 and 18, 09:00 looks at yesterday's 18:00 and today's 12:00, 15:00 at today's two,
// and 20:00 at today's 18:00 and tomorrow's 12:00.
std::pair<std::int64_t, std::int64_t> NotificationUtil::recentBonusTimes(const MPlanEvent& event,
                                                                         std::int64_t t) {
    if (event.bonusTimeType != 1) return {0, 0};
    long long accountId = PlatformUtils::getAccountId<long long>();
    if (!TEventBonusEffectTimeDao::isById(accountId, event.planEventId)) return {0, 0};
    const TEventBonusEffectTime& times = TEventBonusEffectTimeDao::selectById(accountId, event.planEventId);
    // Sorted, because the three cases below need the earlier hour in lo, in whichever order the
    // two were chosen.
    int lo = std::min(times.firstTime, times.secondTime), hi = std::max(times.firstTime, times.secondTime);
    std::int64_t Tlo = atHour(t, lo), Thi = atHour(t, hi);
    std::int64_t P =
        static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0)) *
        3600;
    auto in = [&](std::int64_t x) {
        return DateUtil::isStillValidNow(x, event.planEventStartDate, event.planEventEndDate);
    };
    if (t < Tlo) {
        std::int64_t prev = Thi - kDay;
        // The earlier moment counts when it or the end of its effect, P seconds later, lies in the
        // event's period. The coming one has to lie in the period itself.
        return {in(prev) || in(prev + P) ? prev : 0, in(Tlo) ? Tlo : 0};
    }
    if (t <= Thi) return {in(Tlo) || in(Tlo + P) ? Tlo : 0, in(Thi) ? Thi : 0};
    return {in(Thi) || in(Thi + P) ? Thi : 0, in(Tlo + kDay) ? Tlo + kDay : 0};
}

void NotificationUtil::reserveRecentBonusTimes(const MLocalPush& row, const MPlanEvent& event) {
    auto* store = PelmoraUserDefault::getInstance();
    // The ids depend on the event, so those of the last booking are read back from the store. An
    // empty text splits into one empty piece, which atoi makes 0.
    for (const std::string& piece : splitString(store->getStringForKey(kPushEventIdsKey, ""), ","))
        cancelLocalNotification(std::atoi(piece.c_str()));
    if (event.planEventId == 0 || event.bonusTimeType != 1) return;
    if (!TEventBonusEffectTimeDao::isById(PlatformUtils::getAccountId<long long>(), event.planEventId))
        return;

    std::int64_t t0 = now();
    auto [c, n] = recentBonusTimes(event, t0);
    if (c == 0 && n == 0) return;
    // The queue needs two neighbouring moments to start from. At 09:00 on an event's first day,
    // with hours 12 and 18, there is no earlier moment: n is 12:00, and the pair seen a day later
    // supplies today's 18:00.
    std::vector<std::int64_t> queue =
        c != 0 ? std::vector<std::int64_t>{c, n}
               : std::vector<std::int64_t>{n, recentBonusTimes(event, t0 + kDay).first};
    auto in = [&](std::int64_t x) {
        return DateUtil::isStillValidNow(x, event.planEventStartDate, event.planEventEndDate);
    };
    std::string ids;
    int count = 0;
    // Each round takes the front moment and puts the same moment a day later at the back. At most
    // 16 rounds: master hours far out of range reach years back, and the queue would grow a day a round.
    for (size_t front = 0; count < 2 && front < queue.size() && front < 16; ++front) {
        std::int64_t o = queue[front];
        if (o == 0) break;
        // The notice is due 300 seconds after the bonus moment, and that later time has to lie in
        // the event's period as well.
        std::int64_t t = o + 300;
        if (!in(t)) break;
        // A moment whose notice time has passed is not booked, but its repeat a day later still
        // joins the queue.
        if (t0 < t) {
            // The count becomes the last digit of the id, so event 123 books 1231 and 1232 and the
            // two notices do not replace each other.
            ++count;
            // The id keeps its old (narrowed) value; only the product is kept from overflowing.
            int id =
                static_cast<int>(saturate::add(saturate::mul<std::int64_t>(event.planEventId, 10), count));
            // The master text gets the hour; a text whose conversions do not fit stays as it is.
            std::string text = PelmoraFormat::format(row.message, localHour(t));
            reserveLocalNotification(id, text, minutesUntil(t));
            ids += std::to_string(id) + ",";
        }
        queue.push_back(o + kDay);
    }
    if (!ids.empty()) {
        // Drops the trailing comma, which would otherwise split into an extra empty piece at the
        // next cancel.
        ids.pop_back();
        store->setStringForKey(kPushEventIdsKey, ids);
    }
}

// Keeps empty pieces: "a,,b" gives three, and a text without the delimiter comes back whole as
// one.
std::vector<std::string> NotificationUtil::splitString(std::string text, std::string delimiter) {
    // An empty delimiter is found at every position without moving start on, so the loop below
    // would never end.
    if (delimiter.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(delimiter, start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}
