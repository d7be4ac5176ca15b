#pragma once
// The reader's numbered node animations: icon pops, shakes, drifts, dips, hits, fades,
// blinking and the enter and exit slides of a character.
namespace engine {
class Node;
}

class ScenarioAnimation {
public:
    enum AnimSelect : int {
        ICON_POP = 1,
        DOUBLE_BLINK_1 = 2,
        DOUBLE_BLINK_2 = 3,
        DOUBLE_BLINK_3 = 4,
        SHAKE_SMALL = 9,
        SHAKE_LARGE = 10,
        DRIFT_OUT_RIGHT = 11,
        DRIFT_OUT_LEFT = 12,
        DIP = 14,
        SWAY = 15,
        PULSE = 16,
        RISE = 17,
        HIT = 18,
        FADE_OUT_AND_BACK = 19,
        SLOW_FADE_IN = 20,
        BLINK_FOREVER = 21,
        ENTER_RIGHT_FAST = 22,
        ENTER_RIGHT_SLOW = 23,
        EXIT_RIGHT_FAST = 24,
        EXIT_RIGHT_SLOW = 25,
        ENTER_LEFT_FAST = 26,
        ENTER_LEFT_SLOW = 27,
        EXIT_LEFT_FAST = 28,
        EXIT_LEFT_SLOW = 29,
    };

    ScenarioAnimation() = delete;
    // Values without an animation, and a null node, run nothing.
    static void animationSelect(engine::Node* node, AnimSelect select, float delay);
};
