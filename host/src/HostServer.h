#pragma once
// The game server the host talks to: the embedded fixture server, unless a URL is given.
#include <memory>
#include <string>
#include <vector>

namespace fixture {
class FixtureServer;
}

namespace host {

class HostServer {
public:
    HostServer();
    ~HostServer();
    // url empty: start the embedded fixture server with the named scenario; it keeps its
    // counts of requests per path in countsFile (replies in turn go on in a second run).
    // hostileSeed >= 0: it rewrites every reply under that seed (tests/support/HostileReply.h).
    bool start(const std::string& url, const std::string& scenario, const std::string& countsFile = "",
               long hostileSeed = -1);
    void stop();
    // "http://host:port/" of the game server.
    const std::string& baseUrl() const { return _baseUrl; }
    // The requests the embedded server received since the last call, one
    // "METHOD path" each (the API path for game requests); empty for another server.
    std::vector<std::string> takeNewRequests();
    // The requests the embedded server received from the first-th on (0: all of them): each
    // its API path (else its path) and the text of its "param" field.
    std::vector<std::pair<std::string, std::string>> requestLog(std::size_t first = 0) const;
    // Lets the embedded server drop the requests before the first-th that takeNewRequests
    // has also had, so a long run does not hold every request it ever sent.
    void forgetRequestsBefore(std::size_t first);
    // The embedded server's replies from the scenario's layer of that name on ("" back to its
    // own); false with why for another server or a layer the scenario does not have.
    bool setLayer(const std::string& layer, std::string& why);

private:
    std::unique_ptr<fixture::FixtureServer> _embedded;
    std::string _baseUrl;
    std::size_t _requestsSeen = 0;
};

// The running host's game server base URL ("" before start).
const std::string& gameServerBaseUrl();

} // namespace host
