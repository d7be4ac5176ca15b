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
        myInstance = nullptr;
    }
    delete instance;
}

StoreUtilAndroid::~StoreUtilAndroid() {
    StoreUtil* h = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        h = handler;
        handler = nullptr;
    }
    if (h) h->callbackFunc(0);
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
