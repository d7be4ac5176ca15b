#include "host/src/HostMain.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Classes/PelmoraApplication.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/data/PlayerTableReaders.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/TextMetrics.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/BackgroundWork.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/FilePreloader.h"
#include "host/java/DesktopJavaSide.h"
#include "host/java/HostSettings.h"
#include "host/src/HostServer.h"
#include "host/src/HostSnapshot.h"
#include "host/src/JournalDamage.h"
#include "host/src/Journey.h"
#include "middleware/CriFsWebInstaller.h"
#include "middleware/inspect/Clock.h"
#include "middleware/platform/AssetFolder.h"
#include "tests/support/Scenario.h"

namespace host {

namespace {

// The font the app's labels name. It is the product's own and not ours to ship: when the
// resources lack it, its labels measure with the engine's default font and draw with the
// fallback font that covers Chinese and Latin text (docs/formats/text-metrics.md).
constexpr const char* kAppFonts[] = {"fonts/ModeMinAStd-B.ttf"};

void substituteUnbundledFonts(const std::filesystem::path& resources) {
    for (const char* font : kAppFonts) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(resources / font, ec))
            engine::TextMetrics::getInstance()->substituteFont(font, engine::kDefaultFontPath);
    }
}

// A day and more at 60 frames a second; larger counts are typing errors.
constexpr long kMaxFrames = 100'000'000;
// The longest frame a hostile run may take.
constexpr double kHostileFrameSeconds = 2.0;
// In the data folder: the embedded server's counts of requests per API path.
constexpr const char* kServerCountsFile = "fixture-server-counts.json";

struct Options {
    long frames = -1; // -1: run until stopped
    bool realtime = true;
    bool dump = false;
    bool dumpJson = false;
    bool sceneTypes = false;
    std::string dataDir = "pelmora-data";
    std::string settingsFile = "resources/host-settings.json";
    std::string serverUrl; // empty: the embedded fixture game server
    std::string scenario = "main-road";
    std::string resources = "resources"; // the app's bundled files, as in the package
    std::string journey;                 // steps to carry out (docs/formats/journey.md)
    std::string damageJournal;           // --damage-journal: the kind; empty for none
    std::string snapshotDir;             // empty: no pictures
    bool labelsOnly = false;             // --labels: the label lists without the pictures
    long seed = -1;                      // --fast: the random numbers' seed; -1: the fixed one
    long hostile = -1;                   // the embedded server's hostile seed; -1: none
    std::string damagedLayout;           // a layout made unreadable in a copy of the resources
    long damageSeed = -1;                // seed:N: the N-th (mod count) of the layouts the road reads
    bool damageByCut = false;            // cut to half its bytes instead of removed
    bool leaveCheck = false;             // once the journey ends or fails: can the player leave?
    bool listLayouts = false;            // a line for each layout the run reads, the first time
};

// The layouts the same road reads when nothing is damaged, sorted by name: the host walks it
// once more as it is, in a folder of its own beside the data, and lists them.
std::vector<std::string> layoutsOfTheRoad(int argc, char** argv, const Options& o) {
    namespace fs = std::filesystem;
    const fs::path listing = fs::path(o.dataDir) / "layout-listing";
    std::error_code ec;
    fs::remove_all(listing, ec);
    std::vector<std::string> args{"/proc/self/exe"};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--damage-layout" || a == "--data-dir" || a == "--snapshot" || a == "--labels") {
            ++i; // and its value
            continue;
        }
        if (a == "--leave-check" || a == "--list-layouts" || a == "--dump" || a == "--dump-json") continue;
        args.push_back(a);
    }
    args.insert(args.end(), {"--list-layouts", "--data-dir", listing.string()});
    std::vector<char*> cargs;
    for (std::string& a : args)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return {};
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv("/proc/self/exe", cargs.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    fs::remove_all(listing, ec);
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 7, "layout ") == 0) names.insert(line.substr(7));
    return {names.begin(), names.end()};
}

