/*
 * Gives the host a game server address, either a URL passed in or that of a fixture server it
 * starts in this process. start picks between the two, and _embedded stays null for an outside
 * URL, which is how the other methods know to return empty, do nothing or refuse. The address is
 * also copied to a file-level string, so code without the HostServer object can read it.
 */
#include "host/src/HostServer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"

namespace host {

namespace {
std::string g_baseUrl;
}

// Defined here because unique_ptr needs the complete FixtureServer type, which the header only
// forward declares.
HostServer::HostServer() = default;

HostServer::~HostServer() {
    stop();
}

bool HostServer::start(const std::string& url, const std::string& scenario, const std::string& countsFile,
                       long hostileSeed) {
    if (!url.empty()) {
        _baseUrl = url.back() == '/' ? url : url + "/";
        g_baseUrl = _baseUrl;
        engine::log(engine::LogLevel::Info, "host: game server %s", _baseUrl.c_str());
        return true;
    }
    fixture::FixtureServerOptions options;
    options.scenarioDir = fixture::Scenario::path(scenario);
    options.countsFile = countsFile;
    if (hostileSeed >= 0) options.hostileSeed = static_cast<std::uint32_t>(hostileSeed);
    _embedded = std::make_unique<fixture::FixtureServer>(options);
    if (!_embedded->start()) {
        engine::log(engine::LogLevel::Error, "host: the embedded game server did not start");
        // Dropped so that a non-null _embedded means a server that started; both base URLs keep
        // their earlier values.
        _embedded.reset();
        return false;
    }
    _baseUrl = _embedded->baseUrl();
    g_baseUrl = _baseUrl;
    engine::log(engine::LogLevel::Info, "host: embedded game server %s (scenario %s)", _baseUrl.c_str(),
                scenario.c_str());
    return true;
}

void HostServer::stop() {
    if (_embedded) _embedded->stop();
    _embedded.reset();
}

std::vector<std::string> HostServer::takeNewRequests() {
    std::vector<std::string> lines;
    if (!_embedded) return lines;
    // Only what came since the last call: a frame's cost stays the same however long the
    // process has run.
    const auto requests = _embedded->requestsFrom(_requestsSeen);
    for (const auto& r : requests)
        lines.push_back(r.method + " " + (r.apiPath.empty() ? r.path : r.apiPath));
    // A running total, not an index into this batch: 5 seen and 3 new make 8, where the next call
    // begins.
    _requestsSeen += requests.size();
    return lines;
}

// Leaves _requestsSeen alone, so reading the log takes nothing from takeNewRequests.
std::vector<std::pair<std::string, std::string>> HostServer::requestLog(std::size_t first) const {
    std::vector<std::pair<std::string, std::string>> log;
    if (!_embedded) return log;
    for (const auto& r : _embedded->requestsFrom(first))
        log.emplace_back(r.apiPath.empty() ? r.path : r.apiPath, r.paramText);
    return log;
}

void HostServer::forgetRequestsBefore(std::size_t first) {
    // Capped at what takeNewRequests has returned: with 8 seen, a first of 10 becomes 8, and
    // unread requests stay.
    if (_embedded) _embedded->forgetRequestsBefore(std::min(first, _requestsSeen));
}

bool HostServer::setLayer(const std::string& layer, std::string& why) {
    if (!_embedded) {
        why = "the game server is not the embedded one";
        return false;
    }
    if (!_embedded->setLayer(layer)) {
        why = "the scenario has no layer \"" + layer + "\" (a folder layers/" + layer + "/ of it)";
        return false;
    }
    return true;
}

const std::string& gameServerBaseUrl() {
    return g_baseUrl;
}

} // namespace host
