#include "Classes/zelklib/platform/StoreUtilAndroid.h"

#include "Classes/zelklib/platform/StoreUtil.h"

StoreUtilAndroid* StoreUtilAndroid::myInstance = nullptr;

namespace {
std::mutex s_instanceMutex;
}

StoreUtilAndroid* StoreUtilAndroid::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!myInstance) myInstance = new StoreUtilAndroid();
    return myInstance;
}

void StoreUtilAndroid::destroyInstance() {
    StoreUtilAndroid* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_instanceMutex);
        instance = myInstance;
    }
    delete instance;
}

StoreUtilAndroid::~StoreUtilAndroid() {
    StoreUtil* h = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        h = handler;
    }
    // No lock is held across the call: the handler may ask for the relay again.
    if (h) h->callbackFunc(0);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = nullptr;
    }
    // However the relay ends, the instance pointer goes with it: left on the freed relay, the
    // next store result from the Java thread would call into freed memory.
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (myInstance == this) myInstance = nullptr;
}

void StoreUtilAndroid::setCallback(StoreUtil* h) {
    std::lock_guard<std::mutex> lock(m_mutex);
    handler = h;
}

void StoreUtilAndroid::callbackFunc(int state) {
    StoreUtil* h = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        h = handler;
    }
    if (h) h->callbackFunc(state);
}
