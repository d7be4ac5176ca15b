/*
 * A subclass overrides the virtual hooks and registers itself through setCallback; the relay then
 * calls it with each state. The static operations keep no state and, apart from setCallback and
 * nslog, have no effect.
 */
#pragma once
// The in-app store interface; on this platform every operation is a fixed answer and
// the store's results come through the relay StoreUtilAndroid.
#include <string>

class StoreUtil {
public:
    virtual ~StoreUtil() = default;
    // Runs on the thread the relay was called from, and also with state 0 while the relay is being
    // destroyed. A registered handler must therefore outlive the relay or be replaced through
    // setCallback first.
    virtual void callbackFunc(int state) {}
    virtual void setTransactionErrorCode(int code) {}

    static bool canMakePayments() { return true; }
    static void setCallback(StoreUtil* handler);
    static void productRequestStart(const std::string&) {}
    static void finishLastTransaction() {}
    static void restoreTransactions() {}
    static void applicationDidEnterBackground() {}
    static void applicationWillEnterForeground() {}
    static void setStartingUp(bool) {}
    static void removeNotification(int) {}
    static void finishNotificationTransaction(int) {}
    static std::string getTransactionReceipt() { return {}; }
    static std::string getNotification(int) { return {}; }
    static std::string getNotificationTransactionReceipt(int) { return {}; }
    static std::string urlEncode(const std::string&) { return {}; }
    static std::string urlDecode(const std::string&) { return {}; }
    static int getNotificationCount() { return 0; }
    static void nslog(const std::string& text);
};
