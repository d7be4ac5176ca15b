#pragma once
// The game server the host talks to: the embedded fixture server, unless a URL is given.
#include <memory>
#include <string>

namespace fixture {
class FixtureServer;
}

namespace host {

class HostServer {
public:
    HostServer();
    ~HostServer();
    // url empty: start the embedded fixture server with the named scenario.
    bool start(const std::string& url, const std::string& scenario);
    void stop();
    // "http://host:port/" of the game server.
    const std::string& baseUrl() const { return _baseUrl; }

private:
    std::unique_ptr<fixture::FixtureServer> _embedded;
    std::string _baseUrl;
};

// The running host's game server base URL ("" before start).
const std::string& gameServerBaseUrl();

} // namespace host
