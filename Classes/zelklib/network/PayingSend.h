#pragma once
// Which requests spend what the player paid for, and which of those are on their way. The
// request base asks it on every send: a paying request is refused a second send while its
// first one has not come back, so two taps or a re-send racing the reply never charge twice.
// A request is paying when the game's paying list names its path, or when it says so itself
// (setPaying; the subsystems still to come mark theirs in their constructors). Main thread only.
#include <functional>
#include <string>

class ConfigBase;

class PayingSend {
public:
    // The game's list of paying paths, set at start-up; none while unset.
    static void setPayingPathTest(std::function<bool(const std::string& apiPath)> test);
    static bool isPayingPath(const std::string& apiPath);

    // The request says it pays whatever its path (or no longer does).
    static void setPaying(const ConfigBase* request, bool paying);
    // Marked paying, or its path on the list.
    static bool isPaying(const ConfigBase* request);

    // A paying send of this request has left and its reply has not been handled yet.
    static bool isInFlight(const ConfigBase* request);

    // Kept by the request base.
    static void sent(const ConfigBase* request);
    static void replied(const ConfigBase* request);
    static void forget(const ConfigBase* request);
};
