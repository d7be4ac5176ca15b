#pragma once
// A "tutorial/exec/finish" answer as the game server gives it: success, with the progress row
// of the tutorial the request names, now finished. The client stores only the row it is told
// of, so a bare success would leave the section unfinished on the device.
#include <optional>
#include <string>

#include "tests/support/FixtureServer.h"

namespace fixture {

inline FixtureServer::Handler tutorialFinishNamingItsRow() {
    return [](const RecordedRequest& r) -> std::optional<Reply> {
        const std::string id = r.paramValue("tutorialId").value_or("0");
        return Reply::json(R"({"status":0,"result":{"tTutorialDto":{"tutorialId":")" + id +
                           R"(","tutorialStatus":"1"}}})");
    };
}

} // namespace fixture
