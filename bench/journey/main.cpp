// The main road from launch to the home screen in a fast run: the frame at which the home
// screen is reached, against the frames the road's own waits add up to (screen timelines,
// fades, polls, fixed delays, one frame per round trip), read from the constants and layout
// files the screens use; the last line is the difference. Before it, the frames and the peak
// memory of the whole main road and of the tour. Each run is a process of its own.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <picojson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloader.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "host/src/HostMain.h"

namespace {

// Launch to home, which every road starts with.
constexpr const char* kJourney = "resources/journeys/to-home";
constexpr const char* kMainRoad = "resources/journeys/main-road";
// The tour's two processes, in order, on one data folder.
constexpr const char* kTourParts[] = {"resources/journeys/tour-start", "resources/journeys/tour"};
constexpr const char* kResources = "resources/";

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_journey: %s\n", why.c_str());
    std::exit(1);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The length of a timeline of a layout file, in seconds.
double timelineSeconds(std::string layout, const std::string& timeline) {
    if (layout.size() < 5 || layout.compare(layout.size() - 5, 5, ".ccbi") != 0) layout += ".ccbi";
    picojson::value doc;
    const std::string error = picojson::parse(doc, readFile(kResources + layout));
    if (!error.empty() || !doc.is<picojson::object>()) fail(layout + ": " + error);
    const picojson::value& sequences = doc.get("sequences");
    if (sequences.is<picojson::array>())
        for (const picojson::value& s : sequences.get<picojson::array>())
            if (s.get("name").is<std::string>() && s.get("name").get<std::string>() == timeline &&
                s.get("duration").is<double>())
                return s.get("duration").get<double>();
    fail(layout + ": no timeline \"" + timeline + "\"");
}

std::string autoPlay(std::string layout) {
    if (layout.size() < 5 || layout.compare(layout.size() - 5, 5, ".ccbi") != 0) layout += ".ccbi";
    picojson::value doc;
    picojson::parse(doc, readFile(kResources + layout));
    const picojson::value& name = doc.get("autoPlay");
    if (!name.is<std::string>()) fail(layout + ": no timeline plays on its own");
    return name.get<std::string>();
}

std::string layoutOf(int sceneType) {
    const PelmoraSceneFactory::Row* row = PelmoraSceneFactory::row(sceneType);
    if (!row || !row->layoutPath || !*row->layoutPath)
        fail("no layout for scene " + std::to_string(sceneType));
    return row->layoutPath;
}

struct Wait {
    const char* what;
    long frames;
};

long framesOf(double seconds, double frameInterval) {
    return std::lround(std::ceil(seconds / frameInterval - 1e-6));
}

// The host in a child process: its exit status and peak resident memory; its lines and log
// go to logPath.
struct Child {
    int status = -1;
    long peakKb = 0;
};

Child runHost(std::vector<std::string> args, const std::string& logPath) {
    args.insert(args.begin(), "pelmora");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) fail("cannot start the host");
    if (pid == 0) {
        const int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) _exit(120);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int status = host::hostMain(static_cast<int>(args.size()), argv.data());
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    Child child;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) fail("lost the host's process");
    child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child.peakKb = usage.ru_maxrss;
    return child;
}

// The frame of the host's "journey <frame> done" or "stopped" line; -1 without one.
long journeyEndFrame(const std::string& log) {
    std::istringstream in(readFile(log));
    long frame = -1;
    for (std::string line; std::getline(in, line);) {
        long f = 0;
        char how[16] = {};
        if (std::sscanf(line.c_str(), "journey %ld %15s", &f, how) == 2) frame = f;
    }
    return frame;
}

struct Walk {
    long frames = 0; // the processes' frames added
    long peakKb = 0; // the largest of the processes
};

// A road of one or more processes on one fresh data folder.
Walk walk(const std::filesystem::path& dir, const std::string& name, const std::vector<std::string>& parts,
          const std::string& scenario) {
    const std::string dataDir = (dir / (name + "-data")).string();
    Walk w;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string log = (dir / (name + "-" + std::to_string(i) + ".out")).string();
        const Child child =
            runHost({"--fast", "--data-dir", dataDir, "--scenario", scenario, "--journey", parts[i]}, log);
        const long frames = journeyEndFrame(log);
        if (child.status != 0 || frames < 0)
            fail(name + " failed (status " + std::to_string(child.status) + "); see " + log);
        w.frames += frames;
        w.peakKb = std::max(w.peakKb, child.peakKb);
    }
    return w;
}

struct Run {
    long homeFrame = -1;
    long tapFrames[2] = {-1, -1};
    long downloadScene = -1, secondTitle = -1;
    int requestsAfterTap = 0;    // up to the download scene
    int requestsBeforeList = 0;  // of those, up to the guild data
    int downloads = 0;           // files fetched on the download scene
    int secondTitleRequests = 0; // from the title's return to home
    long peakKb = 0;
};

