#pragma once
// Local notifications while the app is in the background (stamina full, hideout
// times, dates, event bonus times), reserved and cancelled through the Java side,
// and the push token's registration with the game server.
#include <cstdint>
#include <string>
#include <vector>

class ConfigPushNotificationToken;
class INetworkManager;
class MLocalPush;
class MPlanEvent;

class LocalNotificationManager {
public:
    static constexpr const char* DEFAULT_LOCAL_NOTIFICATION_TITLE = "Pelmora";
    static void reserveLocalNotification(int id, const std::string& title, const std::string& message,
                                         int seconds);
    static void cancelLocalNotification(int id);
    static void cancelAllLocalNotifications();
    static std::string toString(int value) { return std::to_string(value); }
};

class PushNotificationTokenHolder {
public:
    static PushNotificationTokenHolder* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    // Asked of the Java side every time; "" when it has none.
    std::string getToken();
    void setToken(const std::string&) {}

private:
    std::string m_token;
};

class NotificationUtil {
public:
    static constexpr const char* kPushEventIdsKey = "pelmora:notification:push_event_ids";

    static NotificationUtil* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    ConfigPushNotificationToken* getTokenConfig();
    std::string getPushNotificationToken() const;
    bool sendPushNotificationTokenToServer(INetworkManager* delegate);

    void reserveLocalNotification(int id, const std::string& message, int minutes);
    void cancelLocalNotification(int id);
    void reserveLocalNotifications();
    void reserveStaminaMaxNotification(const MLocalPush& row);
    void reserveHideoutNotification(const MLocalPush& row);
    void reserveHideoutDateNotification(const MLocalPush& row);
    void reserveRecentBonusTimes(const MLocalPush& row, const MPlanEvent& event);
    static std::vector<std::string> splitString(std::string text, std::string delimiter);

    // The bonus-time moments (current, next) of an event for the reference moment t.
    static std::pair<std::int64_t, std::int64_t> recentBonusTimes(const MPlanEvent& event, std::int64_t t);

private:
    NotificationUtil() = default;
    ConfigPushNotificationToken* m_tokenConfig = nullptr;
};
