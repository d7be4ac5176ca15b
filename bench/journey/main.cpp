// The main road from launch to the home screen in a fast run: the frame at which the home
// screen is reached, against the frames the road's own waits add up to (screen timelines,
// fades, polls, fixed delays, one frame per round trip), read from the constants and layout
// files the screens use. The last line is the difference.
#include <sys/resource.h>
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
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "host/src/HostMain.h"

namespace {

// The main road's first part, which the road and its variants share.
constexpr const char* kJourney = "resources/journeys/main-road-to-battle";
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

// The journey up to the step that waits for the home screen.
std::string journeyToHome() {
    std::istringstream in(readFile(kJourney));
    std::string line, out;
    const std::string home = "screen " + std::to_string(SCENE_TOP_PAGE);
    while (std::getline(in, line)) {
        out += line + "\n";
        if (line.compare(0, home.size(), home) == 0 &&
            (line.size() == home.size() || line[home.size()] == ' '))
            return out;
    }
    fail(std::string(kJourney) + ": no step waits for the home screen");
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
    const std::string journey = (dir / "journey").string();
    std::ofstream(journey) << journeyToHome();
    const std::string log = (dir / "out").string();
    // The host's lines and its log go to a file: the figures are read from the lines.
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved = dup(1);
    const int savedErr = dup(2);
    std::FILE* out = std::fopen(log.c_str(), "w");
    if (saved < 0 || savedErr < 0 || !out) fail("cannot redirect the host's output");
    dup2(fileno(out), 1);
    dup2(fileno(out), 2);
    std::string dataDir = (dir / "data").string();
    std::vector<std::string> args = {"pelmora", "--fast", "--data-dir", dataDir, "--journey", journey};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status = host::hostMain(static_cast<int>(args.size()), argv.data());
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved, 1);
    dup2(savedErr, 2);
    close(saved);
    close(savedErr);
    std::fclose(out);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (status != 0) fail("the journey failed (status " + std::to_string(status) + "); see " + log);

    Run run;
    run.peakKb = usage.ru_maxrss;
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
    std::printf("launch_to_home_extra_frames: %ld\n", run.homeFrame - minimum);
    return 0;
}
