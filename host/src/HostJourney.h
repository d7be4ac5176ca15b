#pragma once
// A scripted walk through the app: waits for screens and nodes, taps nodes by name
// and runs frames. One step a line (see docs/formats/journey.md).
#include <string>
#include <vector>

namespace host {

class HostJourney {
public:
    struct Step {
        int line = 0;
        std::string verb;
        std::string argument;
        long limit = 0; // frames a wait may take
        std::string text;
    };
    static constexpr long kDefaultWaitFrames = 900;

    // False (with the reason in error) when the file cannot be read or a line is not a step.
    bool load(const std::string& path, std::string& error);
    bool empty() const { return _steps.empty(); }
    bool finished() const { return _next >= _steps.size(); }
    // Runs before every frame: starts the next step when the current one is met.
    // False when a wait ran out of frames (failure() names the step).
    bool beforeFrame(long frame);
    const std::string& failure() const { return _failure; }

private:
    bool stepMet(const Step& step);
    std::vector<Step> _steps;
    std::size_t _next = 0;
    long _stepFrames = 0;
    std::string _failure;
    std::vector<int> _seenTypes; // scene types reached, oldest first
};

} // namespace host
