#include <string>
#include <vector>

#include "Classes/pelmora/Config/NotificationUtil.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/Classes/pelmora/core/CoreTestSupport.h"

namespace {

struct Reserved {
    int id;
    std::string message;
    int seconds;
};

class NotificationTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        oldTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        setenv("TZ", "CST-8", 1);
        tzset();
        auto* jni = engine::JniRegistry::getInstance();
        const char* cls = "com.kolvex.pelmora.android.LocalNotificationManager";
        jni->registerStaticMethod(
            cls, "reserveLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V",
            [this](const engine::JniCall& c) {
                reserved.push_back({c.arg(0).asInt(), c.arg(2).asString(), c.arg(3).asInt()});
                return engine::JniValue();
            });
        jni->registerStaticMethod(cls, "cancelLocalNotification", "(I)V", [this](const engine::JniCall& c) {
            cancelled.push_back(c.arg(0).asInt());
            return engine::JniValue();
        });
        PlatformUtils::set64AccoutId("10");
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([this] { return nowSeconds * 1000; });
    }
    void TearDown() override {
        engine::JniRegistry::getInstance()->unregisterClass(
            "com.kolvex.pelmora.android.LocalNotificationManager");
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        for (auto* dao : std::initializer_list<IGameDataRepository*>{
                 MAppConfigDao::getInstance(), MLocalPushDao::getInstance(), MPlanEventDao::getInstance(),
                 TAccountDao::getInstance(), TEventBonusEffectTimeDao::getInstance()})
            dao->resetEntities(nullptr, false, false);
        setenv("TZ", oldTz.c_str(), 1);
        tzset();
        CoreTest::TearDown();
    }
    void config(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    void bonusEvent(const char* end) {
        MPlanEvent e;
        e.planEventId = 500;
        e.planEventType = 3;
        e.bonusTimeType = 1;
        e.planEventStartDate = "2026-06-01 00:00:00";
        e.planEventEndDate = end;
        MPlanEventDao::updateEntity(e);
        TEventBonusEffectTime times;
        times.accountId = 10;
        times.planEventId = 500;
        times.firstTime = 19;
        times.secondTime = 12;
        TEventBonusEffectTimeDao::updateEntity(times);
        MLocalPush push;
        push.pushId = 1;
        push.pushType = 3;
        push.message = message;
        MLocalPushDao::updateEntity(push);
        config("event_bonus_time_effect_period", "1");
    }
    static std::int64_t at(const char* t) { return DateUtil::timeValueOf(t); }

    std::vector<Reserved> reserved;
    std::vector<int> cancelled;
    std::int64_t nowSeconds = 0;
    std::string oldTz;
    std::string message = "Bonus from %d o'clock";
};

TEST_F(NotificationTest, BonusTimesFiveMinutesAfterTheNextTwoStarts) {
    bonusEvent("2026-06-30 00:00:00");
    nowSeconds = at("2026-06-10 12:03:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_EQ(reserved[0].id, 5001);
    EXPECT_EQ(reserved[0].seconds, 2 * 60);
    EXPECT_EQ(reserved[0].message, "Bonus from 12 o'clock");
    EXPECT_EQ(reserved[1].id, 5002);
    EXPECT_EQ(reserved[1].seconds, (7 * 60 + 2) * 60);
    EXPECT_EQ(PelmoraUserDefault::getInstance()->getStringForKey(NotificationUtil::kPushEventIdsKey),
              "5001,5002");

    reserved.clear();
    cancelled.clear();
    nowSeconds = at("2026-06-10 12:10:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_EQ(cancelled, (std::vector<int>{5001, 5002}));
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_EQ(reserved[0].message, "Bonus from 19 o'clock");
    EXPECT_EQ(reserved[1].message, "Bonus from 12 o'clock");
    EXPECT_EQ(reserved[1].seconds, (23 * 60 + 55) * 60);
}

TEST_F(NotificationTest, NothingInsideTheEventLeavesTheStoredIds) {
    bonusEvent("2026-06-10 19:00:00");
    PelmoraUserDefault::getInstance()->setStringForKey(NotificationUtil::kPushEventIdsKey, "7771,7772");
    nowSeconds = at("2026-06-10 13:00:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ(cancelled, (std::vector<int>{7771, 7772}));
    EXPECT_EQ(PelmoraUserDefault::getInstance()->getStringForKey(NotificationUtil::kPushEventIdsKey),
              "7771,7772");
}

TEST_F(NotificationTest, AMasterTextThatIsNoFitFormatIsShownAsItIs) {
    message = "%s at %n";
    bonusEvent("2026-06-30 00:00:00");
    nowSeconds = at("2026-06-10 12:03:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_FALSE(reserved.empty());
    EXPECT_EQ(reserved[0].message, "%s at %n");
}

TEST_F(NotificationTest, StaminaFull) {
    MLocalPush push;
    push.pushId = 1;
    push.pushType = 1;
    push.message = "full";
    MLocalPushDao::updateEntity(push);
    config("life_gain_time_span", "300000");
    TAccount account;
    account.accountId = 10;
    account.stamina = 40;
    account.staminaLimit = 50;
    TAccountDao::updateEntity(account);
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(reserved[0].id, 1);
    EXPECT_EQ(reserved[0].seconds, 10 * 5 * 60);
    reserved.clear();
    account.stamina = 50;
    TAccountDao::updateEntity(account);
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ(cancelled.back(), 1);
}

TEST(NotificationSplit, Pieces) {
    EXPECT_EQ(NotificationUtil::splitString("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(NotificationUtil::splitString("1,,2", ","), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(NotificationUtil::splitString("a,b", ""), (std::vector<std::string>{"a,b"}));
}

} // namespace
