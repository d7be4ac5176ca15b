#include "host/src/HostServer.h"

#include "engine/base/Log.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"

namespace host {

namespace {
std::string g_baseUrl;
}

HostServer::HostServer() = default;

HostServer::~HostServer() {
    stop();
}

bool HostServer::start(const std::string& url, const std::string& scenario) {
    if (!url.empty()) {
        _baseUrl = url.back() == '/' ? url : url + "/";
        g_baseUrl = _baseUrl;
        engine::log(engine::LogLevel::Info, "host: game server %s", _baseUrl.c_str());
        return true;
    }
    fixture::FixtureServerOptions options;
    options.scenarioDir = fixture::Scenario::path(scenario);
    _embedded = std::make_unique<fixture::FixtureServer>(options);
    if (!_embedded->start()) {
        engine::log(engine::LogLevel::Error, "host: the embedded game server did not start");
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

const std::string& gameServerBaseUrl() {
    return g_baseUrl;
}

} // namespace host
