#pragma once
// Keeping the screen on and the permitted and requested orientation.
class Screen {
public:
    enum Orientation {
        ORIENTATION_PORTRAIT = 1,
        ORIENTATION_PORTRAIT_UPSIDE_DOWN = 2,
        ORIENTATION_LANDSCAPE_LEFT = 3,
        ORIENTATION_LANDSCAPE_RIGHT = 4,
    };
    enum OrientationMask {
        MASK_PORTRAIT = 1 << 1,
        MASK_PORTRAIT_UPSIDE_DOWN = 1 << 2,
        MASK_LANDSCAPE_LEFT = 1 << 3,
        MASK_LANDSCAPE_RIGHT = 1 << 4,
    };

    static void keepScreen(bool flag);
    static bool isKeepScreen();
    static void setPermitOrientationMask(int mask);
    static bool isPermittedOrientation(int orientation);
    static void setOrientation(int orientation);

    // Tests: back to the start values.
    static void resetForTests();

private:
    static bool s_keepScreen;
    static int s_permitMask;
};
