// The fixture game server as a program:
//   fixture_server --scenario DIR [--port N] [--https] [--app NAME]
// Prints the URL it serves (and the test CA in HTTPS mode), then runs until SIGINT or SIGTERM.
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"

#include "engine/platform/SanitizerDefaults.h"
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s --scenario DIR [--port N] [--https] [--app NAME]\n"
                 "  DIR: a scenario folder, or a name under tests/fixtures/server/\n",
                 self);
    return 2;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    fixture::FixtureServerOptions options;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--scenario" && hasValue) {
            scenario = argv[++i];
        } else if (arg == "--port" && hasValue) {
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return usage(argv[0]);
            options.port = static_cast<int>(port);
        } else if (arg == "--https") {
            options.https = true;
        } else if (arg == "--app" && hasValue) {
            options.appName = argv[++i];
        } else {
            return usage(argv[0]);
        }
    }
    if (scenario.empty()) return usage(argv[0]);
    // A bare name is one of the tree's scenarios.
    if (scenario.find('/') == std::string::npos) scenario = fixture::Scenario::path(scenario);
    options.scenarioDir = scenario;

    // Signals are taken by sigwait below, so every thread must have them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    fixture::FixtureServer server(options);
    if (!server.start()) {
        std::fprintf(stderr, "fixture_server: cannot start on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("%s\n", server.baseUrl().c_str());
    if (options.https) std::printf("ca: %s\n", server.caPath().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
