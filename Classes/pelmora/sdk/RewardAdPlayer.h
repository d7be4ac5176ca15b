#pragma once
// The rewarded advert of the advert missions, on the Java side: one down-call plays it and
// one native entry reports its end, on the main thread, to the one who asked.
#include <functional>

extern const char* const REWARD_AD_PLAYER_CLASS_NAME;

class RewardAdPlayer {
public:
    RewardAdPlayer() = delete;

    // True when the advert was watched to the end.
    using Callback = std::function<void(bool watched)>;
    // A new advert replaces a waiting callback.
    static void show(Callback done);
    // The end, on the main thread: reported once; an end nobody waits for does nothing.
    static void finished(bool watched);
};