// Copies the resources into the data folder and removes or cuts the named layout there; the
// copy becomes the resources of the run.
bool damageLayout(Options& o) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path copy = fs::path(o.dataDir) / "damaged-resources";
    fs::remove_all(copy, ec);
    fs::copy(o.resources, copy, fs::copy_options::recursive, ec);
    const fs::path target = copy / o.damagedLayout;
    if (ec || !fs::is_regular_file(target)) {
        std::fprintf(stderr, "pelmora: --damage-layout: no %s in %s\n", o.damagedLayout.c_str(),
                     o.resources.c_str());
        return false;
    }
    if (o.damageByCut) {
        fs::resize_file(target, fs::file_size(target, ec) / 2, ec);
    } else {
        fs::remove(target, ec);
    }
    if (ec) {
        std::fprintf(stderr, "pelmora: --damage-layout: %s: %s\n", target.c_str(), ec.message().c_str());
        return false;
    }
    std::printf("damaged %s (%s)\n", o.damagedLayout.c_str(), o.damageByCut ? "cut" : "removed");
    o.resources = copy.string();
    return true;
}

void usage() {
    std::printf(
        "usage: pelmora [--frames N] [--fast] [--dump] [--dump-json] [--data-dir DIR]\n"
        "  --frames N     run N frames, then exit (default: run until interrupted)\n"
        "  --fast         run frames as fast as possible instead of in real time\n"
        "  --dump         print the scene dump at the end\n"
        "  --dump-json    print the scene dump as JSON at the end\n"
        "  --scene-types  print the scene types the app can open, once it has launched\n"
        "  --data-dir DIR the app's writable data folder (default ./pelmora-data)\n"
        "  --settings F   the host settings file (default resources/host-settings.json)\n"
        "  --server URL   the game server (default: the embedded fixture server)\n"
        "  --scenario N   the embedded server's scenario (default main-road)\n"
        "  --resources D  the app's bundled files (default ./resources)\n"
        "  --journey F    carry out the steps of F (docs/formats/journey.md), then exit;\n"
        "                 a wait not met in time exits with status 3\n"
        "  --damage-journal KIND  damage the paid-order journal's files before the run: folder,\n"
        "                 unreadable, empty, cut, flip, end or foreign\n"
        "  --snapshot DIR a PNG of each settled screen and of the last frame into DIR, each\n"
        "                 with the list of its shown labels beside it\n"
        "  --labels DIR   only the label lists of the settled screens into DIR\n"
        "  --seed N       the seed of the app's random numbers (with --fast: a fixed one by default)\n"
        "  --hostile N    the embedded server rewrites the numbers and grows the lists of every\n"
        "                 reply under seed N; a frame over 2 s is reported\n"
        "  --damage-layout PATH[:cut]  the layout PATH (under the resources, as\n"
        "                 ccbi/scene/main/WorldMap.ccbi) removed, or cut to half its bytes,\n"
        "                 in a copy of the resources in the data folder, as a damaged\n"
        "                 download leaves it; seed:N[:cut] damages the N-th (mod their\n"
        "                 count) of the layouts the road reads, by name, found by a first\n"
        "                 walk of the road as it is\n"
        "  --leave-check  once the journey is done or fails, the back key (three times),\n"
        "                 the global menu's home button, the buttons of a question the\n"
        "                 back key asks and then taps in the middle are\n"
        "                 tried on the screen it ends on: prints leave: ok FROM TO, or\n"
        "                 leave: stranded FROM and exits 4\n"
        "  --list-layouts prints layout NAME for each layout the run reads, the first time\n");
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
        } else if (a == "--scene-types") {
            o.sceneTypes = true;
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
        } else if (a == "--journey") {
            const char* v = next("--journey");
            if (!v) return false;
            o.journey = v;
        } else if (a == "--damage-journal") {
            const char* v = next("--damage-journal");
            if (!v) return false;
            if (!isJournalDamageKind(v)) {
                std::fprintf(stderr, "pelmora: --damage-journal: no damage of the kind \"%s\"\n", v);
                return false;
            }
            o.damageJournal = v;
        } else if (a == "--snapshot") {
            const char* v = next("--snapshot");
            if (!v) return false;
            o.snapshotDir = v;
            o.labelsOnly = false;
        } else if (a == "--labels") {
            const char* v = next("--labels");
            if (!v) return false;
            o.snapshotDir = v;
            o.labelsOnly = true;
        } else if (a == "--seed") {
            const char* v = next("--seed");
            if (!v) return false;
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(v, &end, 10);
            if (!*v || std::strspn(v, "0123456789") != std::strlen(v) || errno == ERANGE ||
                seed > 0xffffffffULL) {
                std::fprintf(stderr,
                             "pelmora: --seed takes a whole number from 0 to 4294967295, not \"%s\"\n", v);
                return false;
            }
            o.seed = static_cast<long>(seed);
        } else if (a == "--hostile") {
            const char* v = next("--hostile");
            if (!v) return false;
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(v, &end, 10);
            if (errno != 0 || end == v || *end != '\0' || n < 0 || n > 0xffffffffL) {
                std::fprintf(stderr, "pelmora: --hostile takes a seed from 0 to 4294967295\n");
                return false;
            }
            o.hostile = n;
        } else if (a == "--leave-check") {
            o.leaveCheck = true;
        } else if (a == "--list-layouts") {
            o.listLayouts = true;
        } else if (a == "--damage-layout") {
            const char* v = next("--damage-layout");
            if (!v) return false;
            std::string path = v;
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ":cut") == 0) {
                path.resize(path.size() - 4);
                o.damageByCut = true;
            }
            if (path.compare(0, 5, "seed:") == 0) {
                const std::string digits = path.substr(5);
                char* end = nullptr;
                errno = 0;
                const long n = std::strtol(digits.c_str(), &end, 10);
                if (digits.empty() || errno != 0 || *end != '\0' || n < 0 || n > 0xffffffffL) {
                    std::fprintf(stderr,
                                 "pelmora: --damage-layout seed:N takes a seed from 0 to 4294967295\n");
                    return false;
                }
                o.damageSeed = n;
                continue;
            }
            // The path names a file of the resources, never one beside them.
            const std::filesystem::path p(path);
            bool inside = !path.empty() && p.is_relative();
            for (const auto& part : p)
                inside = inside && part != "..";
            if (!inside) {
                std::fprintf(stderr, "pelmora: --damage-layout takes a path inside the resources\n");
                return false;
            }
            o.damagedLayout = path;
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

