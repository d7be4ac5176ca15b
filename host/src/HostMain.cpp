#include "host/src/HostMain.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Classes/PelmoraApplication.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "host/java/DesktopJavaSide.h"
#include "host/java/HostSettings.h"
#include "host/src/HostServer.h"

namespace host {

namespace {

// A day and more at 60 frames a second; larger counts are typing errors.
constexpr long kMaxFrames = 100'000'000;

struct Options {
    long frames = -1; // -1: run until stopped
    bool realtime = true;
    bool dump = false;
    bool dumpJson = false;
    std::string dataDir = "pelmora-data";
    std::string settingsFile = "resources/host-settings.json";
    std::string serverUrl; // empty: the embedded fixture game server
    std::string scenario = "startup";
    std::string resources = "resources"; // the app's bundled files, as in the package
};

void usage() {
    std::printf("usage: pelmora [--frames N] [--fast] [--dump] [--dump-json] [--data-dir DIR]\n"
                "  --frames N     run N frames, then exit (default: run until interrupted)\n"
                "  --fast         run frames as fast as possible instead of in real time\n"
                "  --dump         print the scene dump at the end\n"
                "  --dump-json    print the scene dump as JSON at the end\n"
                "  --data-dir DIR the app's writable data folder (default ./pelmora-data)\n"
                "  --settings F   the host settings file (default resources/host-settings.json)\n"
                "  --server URL   the game server (default: the embedded fixture server)\n"
                "  --scenario N   the embedded server's scenario (default startup)\n"
                "  --resources D  the app's bundled files (default ./resources)\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pelmora: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return false;
            // Digits only: strtol would take "" as 0, and saturate what does not fit.
            char* end = nullptr;
            errno = 0;
            const long frames = std::strtol(v, &end, 10);
            if (!*v || std::strspn(v, "0123456789") != std::strlen(v) || errno == ERANGE || !end || *end ||
                frames > kMaxFrames) {
                std::fprintf(stderr, "pelmora: --frames takes a whole number from 0 to %ld, not \"%s\"\n",
                             kMaxFrames, v);
                return false;
            }
            o.frames = frames;
        } else if (a == "--fast") {
            o.realtime = false;
        } else if (a == "--dump") {
            o.dump = true;
        } else if (a == "--dump-json") {
            o.dumpJson = true;
        } else if (a == "--data-dir") {
            const char* v = next("--data-dir");
            if (!v) return false;
            if (!*v) {
                // An empty folder would be the current one.
                std::fprintf(stderr, "pelmora: --data-dir needs a folder name\n");
                return false;
            }
            o.dataDir = v;
        } else if (a == "--settings") {
            const char* v = next("--settings");
            if (!v) return false;
            o.settingsFile = v;
        } else if (a == "--server") {
            const char* v = next("--server");
            if (!v) return false;
            o.serverUrl = v;
        } else if (a == "--scenario") {
            const char* v = next("--scenario");
            if (!v) return false;
            o.scenario = v;
        } else if (a == "--resources") {
            const char* v = next("--resources");
            if (!v) return false;
            o.resources = v;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "pelmora: unknown option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

} // namespace

int hostMain(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;

    HostSettings settings;
    HostSettings::load(o.settingsFile, settings);
    // The writable folder is absolute, as on a device: a relative one would be looked
    // up along the search paths like a bundled file.
    std::error_code ec;
    const std::filesystem::path dataDir = std::filesystem::absolute(o.dataDir, ec);
    if (!ec) o.dataDir = dataDir.string();
    settings.dataDir = o.dataDir;
    engine::FileUtils::getInstance()->createDirectory(o.dataDir);
    engine::FileUtils::getInstance()->setWritablePath(o.dataDir);
    const std::filesystem::path resources = std::filesystem::absolute(o.resources, ec);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ec ? o.resources : resources.string());
    registerDesktopJavaSide(settings);

    HostServer server;
    if (!server.start(o.serverUrl, o.scenario)) return 1;
    // The app's environment file names its servers by this base address.
    ConfigEnvironment::setLocalServerBaseUrl(server.baseUrl());
    // The network configuration comes from the same server in the demo.
    std::string configHost = server.baseUrl();
    while (!configHost.empty() && configHost.back() == '/')
        configHost.pop_back();
    ConfigAllFileData::setNetworkConfigHost(configHost);

    // The device's surface exists before the app launches, as on a phone.
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("Pelmora");
    view->setFrameSize(1080, 1920);
    director->setOpenGLView(view);

    auto app = std::make_unique<PelmoraApplication>();
    engine::app::launch();

    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        director->mainLoop();
        if (o.realtime) {
            next += std::chrono::duration_cast<clock::duration>(
                std::chrono::duration<double>(director->getAnimationInterval()));
            std::this_thread::sleep_until(next);
        }
    }
    if (o.dump) {
        if (director->getRunningScene())
            std::fputs(engine::dumpRunningScene().c_str(), stdout);
        else
            std::printf("no running scene: the first screen (scene type %d) is not built\n",
                        PelmoraApplication::kFirstSceneType);
    }
    if (o.dumpJson) {
        std::fputs(engine::dumpSceneJson(director->getRunningScene()).c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    // The delegate goes first: it shuts the sound front down while the engine still runs.
    app.reset();
    engine::shutdownEngine();
    unregisterDesktopJavaSide();
    server.stop();
    return 0;
}

} // namespace host
