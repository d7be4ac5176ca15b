/*
 * Creates the shared flag holder on first use; after destroyInstance, getInstance builds a fresh
 * one.
 */
#include "Classes/DefineFunc.h"

namespace {
DefineFunc* s_instance = nullptr;
}

DefineFunc* DefineFunc::getInstance() {
    if (!s_instance) s_instance = new DefineFunc();
    return s_instance;
}

void DefineFunc::destroyInstance() {
    if (!s_instance) return;
    s_instance->release();
    s_instance = nullptr;
}
