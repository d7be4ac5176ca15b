#pragma once
// Plays timelines of one part one after another, then runs a completion. Owners
// create it with new and keep it until the run has ended: the part's end callback
// refers to it.
#include <deque>
#include <functional>
#include <string>

class PartsBase;

class AnimationChainer {
public:
    explicit AnimationChainer(PartsBase* part);
    ~AnimationChainer();
    AnimationChainer(const AnimationChainer&) = delete;
    AnimationChainer& operator=(const AnimationChainer&) = delete;

    void add(const std::string& timelineName);
    void clear();
    // Replaces the completion; starts the run unless one is going (names added
    // meanwhile join it).
    void execute(const std::function<void()>& completion);
    void runAnimationRecursively();
    bool isRunning() const { return running; }

private:
    bool running = false;
    PartsBase* part = nullptr; // retained
    std::deque<std::string> queue;
    std::function<void()> completion;
};