PelmoraSceneManager* sceneManager() {
    return dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
}

// The scene type the app has reached, -1 before the first. A screen whose layer could
// not be built leaves the one on display (and its type) as it was.
int currentScreenType() {
    PelmoraSceneManager* manager = sceneManager();
    const int type = manager ? manager->getCurrentPelmoraSceneType() : 0;
    return type > 0 ? type : -1;
}

// The reached screen is up and no change is under way: a finger would land on it.
bool screenSettled() {
    PelmoraSceneManager* manager = sceneManager();
    if (!manager || manager->getChangeState() != PelmoraSceneManager::CHANGE_IDLE) return false;
    return engine::Director::getInstance()->getRunningScene() || manager->isCurrentSceneUnbuilt();
}

// A stepped run lets no frame pass while a reply, a download, an image or a Java-side task is on
// its way and has not been handed to the main thread yet: their cost in frames is then the
// same on every machine.
void waitForNetwork() {
    // The Java side's answers (the publisher login among them) reach the main thread from its
    // own thread; they count like replies, as do the writer thread's files.
    engine::background::finishLocalWork();
    using clock = std::chrono::steady_clock;
    const auto giveUp = clock::now() + std::chrono::seconds(60);
    // Files read ahead on the preloader's thread count too: a frame hands over what is read.
    FilePreloader* files = FilePreloader::getInstance();
    while (files->unreadCount() > 0 || engine::background::awaitingOtherThreads(static_cast<std::size_t>(
                                           std::max(middleware::webInstallerRunningTransfers(), 0)))) {
        if (clock::now() > giveUp) {
            engine::log(engine::LogLevel::Warn, "host: the network is still busy after 60 s; frames go on");
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// The time the calling thread has run, in seconds.
double mainThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

namespace {

// Each scene type the factory can open now the app has registered its screens: a screen's
// builder, or a layout that names its own class. A type whose row names its top layer's class
// and that has no builder opens nothing: it is printed as unbuilt.
void printSceneTypes() {
    for (int type = 0; type < PelmoraSceneFactory::kRowCount; ++type) {
        const PelmoraSceneFactory::Row& row = *PelmoraSceneFactory::row(type);
        if (row.creation == PelmoraSceneFactory::Creation::NONE) continue;
        const bool byLayout =
            row.creation == PelmoraSceneFactory::Creation::LAYOUT && row.topLayerClass[0] == '\0';
        if (byLayout || PelmoraSceneFactory::hasScreen(type))
            std::printf("scene-type %d %s\n", type, row.name);
        else if (row.topLayerClass[0] != '\0')
            std::printf("scene-type-unbuilt %d %s\n", type, row.name);
    }
}

engine::Node* findVisibleNamed(engine::Node* node, const std::string& name) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* hit = findVisibleNamed(child, name)) return hit;
    return nullptr;
}

const TutorialMessageParts* findVisibleGuide(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* guide = dynamic_cast<const TutorialMessageParts*>(node)) return guide;
    for (engine::Node* child : node->getChildren())
        if (const TutorialMessageParts* hit = findVisibleGuide(child)) return hit;
    return nullptr;
}

PelmoraPopupBase* findOpenPopup(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(node); popup && popup->isOpen()) return popup;
    for (engine::Node* child : node->getChildren())
        if (PelmoraPopupBase* hit = findOpenPopup(child)) return hit;
    return nullptr;
}

