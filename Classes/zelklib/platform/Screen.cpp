/*
 * Keeps the screen-on flag and the permitted orientation mask in process-wide statics and passes
 * changes to the Java Screen class. The getters answer from these statics and never ask Java.
 */
#include "Classes/zelklib/platform/Screen.h"

#include "engine/platform/jni/JniHelper.h"

using engine::JniHelper;

bool Screen::s_keepScreen = false;
int Screen::s_permitMask = MASK_PORTRAIT;

namespace {
void requestOrientation(int request) {
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "setRequestedOrientation", "(I)V", request);
}
} // namespace

void Screen::keepScreen(bool flag) {
    s_keepScreen = flag;
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "keepScreen", "(Z)V", flag);
}

bool Screen::isKeepScreen() {
    return s_keepScreen;
}

void Screen::setPermitOrientationMask(int mask) {
    s_permitMask = mask;
    // 0x6 covers the bits of orientations 1 and 2, 0x18 those of 3 and 4. Mask 0x0A has one of
    // each and requests 0, 0x18 requests 2, 0x4 requests 1; a mask with none of the four bits also
    // requests 0.
    bool portrait = (mask & 0x6) != 0;
    bool landscape = (mask & 0x18) != 0;
    requestOrientation(portrait && landscape ? 0 : landscape ? 2 : portrait ? 1 : 0);
}

bool Screen::isPermittedOrientation(int orientation) {
    // Bits 0-31 only: a shift by a negative count or by 32 or more is undefined.
    return orientation >= 0 && orientation < 32 &&
           (static_cast<unsigned>(s_permitMask) & (1u << orientation)) != 0;
}

void Screen::setOrientation(int orientation) {
    requestOrientation(orientation == 1 || orientation == 2 ? 1 : 2);
}

void Screen::resetForTests() {
    s_keepScreen = false;
    s_permitMask = MASK_PORTRAIT;
}
