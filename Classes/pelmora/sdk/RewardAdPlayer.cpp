/*
 * Holds the caller's callback in one static slot while the Java side plays the advert, then calls
 * it from finished. The native entry passes the result through the scheduler, so the callback runs
 * on the main thread.
 */
#include "Classes/pelmora/sdk/RewardAdPlayer.h"

#include "engine/base/Scheduler.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"

const char* const REWARD_AD_PLAYER_CLASS_NAME = "com/kolvex/pelmora/android/RewardAdPlayer";

namespace {
RewardAdPlayer::Callback& waiting() {
    static RewardAdPlayer::Callback done;
    return done;
}
} // namespace

void RewardAdPlayer::show(Callback done) {
    waiting() = std::move(done);
    engine::JniHelper::callStaticVoidMethod(REWARD_AD_PLAYER_CLASS_NAME, "show", "()V");
}

void RewardAdPlayer::finished(bool watched) {
    // The slot is emptied before the call, so a callback that starts another advert keeps the new
    // callback it has just stored.
    Callback done = std::move(waiting());
    waiting() = nullptr;
    if (done) done(watched);
}

extern "C" void Java_com_kolvex_pelmora_android_RewardAdPlayer_nativeFinished(JNIEnv*, jclass,
                                                                              jboolean watched) {
    // No game object is touched on the Java thread.
    const bool ended = watched != JNI_FALSE;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [ended] { RewardAdPlayer::finished(ended); });
}