engine::Node* findFirstButton(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (dynamic_cast<engine::ControlButton*>(node)) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* hit = findFirstButton(child)) return hit;
    return nullptr;
}

// The player on the screen the run ends on: the back key up to three times, then the global
// menu's home button. Home itself counts as a screen the player can leave (its footer).
constexpr int kLeaveTaps = 150;

int checkLeave(long& frame, bool realtime) {
    auto pump = [&](int n) {
        for (int i = 0; i < n; ++i, ++frame) {
            if (!realtime) waitForNetwork();
            engine::Director::getInstance()->mainLoop();
        }
    };
    pump(30);
    engine::Director* director = engine::Director::getInstance();
    const int from = currentScreenType();
    const engine::Scene* shown = director->getRunningScene();
    const int unbuiltBefore = PelmoraSceneManager::getUnbuiltSceneCount();
    // Another screen, or the same one built afresh.
    auto left = [&] {
        const int now = currentScreenType();
        return (now >= 0 && now != from) || director->getRunningScene() != shown;
    };
    auto tapNode = [&](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(at.x, at.y);
    };
    if (from == SCENE_TOP_PAGE) {
        std::printf("leave: ok %d %d (home)\n", from, from);
        return 0;
    }
    // The error popup's button first, as the player reads it.
    for (const char* name : {"PopupSceneNotOpened", "PopupTutorialButtonMissing"}) {
        engine::Node* popup = findVisibleNamed(director->getRunningScene(), name);
        engine::Node* button = popup ? findFirstButton(popup) : nullptr;
        if (!button) continue;
        tapNode(button);
        pump(150);
        if (!left() && PelmoraSceneManager::getUnbuiltSceneCount() != unbuiltBefore) {
            std::printf("leave: retried %d (the popup's button tries again)\n", from);
            return 0;
        }
    }
    for (int attempt = 0; attempt < 3 && !left(); ++attempt) {
        engine::input::keyBack();
        pump(150);
    }
    // The back key's last try may have left an error popup over the menu (its way led to a
    // screen that cannot be built): the player closes it first.
    for (const char* name : {"PopupSceneNotOpened", "PopupTutorialButtonMissing"}) {
        if (left()) break;
        engine::Node* popup = findVisibleNamed(director->getRunningScene(), name);
        if (engine::Node* button = popup ? findFirstButton(popup) : nullptr) {
            tapNode(button);
            pump(60);
        }
    }
    if (!left()) {
        if (engine::Node* home = findVisibleNamed(director->getRunningScene(), "btn_top")) {
            tapNode(home);
            pump(300);
        }
    }
    if (left()) {
        std::printf("leave: ok %d %d\n", from, currentScreenType());
        return 0;
    }
    // A screen that goes on by taps (a story, an animation waiting for a touch, a first-run
    // guide): the player reads on as shown, an error popup's button first, then where the
    // guide lets a touch through, else in the middle.
    const engine::Size win = director->getWinSize();
    for (int tap = 0; tap < kLeaveTaps && !left(); ++tap) {
        engine::Node* button = nullptr;
        for (const char* name : {"PopupSceneNotOpened", "PopupTutorialButtonMissing"})
            if (!button) button = findFirstButton(findVisibleNamed(director->getRunningScene(), name));
        const TutorialMessageParts* guide = button ? nullptr : findVisibleGuide(director->getRunningScene());
        if (button) {
            tapNode(button);
        } else if (guide && !guide->getTouchEnableAreas().empty()) {
            const engine::Rect& area = guide->getTouchEnableAreas().front();
            engine::input::tap(area.getMidX(), area.getMidY());
        } else {
            engine::input::tap(win.width / 2, win.height / 2);
        }
        pump(20);
    }
    if (left()) {
        std::printf("leave: ok %d %d (by taps)\n", from, currentScreenType());
        return 0;
    }
    // Last, a back key that asks first (leave the studio: leave or stay): each of its buttons in
    // turn. After the taps, so that a question whose answer ends a play (a date's pause) is not
    // taken for a way out while the play goes on by taps.
    for (std::size_t button = 0; button < 3 && !left(); ++button) {
        engine::input::keyBack();
        pump(60);
        PelmoraPopupBase* question = findOpenPopup(director->getRunningScene());
        if (!question) continue;
        if (question->getButtonLabels().size() > button)
            question->pressButton(button);
        else
            question->close();
        pump(150);
    }
    if (left()) {
        std::printf("leave: ok %d %d (by its question)\n", from, currentScreenType());
        return 0;
    }
    std::printf("leave: stranded %d %s\n", from,
                PelmoraSceneManager::getPelmoraSceneTypeToString(from).c_str());
    return 4;
}

