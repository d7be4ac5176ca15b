#pragma once
// A fixture-server answer the test holds back until it releases it, so that a quick answer
// cannot race what the test looks at while the request is on its way.
#include <chrono>
#include <memory>
#include <string>

#include "tests/support/FixtureServer.h"

namespace fixture {

class HeldReply {
public:
    // Answers `body` (JSON) once released; after `limit` it answers all the same, so a test
    // that never releases fails instead of hanging the server's thread.
    explicit HeldReply(std::string body, std::chrono::milliseconds limit = std::chrono::seconds(5));
    ~HeldReply(); // releases
    HeldReply(const HeldReply&) = delete;
    HeldReply& operator=(const HeldReply&) = delete;

    // For FixtureServer::setHandler; it may outlive this object.
    FixtureServer::Handler handler() const;
    void release();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace fixture
