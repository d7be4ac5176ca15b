/*
 * Hands the store handler to the relay, which keeps the bare pointer without owning it.
 */
#include "Classes/zelklib/platform/StoreUtil.h"

#include <cstdio>

#include "Classes/zelklib/platform/StoreUtilAndroid.h"

void StoreUtil::setCallback(StoreUtil* handler) {
    StoreUtilAndroid::getInstance()->setCallback(handler);
}

void StoreUtil::nslog(const std::string& text) {
    std::printf("%s", text.c_str());
}
