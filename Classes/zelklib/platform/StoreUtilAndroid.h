#pragma once
// Relays the store's results from the Java side to the registered handler, on the
// Java side's thread: the handler hands its work to the main thread itself.
#include <mutex>
#include <string>

class StoreUtil;

class StoreUtilAndroid {
public:
    static StoreUtilAndroid* getInstance();
    // Ends the relay (its destruction tells the handler state 0).
    static void destroyInstance();

    // Calls the handler with state 0, then forgets the handler and, when it is this relay,
    // the instance.
    virtual ~StoreUtilAndroid();

    void setCallback(StoreUtil* handler);
    virtual void callbackFunc(int state);
    // The rest mirror StoreUtil's operations and do nothing here.
    void notifyNativeError(const char*) {}
    void productRequestStart(const std::string&) {}
    void queryInventoryAsync() {}
    void polling() {}
    bool canMakePayments() { return false; }
    void finishLastTransaction() {}
    void restoreTransactions() {}
    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}
    void setStartingUp(bool) {}
    void removeNotification(int) {}
    void finishNotificationTransaction(int) {}
    std::string getTransactionReceipt() { return {}; }
    std::string getNotification(int) { return {}; }
    std::string getNotificationTransactionReceipt(int) { return {}; }
    std::string urlEncode(const std::string&) { return {}; }
    std::string urlDecode(const std::string&) { return {}; }
    int getNotificationCount() { return 0; }
    void nslog(const std::string&) {}

private:
    StoreUtilAndroid() = default;
    static StoreUtilAndroid* myInstance;
    std::mutex m_mutex; // the handler is set on the main thread and read on the Java thread
    StoreUtil* handler = nullptr;
};
