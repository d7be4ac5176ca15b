/*
 * Keeps a path test and two sets of request pointers: those marked as paying and those sent but
 * not yet answered. A request enters the second set through sent and leaves it through replied or
 * forget.
 */
#include "Classes/zelklib/network/PayingSend.h"

#include <unordered_set>

#include "Classes/zelklib/network/ConfigBase.h"

namespace {
// Never destroyed: a request object let go during the process's exit still finds them.
std::function<bool(const std::string&)>& pathTest() {
    static auto* test = new std::function<bool(const std::string&)>();
    return *test;
}
std::unordered_set<const ConfigBase*>& marked() {
    static auto* requests = new std::unordered_set<const ConfigBase*>();
    return *requests;
}
std::unordered_set<const ConfigBase*>& onTheirWay() {
    static auto* requests = new std::unordered_set<const ConfigBase*>();
    return *requests;
}
} // namespace

void PayingSend::setPayingPathTest(std::function<bool(const std::string&)> test) {
    pathTest() = std::move(test);
}

bool PayingSend::isPayingPath(const std::string& apiPath) {
    // An unset test counts as false, so no path is paying until one is set.
    return !apiPath.empty() && pathTest() && pathTest()(apiPath);
}

void PayingSend::setPaying(const ConfigBase* request, bool paying) {
    if (!request) return;
    if (paying)
        marked().insert(request);
    else
        marked().erase(request);
}

bool PayingSend::isPaying(const ConfigBase* request) {
    // Reads the request's path when it is not marked, so the object must still be alive.
    return request && (marked().count(request) || isPayingPath(request->getApiPath()));
}

bool PayingSend::isInFlight(const ConfigBase* request) {
    return request && onTheirWay().count(request);
}

void PayingSend::sent(const ConfigBase* request) {
    if (request) onTheirWay().insert(request);
}

void PayingSend::replied(const ConfigBase* request) {
    // Erasing an absent pointer does nothing, so this may be called for a request that was never
    // entered.
    onTheirWay().erase(request);
}

// Without this, a new request created at the same address would inherit the old one's marks.
void PayingSend::forget(const ConfigBase* request) {
    onTheirWay().erase(request);
    marked().erase(request);
}
