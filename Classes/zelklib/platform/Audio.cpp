/*
 * Asks the Java platform class over JNI whether another app is playing sound.
 */
#include "Classes/zelklib/platform/Audio.h"

#include "engine/platform/jni/JniHelper.h"

bool Audio::isOtherAudioPlaying() {
    return engine::JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.Audio", "isOtherAudioPlaying",
                                                      "()Z");
}
