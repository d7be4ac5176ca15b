#pragma once
// Relays the store's results from the Java side to the registered handler, on the
// Java side's thread: the handler hands its work to the main thread itself.
#include <mutex>
#include <string>

class StoreUtil;

class StoreUtilAndroid {
public:
    static StoreUtilAndroid* getInstance();
    // Calls the handler with state 0, then forgets the handler and the instance.
    static void destroyInstance();

    virtual ~StoreUtilAndroid();

    void setCallback(StoreUtil* handler);
    virtual void callbackFunc(int state);
    void notifyNativeError(const char*) {}
    void productRequestStart(const std::string&) {}
    void queryInventoryAsync() {}
    void polling() {}
    bool canMakePayments() { return true; }

private:
    StoreUtilAndroid() = default;
    static StoreUtilAndroid* myInstance;
    std::mutex m_mutex; // the handler is set on the main thread and read on the Java thread
    StoreUtil* handler = nullptr;
};
