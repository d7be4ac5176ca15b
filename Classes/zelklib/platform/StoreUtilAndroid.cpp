#include "Classes/zelklib/platform/StoreUtilAndroid.h"

#include <utility>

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
    // The pointer goes before the relay does: a store result from the Java thread (or the
    // handler's own call below) must never reach a relay being freed.
    StoreUtilAndroid* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_instanceMutex);
        instance = std::exchange(myInstance, nullptr);
    }
    delete instance;
}

StoreUtilAndroid::~StoreUtilAndroid() {
    StoreUtil* h = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        h = handler;
    }
    // No lock is held across the call. Ended by destroyInstance, the relay is no longer the
    // instance here, so a handler that asks for the relay gets a fresh one.
    if (h) h->callbackFunc(0);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = nullptr;
    }
    // A relay ended another way (deleted as the instance) takes the instance pointer with it
    // once its handler has heard state 0: left on the freed relay, the next store result from
    // the Java thread would call into freed memory.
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