JourneyWorld journeyWorld(HostServer& server, const std::string& dataDir) {
    JourneyWorld world;
    world.requests = [&server](std::size_t first) {
        std::vector<JourneyWorld::Request> out;
        for (auto& [path, param] : server.requestLog(first))
            out.push_back({std::move(path), std::move(param)});
        return out;
    };
    world.dataDir = dataDir;
    // Any registered player table, by its name.
    world.readTable = [](const std::string& name) {
        JourneyWorld::Table table;
        const PlayerTableReader* reader = PlayerTableReaders::find(name);
        if (!reader) return table;
        table.known = true;
        for (const engine::ValueMap& row : reader->rows()) {
            std::vector<std::pair<std::string, std::string>> fields;
            for (const auto& [key, value] : row)
                fields.emplace_back(key, value.asString());
            table.rows.push_back(std::move(fields));
        }
        table.hasField = [reader](const std::string& field) { return reader->hasColumn(field); };
        return table;
    };
    world.appLink = [](const std::string& host, const std::string& path, const std::string& query) {
        if (DesktopJavaSide* java = DesktopJavaSide::getInstance())
            java->oauthResumeWithIntent(host, path, query);
    };
    world.appResume = [] {
        if (DesktopJavaSide* java = DesktopJavaSide::getInstance()) java->oauthResume();
    };
    world.layer = [&server](const std::string& layer, std::string& why) {
        return server.setLayer(layer, why);
    };
    return world;
}

} // namespace