Run runJourney(const std::filesystem::path& dir) {
    const std::string log = (dir / "out").string();
    // The host's lines and its log go to a file: the figures are read from the lines.
    const Child child =
        runHost({"--fast", "--data-dir", (dir / "data").string(), "--journey", kJourney}, log);
    if (child.status != 0)
        fail("the journey failed (status " + std::to_string(child.status) + "); see " + log);

    Run run;
    run.peakKb = child.peakKb;
    std::istringstream in(readFile(log));
    std::string line;
    int taps = 0;
    while (std::getline(in, line)) {
        long frame = 0;
        int type = 0;
        char text[256] = {};
        if (std::sscanf(line.c_str(), "screen %ld %d", &frame, &type) == 2) {
            if (type == SCENE_TOP_PAGE && run.homeFrame < 0) run.homeFrame = frame;
            if (type == SCENE_RESOURCE_DOWNLOAD && run.downloadScene < 0) run.downloadScene = frame;
            if (type == SCENE_APP_TOP && run.downloadScene >= 0 && run.secondTitle < 0)
                run.secondTitle = frame;
        } else if (std::sscanf(line.c_str(), "step %ld line %*d: %255[^\n]", &frame, text) == 2) {
            if (std::string(text).compare(0, 4, "tap ") == 0 && taps < 2) run.tapFrames[taps++] = frame;
        } else if (std::sscanf(line.c_str(), "request %ld %*s %255s", &frame, text) == 2) {
            const std::string path = text;
            if (run.homeFrame >= 0) continue;
            if (run.secondTitle >= 0) {
                ++run.secondTitleRequests;
            } else if (run.downloadScene >= 0) {
                ++run.downloads;
            } else if (taps == 1) {
                ++run.requestsAfterTap;
                if (path.find("download/assets") == std::string::npos &&
                    path.find(".json") == std::string::npos)
                    ++run.requestsBeforeList;
            }
        }
    }
    if (run.homeFrame < 0 || run.downloadScene < 0 || run.secondTitle < 0 || taps < 2)
        fail("the journey did not pass the download scene to the home screen; see " + log);
    return run;
}

} // namespace

int main() {
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-journey-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    const Run run = runJourney(dir);
    const Walk mainRoad = walk(dir, "main-road", {kMainRoad}, "main-road");
    const Walk tour = walk(dir, "tour", {std::begin(kTourParts), std::end(kTourParts)}, "tour");

    const double game = StartPelmoraLayer::kGameFrameInterval;
    const double title = StartPelmoraLayer::kTitleFrameInterval;
    const double fade = SceneManager::kFadeDuration;
    const double half = fade / 2; // the old screen fades out, then the new one enters
    const double poll = StartPelmoraLayer::kPollInterval;
    const std::string publisher = PublisherLayer::kLayout;
    const std::string notice = layoutOf(SCENE_RIRE_MESSAAGE_ZH);

    // Time runs at the game's frame rate until the title's layer is made, at the title's
    // while it lives; the download scene runs at the game's again.
    const std::vector<Wait> waits = {
        {"publisher fade", framesOf(half, game)},
        {"publisher timeline", framesOf(timelineSeconds(publisher, PublisherLayer::kStartTimeline), game)},
        {"notice fade", framesOf(half, game)},
        {"notice timeline", framesOf(timelineSeconds(notice, autoPlay(notice)), game)},
        {"movie fade", framesOf(half, game)},
        {"movie leave delay", framesOf(OpeningMovieLayer::kNextSceneDelay, game)},
        // The title's change waits for the movie screen's fade to end.
        {"movie fade end", framesOf(std::max(0.0, half - OpeningMovieLayer::kNextSceneDelay), title)},
        // Touches reach the title once its entering transition has ended.
        {"title fade", framesOf(fade, title)},
        {"title tap", 1},
        {"login poll", framesOf(poll, title)},
        {"login and data requests", run.requestsBeforeList},
        // The list poll starts with the asset-list requests and covers them.
        {"asset list poll",
         std::max<long>(framesOf(poll, title), run.requestsAfterTap - run.requestsBeforeList)},
        {"leave poll", framesOf(poll, title)},
        {"download scene fade", framesOf(half, title) + framesOf(half, game)},
        {"download tap", 1},
        // The installer sees a file done in the frame after it started it, and starts the
        // next one in the frame after that.
        {"downloads", 2L * run.downloads},
        {"download finish delay", framesOf(ResourceDownloader::kFinishDelay, game)},
        {"download leave delay", framesOf(ResourceDownloadLayer::kLeaveFirstDelay, game)},
        {"title fade", framesOf(half, title)},
        {"network poll", framesOf(poll, title)},
        // A wait started by a reply counts the reply's frame: the login's reply starts the
        // sequence poll, the last sequence reply the music delay.
        {"login and sequence requests", std::max(0, run.secondTitleRequests - 2)},
        {"sequence poll", framesOf(poll, title)},
        {"stop music delay", framesOf(LoginSequenceManager::kStopBgmDelay, title)},
    };
    long minimum = 0;
    for (const Wait& w : waits) {
        std::printf("  %-28s %4ld\n", w.what, w.frames);
        minimum += w.frames;
    }
    std::filesystem::remove_all(dir, ec);
    std::printf("launch_to_home_frames: %ld\n", run.homeFrame);
    std::printf("launch_to_home_minimum_frames: %ld\n", minimum);
    std::printf("home_peak_resident_memory_kb: %ld\n", run.peakKb);
    std::printf("main_road_frames: %ld\n", mainRoad.frames);
    std::printf("main_road_peak_resident_memory_kb: %ld\n", mainRoad.peakKb);
    // Its processes' frames added; the memory of the larger one.
    std::printf("tour_frames: %ld\n", tour.frames);
    std::printf("tour_peak_resident_memory_kb: %ld\n", tour.peakKb);
    std::printf("launch_to_home_extra_frames: %ld\n", run.homeFrame - minimum);
    return 0;
}
