#pragma once
// What the engine knows of the device it runs on. The host sets what the device reports;
// until then the values of a medium-density screen hold.

namespace engine {

class Device {
public:
    static constexpr int kDefaultDPI = 160;
    // Dots per inch of the screen.
    static int getDPI();
    // A value of 0 or less puts the default back.
    static void setDPI(int dpi);
};

} // namespace engine
