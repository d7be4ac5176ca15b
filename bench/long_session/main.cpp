// One long process: the tour, then the main road's battle twenty times more from home, in a
// fast run. Each frame is timed with the host's own work on it (reading the server's requests,
// the journey's step); the scene's nodes are counted apart from that time. Printed: the
// tour's longest frames and largest scene, each later battle's frame cost and the resident
// memory after it. The last line is the twentieth battle's frame cost over the first's (the
// median frame of each, which a busy machine's odd slow frame moves least): a frame whose
// cost grows with the process's age makes it rise above 1.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/src/HostMain.h"

namespace {

constexpr int kBattles = 20;
constexpr int kBattleScreen = 12;

struct Frame {
    long frame = 0;
    int screen = -1;
    double seconds = 0;  // the frame and the host's work on it
    long nodes = 0;      // of the running scene after it
    long residentKb = 0; // sampled when the screen changes, else 0
    long heapKb = 0;     // the heap's bytes in use, sampled with it
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "long_session: %s\n", why.c_str());
    std::exit(1);
}

long countNodes(const engine::Node* node) {
    long n = 1;
    for (const engine::Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The tour, a marker step, then the battles; includes by absolute path.
std::string journeyText(const std::filesystem::path& journeys) {
    const auto at = [&](const char* name) { return (journeys / name).string(); };
    std::string text = "include " + at("tour") + "\nframes 1                 # the tour is over\n";
    for (int i = 0; i < kBattles; ++i)
        text += "include " + at("home-to-board") +
                "\n"
                "tap _autoplayButton\n"
                "request quest/battle/finish within 9000\n"
                "include " +
                at("battle-result") +
                "\n"
                "request quest/play/finish questId=\"1001\"\n"
                "include " +
                at("result-to-quest-list") +
                "\n"
                "tap btn_top\n"
                "screen 9 within 900\n";
    return text;
}

// Runs the host in a child process; its frames go to framesPath, its lines to logPath.
int runHost(const std::vector<std::string>& args, const std::string& logPath, const std::string& framesPath) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) fail("cannot start the host");
    if (pid == 0) {
        if (!std::freopen(logPath.c_str(), "w", stdout)) _exit(120);
        dup2(fileno(stdout), 2);
        std::vector<Frame> frames;
        frames.reserve(200000);
        int lastScreen = -2;
        auto last = std::chrono::steady_clock::now();
        host::setFrameObserver([&](long frame, int screen) {
            const auto now = std::chrono::steady_clock::now();
            Frame f;
            f.frame = frame;
            f.screen = screen;
            f.seconds = std::chrono::duration<double>(now - last).count();
            if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
                f.nodes = countNodes(scene);
            if (screen != lastScreen) {
                f.residentKb = residentKb();
                f.heapKb = static_cast<long>(mallinfo2().uordblks / 1024);
            }
            lastScreen = screen;
            frames.push_back(f);
            last = std::chrono::steady_clock::now(); // the counting is not the frame's
        });
        std::vector<std::string> all = args;
        all.insert(all.begin(), "pelmora");
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int status = host::hostMain(static_cast<int>(all.size()), argv.data());
        std::FILE* out = std::fopen(framesPath.c_str(), "w");
        if (out) {
            for (const Frame& f : frames)
                std::fprintf(out, "%ld %d %.9f %ld %ld %ld\n", f.frame, f.screen, f.seconds, f.nodes,
                             f.residentKb, f.heapKb);
            std::fclose(out);
        }
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) fail("lost the host's process");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The host's last line about the frames up to that one (a step, a screen or a request).
std::string lastLineBy(const std::string& logPath, long frame) {
    std::ifstream in(logPath);
    std::string line, found;
    while (std::getline(in, line)) {
        long at = 0;
        char word[16] = {};
        if (std::sscanf(line.c_str(), "%15s %ld", word, &at) == 2 && at <= frame &&
            (std::string(word) == "step" || std::string(word) == "screen" || std::string(word) == "request"))
            found = line;
    }
    return found;
}

// The frame of the first step of the journey's own file (the marker after the tour).
long tourEndFrame(const std::string& logPath) {
    std::ifstream in(logPath);
    std::string line;
    while (std::getline(in, line)) {
        long frame = 0;
        int lineNo = 0;
        if (std::sscanf(line.c_str(), "step %ld line %d:", &frame, &lineNo) == 2) return frame;
    }
    return -1;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Battle {
    double meanSeconds = 0, medianSeconds = 0;
    long frames = 0;
    long residentKbAfter = 0;
    long heapKbAfter = 0;
};

} // namespace

int main() {
    const std::filesystem::path source =
        std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-long-session-" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    const std::string journey = (dir / "long-session").string();
    {
        std::ofstream out(journey);
        out << journeyText(std::filesystem::absolute(source / "resources/journeys"));
    }
    const std::string log = (dir / "out").string();
    const std::string framesPath = (dir / "frames").string();
    const int status = runHost({"--fast", "--data-dir", (dir / "data").string(), "--scenario", "tour",
                                "--resources", (source / "resources/").string(), "--journey", journey},
                               log, framesPath);
    if (status != 0) fail("the journey failed (status " + std::to_string(status) + "); see " + log);
    const long tourEnd = tourEndFrame(log);
    if (tourEnd < 0) fail("the tour did not end; see " + log);

    std::vector<Frame> frames;
    {
        std::ifstream in(framesPath);
        Frame f;
        while (in >> f.frame >> f.screen >> f.seconds >> f.nodes >> f.residentKb >> f.heapKb)
            frames.push_back(f);
    }
    double longest = 0;
    long longestAt = 0, largest = 0, largestAt = 0;
    int largestScreen = -1, longestScreen = -1;
    std::vector<const Frame*> tourFrames;
    std::vector<Battle> battles;
    std::vector<double> inBattle;
    long lastResident = 0, lastHeap = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.residentKb > 0) lastResident = f.residentKb;
        if (f.heapKb > 0) lastHeap = f.heapKb;
        if (f.frame <= tourEnd) {
            // The first frame is the launch's, timed from before it.
            if (i > 0) tourFrames.push_back(&f);
            if (i > 0 && f.seconds > longest) {
                longest = f.seconds;
                longestAt = f.frame;
                longestScreen = f.screen;
            }
            if (f.nodes > largest) {
                largest = f.nodes;
                largestAt = f.frame;
                largestScreen = f.screen;
            }
            continue;
        }
        if (f.screen == kBattleScreen) inBattle.push_back(f.seconds);
        const bool ends = !inBattle.empty() && (f.screen != kBattleScreen || i + 1 == frames.size());
        if (ends) {
            Battle b;
            b.frames = static_cast<long>(inBattle.size());
            double sum = 0;
            for (double s : inBattle)
                sum += s;
            b.meanSeconds = sum / static_cast<double>(inBattle.size());
            b.medianSeconds = median(inBattle);
            b.residentKbAfter = f.residentKb > 0 ? f.residentKb : lastResident;
            b.heapKbAfter = f.heapKb > 0 ? f.heapKb : lastHeap;
            battles.push_back(b);
            inBattle.clear();
        }
    }
    if (static_cast<int>(battles.size()) != kBattles)
        fail("found " + std::to_string(battles.size()) + " battles after the tour; see " + log);

    std::printf("tour_frames: %ld\n", tourEnd);
    std::printf("tour_longest_frame_ms: %.2f (frame %ld, screen %d, after \"%s\")\n", longest * 1000,
                longestAt, longestScreen, lastLineBy(log, longestAt).c_str());
    // The next ones too: what a mend of the longest leaves on top.
    const std::size_t shown = std::min<std::size_t>(8, tourFrames.size());
    std::partial_sort(tourFrames.begin(), tourFrames.begin() + static_cast<long>(shown), tourFrames.end(),
                      [](const Frame* a, const Frame* b) { return a->seconds > b->seconds; });
    for (std::size_t i = 1; i < shown; ++i)
        std::printf("tour_long_frame_ms: %.2f (frame %ld, screen %d, after \"%s\")\n",
                    tourFrames[i]->seconds * 1000, tourFrames[i]->frame, tourFrames[i]->screen,
                    lastLineBy(log, tourFrames[i]->frame).c_str());
    std::printf("tour_largest_scene_nodes: %ld (frame %ld, screen %d)\n", largest, largestAt, largestScreen);
    for (std::size_t i = 0; i < battles.size(); ++i)
        std::printf("battle %2zu: %ld frames, mean %.4f ms, median %.4f ms a frame, resident %.1f MB after "
                    "(heap in use %.2f MB)\n",
                    i + 1, battles[i].frames, battles[i].meanSeconds * 1000, battles[i].medianSeconds * 1000,
                    static_cast<double>(battles[i].residentKbAfter) / 1024,
                    static_cast<double>(battles[i].heapKbAfter) / 1024);
    std::printf("battle_resident_growth_mb: %.2f\n",
                static_cast<double>(battles.back().residentKbAfter - battles.front().residentKbAfter) / 1024);
    std::printf("battle_heap_growth_mb: %.2f\n",
                static_cast<double>(battles.back().heapKbAfter - battles.front().heapKbAfter) / 1024);
    std::filesystem::remove_all(dir, ec);
    std::printf("mean_battle20_vs_battle1: %.3f\n", battles.back().meanSeconds / battles.front().meanSeconds);
    std::printf("long_session_battle20_vs_battle1: %.3f\n",
                battles.back().medianSeconds / battles.front().medianSeconds);
    return 0;
}