namespace {

// The writable folder must be a folder we may make and keep: not a file, nothing under a
// file, nothing in the kernel's own trees. Made here when missing; false with why.
bool prepareDataDir(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    const fs::path real = fs::weakly_canonical(absolute, ec);
    const fs::path checked = ec ? absolute.lexically_normal() : real;
    for (const char* tree : {"/proc", "/sys"}) {
        const fs::path root(tree);
        const auto [rootEnd, at] = std::mismatch(root.begin(), root.end(), checked.begin(), checked.end());
        if (rootEnd == root.end()) {
            why = "it is under " + root.string();
            return false;
        }
    }
    // The nearest part of the path that exists must be a folder.
    for (fs::path at = checked; !at.empty(); at = at.parent_path()) {
        const auto status = fs::status(at, ec);
        if (fs::exists(status)) {
            if (!fs::is_directory(status)) {
                why = at == checked ? "it is a file" : "it is under the file " + at.string();
                return false;
            }
            break;
        }
        if (at == at.parent_path()) break;
    }
    fs::create_directories(checked, ec);
    if (ec || !fs::is_directory(checked, ec)) {
        why = "it cannot be made: " + (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    return true;
}

} // namespace

namespace {
FrameObserver g_frameObserver;
}

void setFrameObserver(FrameObserver observer) {
    g_frameObserver = std::move(observer);
}

int hostMain(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    std::string why;
    if (!prepareDataDir(o.dataDir, why)) {
        std::fprintf(stderr, "pelmora: --data-dir %s: %s\n", o.dataDir.c_str(), why.c_str());
        return 2;
    }
    // A scenario is a name under the scenarios' folder, never a path of its own.
    if (o.serverUrl.empty() && !fixture::Scenario::named(o.scenario)) {
        std::fprintf(stderr, "pelmora: --scenario %s: no scenario of that name in %s\n", o.scenario.c_str(),
                     fixture::Scenario::path("").c_str());
        return 2;
    }

    std::vector<JourneyStep> steps;
    if (!o.journey.empty()) {
        std::string error;
        // A journey that cannot be read fails as a journey does.
        if (!loadJourney(o.journey, steps, error)) {
            std::fprintf(stderr, "pelmora: %s\n", error.c_str());
            return 3;
        }
    }
    // Fast runs follow the frames, not the wall clock: the sound and movie clock too, or a
    // voice would end after more or fewer frames as the machine is busy.
    if (!o.realtime) {
        engine::clock::useSteppedTime();
        middleware::setTimeSource([] { return engine::clock::now(); });
    }
    // Every draw of the game comes from one generator: a fast run starts it from the given
    // seed or the fixed one, so a journey takes the same frames on every run.
    if (o.seed >= 0 || !o.realtime)
        engine::random::seed(o.seed >= 0 ? static_cast<std::uint32_t>(o.seed) : engine::clock::randomSeed());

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
    if (o.damageSeed >= 0) {
        const std::vector<std::string> layouts = layoutsOfTheRoad(argc, argv, o);
        if (layouts.empty()) {
            std::fprintf(stderr, "pelmora: --damage-layout seed:%ld: the road reads no layout\n",
                         o.damageSeed);
            return 2;
        }
        o.damagedLayout = layouts[static_cast<std::size_t>(o.damageSeed) % layouts.size()];
        std::printf("seed %ld: layout %zu of %zu\n", o.damageSeed,
                    static_cast<std::size_t>(o.damageSeed) % layouts.size() + 1, layouts.size());
    }
    if (!o.damagedLayout.empty() && !damageLayout(o)) return 2;
    if (o.listLayouts) {
        // Each name printed once: the hostile walk's list of the layouts a road opens.
        engine::LayoutReader::setReadObserver([](const std::string& name) {
            static std::set<std::string> seen;
            if (seen.insert(name).second) std::printf("layout %s\n", name.c_str());
        });
    }
    const std::filesystem::path resources = std::filesystem::absolute(o.resources, ec);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ec ? o.resources : resources.string());
    substituteUnbundledFonts(ec ? std::filesystem::path(o.resources) : resources);
    // The package's asset folder, where the sound library finds its configuration and the
    // bundled cue sheet by their relative names.
    middleware::setAssetsDirectory(ec ? o.resources : resources.string());
    registerDesktopJavaSide(settings);
    // Damaged before the app reads it: the journal's files live in the writable folder set above.
    if (!o.damageJournal.empty() && !damageJournal(o.damageJournal, why)) {
        std::fprintf(stderr, "pelmora: --damage-journal %s: %s\n", o.damageJournal.c_str(), why.c_str());
        return 2;
    }

    HostServer server;
    // The fixture server's counts of requests per path live with the data, so a second run
    // on the same folder (a kill and a restart) goes on with the replies in turn.
    if (!server.start(o.serverUrl, o.scenario,
                      (std::filesystem::path(o.dataDir) / kServerCountsFile).string(), o.hostile))
        return 1;
    // The app's environment file names its servers by this base address.
    ConfigEnvironment::setLocalServerBaseUrl(server.baseUrl());
    // The network configuration comes from the same server in the demo.
    std::string configHost = server.baseUrl();
    while (!configHost.empty() && configHost.back() == '/')
        configHost.pop_back();
    ConfigAllFileData::setNetworkConfigHost(configHost);
    // The terms service is the same server's files in the demo.
    if (ConfigTerms::API_TERMS_VERSION().empty())
        ConfigTerms::setAddresses(server.baseUrl() + "terms/version.json",
                                  server.baseUrl() + "terms/content.json");

    // The device's surface exists before the app launches, as on a phone.
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("Pelmora");
    view->setFrameSize(1080, 1920);
    director->setOpenGLView(view);

    auto app = std::make_unique<PelmoraApplication>();
    // The device turns its surface when the app asks for the other orientation, as a phone
    // does; the app raises "ROTATED" from the turned size, and the screens waiting for it go on.
    DesktopJavaSide::getInstance()->setOrientationRequestHandler([&app](int request) {
        engine::GLView* surface = engine::Director::getInstance()->getOpenGLView();
        if (!surface || !app || (request != 1 && request != 2)) return;
        const engine::Size frame = surface->getFrameSize();
        if ((request == 2) == (frame.width > frame.height)) return;
        app->applicationScreenSizeChanged(static_cast<int>(frame.height), static_cast<int>(frame.width));
    });
    engine::app::launch();
    if (o.sceneTypes) printSceneTypes();

    std::unique_ptr<JourneyRunner> journey;
    if (!o.journey.empty())
        journey = std::make_unique<JourneyRunner>(std::move(steps), currentScreenType, screenSettled,
                                                  journeyWorld(server, o.dataDir));
    std::unique_ptr<HostSnapshot> snapshot;
    if (!o.snapshotDir.empty()) {
        snapshot = std::make_unique<HostSnapshot>(std::filesystem::absolute(o.snapshotDir, ec).string(),
                                                  !o.labelsOnly);
        if (!snapshot->start()) snapshot.reset();
    }
    int status = 0;
    int shownScreen = -1;
    int unbuiltShown = 0;
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    long frame = 0;
    for (; o.frames < 0 || frame < o.frames; ++frame) {
        if (!o.realtime) waitForNetwork();
        const double frameStart = mainThreadSeconds();
        director->mainLoop();
        // Under hostile replies a frame that stalls is a finding, as a crash is. The main
        // thread's own time is measured, so a machine busy with other work stalls no frame.
        if (o.hostile >= 0) {
            const double took = mainThreadSeconds() - frameStart;
            if (took > kHostileFrameSeconds)
                std::printf("frame %ld took %.1f s (over %.0f s)\n", frame + 1, took, kHostileFrameSeconds);
        }
        // What the frame sent is received before the frame is looked at, so a request's line
        // and the journey's checks see it in the frame that sent it, whatever the machine.
        if (!o.realtime) waitForNetwork();
        const long done = frame + 1;
        if (snapshot) snapshot->afterFrame(done);
        for (const std::string& request : server.takeNewRequests()) {
            std::printf("request %ld %s\n", done, request.c_str());
            if (snapshot) snapshot->noteRequest(request);
        }
        const int screen = currentScreenType();
        if (screen >= 0 && screen != shownScreen) {
            shownScreen = screen;
            std::printf("screen %ld %d %s\n", done, screen,
                        PelmoraSceneManager::getPelmoraSceneTypeToString(screen).c_str());
        }
        // A screen asked for that could not be built: the one on display stays.
        if (PelmoraSceneManager* manager = sceneManager();
            manager && manager->getUnbuiltSceneCount() != unbuiltShown) {
            unbuiltShown = manager->getUnbuiltSceneCount();
            const int unbuilt = manager->getUnbuiltSceneType();
            std::printf("screen %ld %d %s (not built)\n", done, unbuilt,
                        PelmoraSceneManager::getPelmoraSceneTypeToString(unbuilt).c_str());
        }
        // What the host and the journey have read is of no more use to them.
        server.forgetRequestsBefore(journey ? journey->requestsRead() : SIZE_MAX);
        if (journey) {
            const auto state = journey->afterFrame(done);
            if (g_frameObserver) g_frameObserver(done, screen);
            if (state == JourneyRunner::State::Failed) {
                std::fprintf(stderr, "pelmora: %s\n", journey->failure().c_str());
                status = 3;
                ++frame;
                break;
            }
            if (state == JourneyRunner::State::Stopped) {
                // As if the process were killed: nothing is closed or saved on the way out.
                std::printf("journey %ld stopped\n", done);
                std::fflush(stdout);
                std::fflush(stderr);
                std::_Exit(0);
            }
            if (state == JourneyRunner::State::Done) {
                std::printf("journey %ld done\n", done);
                ++frame;
                break;
            }
        }
        std::fflush(stdout);
        if (o.realtime) {
            next += std::chrono::duration_cast<clock::duration>(
                std::chrono::duration<double>(director->getAnimationInterval()));
            std::this_thread::sleep_until(next);
        }
    }
    if (o.leaveCheck) {
        const int code = checkLeave(frame, o.realtime);
        if (code != 0) status = code;
    }
    if (snapshot) {
        snapshot->finish(frame);
        std::printf("snapshots: %d pictures in %s\n", snapshot->written(), snapshot->dir().c_str());
    }
    if (o.dump) {
        if (director->getRunningScene())
            std::fputs(engine::dumpRunningScene().c_str(), stdout);
        else
            std::printf("no running scene: the first screen (scene type %d) is not built\n",
                        PelmoraApplication::kFirstSceneType);
        PelmoraSceneManager* manager = sceneManager();
        if (manager && manager->isCurrentSceneUnbuilt())
            std::printf(
                "scene %d requested, not built (%s)\n", manager->getUnbuiltSceneType(),
                PelmoraSceneManager::getPelmoraSceneTypeToString(manager->getUnbuiltSceneType()).c_str());
    }
    if (o.dumpJson) {
        std::fputs(engine::dumpSceneJson(director->getRunningScene()).c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    DesktopJavaSide::getInstance()->setOrientationRequestHandler(nullptr);
    // The delegate goes first: it shuts the sound front down while the engine still runs.
    app.reset();
    engine::shutdownEngine();
    unregisterDesktopJavaSide();
    server.stop();
    middleware::resetTimeSource();
    engine::clock::useWallTime();
    return status;
}

} // namespace host
