// The main road from launch to the home screen in a fast run: the frame at which the home
// screen is reached, against the frames the road's own waits add up to (screen timelines,
// fades, polls, fixed delays, one frame per round trip), read from the constants and layout
// files the screens use. Then the frames and the peak memory of the whole main road and of
// the tour, and the tour's minimum: each of its steps against the frames its own waits allow,
// by the same kind of reading (stepCosts and tourFigure below); the steps that took longest
// beyond their waits go to stderr (all of them with --steps). The last line is the tour's
// frames over that minimum, in per cent of it. Where a wait is not modelled the step's
// minimum is a lower bound, so the figure is never below the truth; the frames such steps
// took beyond it are printed apart. What a battle's turn chained and how many princes
// attacked, whether a fever started, how often its board was shuffled, and how it ended (the
// enemies' turn, whether one of them acted, or the stage's clear), which its length depends
// on, the model reads from the battle's Debug lines for the turn. Each run is a process of
// its own.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/CN/support/SupportEditLayerBase.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/common/TransitionFadeCustom.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/constants/TutorialGuideTables.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/zelklib/network/PicoJson.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "host/src/HostMain.h"
#include "tests/support/TestAccess.h"

namespace {

// Launch to home, which every road starts with.
constexpr const char* kJourney = "resources/journeys/to-home";
constexpr const char* kMainRoad = "resources/journeys/main-road";
// The tour's processes, in order, on one data folder.
constexpr const char* kTourParts[] = {"resources/journeys/tour"};
constexpr const char* kResources = "resources/";
// Waits of the start-up screens, in seconds, that their files keep to themselves: the login
// sequence's music stop (kStopBgmDelay, LoginSequenceManager.cpp), the loading screen's first
// poll (kPollDelay, LoadingLayer.cpp), the story start's wait after its text and its title
// card's time (kAfterLoadDelay and kDefaultPartDuration, StoryOpeningLayer.cpp), the download
// screen's first try to leave (kLeaveFirstDelay, ResourceDownloadLayer.cpp).
constexpr float kStopMusicSeconds = 1.0f;
constexpr float kFirstPollSeconds = 1.0f;
constexpr float kStoryAfterLoadSeconds = 1.0f;
constexpr float kStoryCardSeconds = 3.0f;
constexpr float kDownloadLeaveSeconds = 0.1f;
// How long a change asked for while a request is out waits (kDeferDelay in
// PelmoraCoreLayer.cpp, which keeps it to itself).
constexpr double kDeferredChange = 1.0;
// The parts the score mode's celebrations play (their layouts' "ccb_highScore", "ccb_rankUp"
// and "ccb_titleUp").
constexpr const char* kHighScorePart = "ccbi/parts/scoremode/ScoreModeHighScore";
constexpr const char* kRankUpPart = "ccbi/parts/scoremode/ScoreModeRankUp";
constexpr const char* kTitleUpPart = "ccbi/parts/scoremode/ScoreModeTitleUp";
// The date puzzle's pieces vanish and fall these seconds (kVanishSeconds and kFallSeconds in
// DateQuestView.cpp, which keeps them to itself).
constexpr double kDatePieceVanish = 0.2;
constexpr double kDatePieceFall = 0.15;
// The resource downloader's wait before it reports the end.
constexpr double kDownloadFinishDelay = testsupport::TestAccess::finishDelayOf<ResourceDownloader>();
// Home's memory-piece mode button and the curtain that closes before the mode (the button's
// part in MyPageRightButtons, the curtain of LoadingLayerModule's DISP_CURTAIN).
constexpr const char* kMemopiModeButton = "ccbi/parts/main/Mypage/MyPageMemopiModeButton";
constexpr const char* kMemopiCurtain = "ccbi/parts/memopi/MemopiModeMoving";
// The score mode's report of a stage (QuestBattleScoreReport::createScoreMode).
constexpr const char* kScoreReport = "ccbi/parts/quest/QuestBattleScoreReport";
// The tour's master data, whose settings some of its screens wait by.
constexpr const char* kTourMaster = "tests/fixtures/server/tour/api/load/static/master/stable.json";
// The scene manager ends a change, and starts one that waited, on the scheduler's next tick
// (onSceneChangeFinished).
constexpr long kManagerTick = 1;
// The event login bonus's opening that the tour's reply names.
constexpr const char* kEventBonusOpening = "ccbi/parts/loginbonus/total/EventLoginBonusOpening";
// The draw's opening layouts, one a rarity and kind of draw.
constexpr const char* kGachaOpenings = "ccbi/parts/anim/gacha/";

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

// The time of a timeline's first callback of a layout file, in seconds.
double callbackSeconds(std::string layout, const std::string& timeline) {
    if (layout.size() < 5 || layout.compare(layout.size() - 5, 5, ".ccbi") != 0) layout += ".ccbi";
    picojson::value doc;
    const std::string error = picojson::parse(doc, readFile(kResources + layout));
    if (!error.empty() || !doc.is<picojson::object>()) fail(layout + ": " + error);
    const picojson::value& sequences = doc.get("sequences");
    if (sequences.is<picojson::array>())
        for (const picojson::value& s : sequences.get<picojson::array>())
            if (s.get("name").is<std::string>() && s.get("name").get<std::string>() == timeline &&
                s.get("callbacks").is<picojson::array>() &&
                !s.get("callbacks").get<picojson::array>().empty() &&
                s.get("callbacks").get<picojson::array>()[0].get("time").is<double>())
                return s.get("callbacks").get<picojson::array>()[0].get("time").get<double>();
    fail(layout + ": no callback in timeline \"" + timeline + "\"");
}

// A row of the tour's hideout settings (its master's MHideoutConfig), as a number; the
// fallback where it has none, as HideoutConfigWork reads it.
double tourHideoutConfig(const std::string& name, double fallback) {
    picojson::value doc;
    picojson::parse(doc, readFile(kTourMaster));
    if (!doc.get("result").is<std::string>()) fail(std::string(kTourMaster) + ": no master");
    picojson::value master;
    picojson::parse(master, doc.get("result").get<std::string>());
    const picojson::value& table = master.get("master").get("MHideoutConfig");
    if (!table.get("records").is<picojson::array>()) return fallback;
    for (const picojson::value& row : table.get("records").get<picojson::array>())
        if (row.is<picojson::array>() && row.get<picojson::array>().size() > 1 &&
            row.get(0).is<std::string>() && row.get(0).get<std::string>() == name &&
            row.get(1).is<std::string>())
            return std::strtod(row.get(1).get<std::string>().c_str(), nullptr);
    return fallback;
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

bool startsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

// A line of the host's output the tour's model reads: a step met, a screen reached, a
// request the server got.
struct Event {
    // Attack: a battle's turn attacked; TurnEnd: how it ended (their Debug lines, which have
    // no frame)
    // Fever: a fever started in the turn; Shuffle: the turn's board was shuffled (their Debug
    // lines).
    enum Kind { Step, Screen, Request, Attack, TurnEnd, Fever, Shuffle } kind;
    long frame = 0;
    int type = 0;      // Screen: the scene type; Attack: the pieces chained; TurnEnd: the stage
                       // cleared, 0 for the enemies' turn
    std::string text;  // Step: the step as written; Request: the API path
    std::string where; // Step: "file line N"
    int princes = 0;   // Attack: the princes that attacked; TurnEnd: the stages, or whether an
                       // enemy acted
};

std::vector<Event> readEvents(const std::string& log) {
    std::istringstream in(readFile(log));
    std::vector<Event> events;
    for (std::string line; std::getline(in, line);) {
        long frame = 0;
        int type = 0;
        int princes = 0;
        char text[512] = {};
        char where[128] = {};
        if (std::sscanf(line.c_str(), "[D] QuestBattle: the turn's attack: %d chained, %d princes", &type,
                        &princes) == 2) {
            events.push_back({Event::Attack, -1, type, "", ""});
            events.back().princes = princes;
        } else if (std::sscanf(line.c_str(), "[D] QuestBattle: the turn's end: stage %d of %d cleared", &type,
                               &princes) == 2) {
            events.push_back({Event::TurnEnd, -1, type, "", ""});
            events.back().princes = princes;
        } else if (line == "[D] QuestBattle: the turn's fever starts") {
            events.push_back({Event::Fever, -1, 0, "", ""});
        } else if (line == "[D] QuestBattle: the turn's board is shuffled") {
            events.push_back({Event::Shuffle, -1, 0, "", ""});
        } else if (startsWith(line, "[D] QuestBattle: the turn's end: the enemies' turn, ")) {
            events.push_back({Event::TurnEnd, -1, 0, "", ""});
            events.back().princes = line.find("an enemy acts") != std::string::npos ? 1 : 0;
        } else if (std::sscanf(line.c_str(), "screen %ld %d", &frame, &type) == 2) {
            events.push_back({Event::Screen, frame, type, "", ""});
        } else if (std::sscanf(line.c_str(), "step %ld %127[^:]: %511[^\n]", &frame, where, text) == 3) {
            events.push_back({Event::Step, frame, 0, text, where});
        } else if (std::sscanf(line.c_str(), "request %ld %*s %511s", &frame, text) == 2) {
            events.push_back({Event::Request, frame, 0, text, ""});
        }
    }
    return events;
}

struct Walk {
    long frames = 0;                        // the processes' frames added
    long peakKb = 0;                        // the largest of the processes
    double seconds = 0;                     // the processes' wall time added
    std::vector<std::vector<Event>> events; // each process's lines
};

// A road of one or more processes on one fresh data folder.
Walk walk(const std::filesystem::path& dir, const std::string& name, const std::vector<std::string>& parts,
          const std::string& scenario) {
    const std::string dataDir = (dir / (name + "-data")).string();
    Walk w;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string log = (dir / (name + "-" + std::to_string(i) + ".out")).string();
        const auto start = std::chrono::steady_clock::now();
        const Child child =
            runHost({"--fast", "--data-dir", dataDir, "--scenario", scenario, "--journey", parts[i]}, log);
        w.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long frames = journeyEndFrame(log);
        if (child.status != 0 || frames < 0)
            fail(name + " failed (status " + std::to_string(child.status) + "); see " + log);
        w.frames += frames;
        w.events.push_back(readEvents(log));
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

// What one step of the tour took against the frames its waits allow.
struct StepCost {
    std::string where, text;
    long taken = 0, minimum = 0;
    bool bounded = false; // the minimum is a lower bound: some of its waits are not modelled
};

std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// Steps after which the runner lets a frame pass before it looks at the next one.
bool breaksFrame(const std::string& kind) {
    return kind == "tap" || kind == "type" || kind == "trace" || kind == "frames";
}

// A wait of one screen that the general rules do not see: counted from an event of the run,
// before a step of the tour can be met. Its screen is the one shown when the step's wait
// began (for a change, the screen left).
struct ScreenWait {
    // EarlierChange: the change to the screen before this one (perDownload is not counted).
    // Through: the change to this screen, when the step's own change left it (a screen passed
    // on the way; the step's wait may have begun on another one); its frames count from the
    // screen's entry.
    // EarlierTap: the tap before the last one; Step: the step before this one.
    enum From { Change, Tap, Request, EarlierChange, Through, EarlierTap, Step };
    int sceneType;
    const char* step; // the step's text as the journey starts it
    From from;
    long frames;
    long perDownload;  // and these for each file fetched since that event
    bool afterPreload; // it starts once the screen's preload (stepCosts) has ended
    bool bounded;      // the screen waits for more than this, which is not modelled
    const char* what;
    bool byTurn = false; // and a battle turn's grade and further attackers (TurnLength)
};

// The frames of the general waits.
struct Rates {
    long fade;       // a whole fade: the old screen out, the new one in
    long halfFade;   // the new screen enters after the old one's half
    long titleHalf;  // from the title, whose layer keeps the title's rate through its half
    long tick;       // the scene manager ends a change on the next scheduler tick
    long leave;      // a screen that leaves through its caption plays the caption's end first
    long hold;       // a screen that fetched files before it entered holds its loading cover this long
    long checkPoint; // a check point's start or finish goes out this long after it is asked for
};

// What a battle's turn adds by what it reports of its attack (its Debug line): the grade's
// timeline that the turn-result cut-in plays between the chain's number and its end, and each
// attacker after the first, 0.2 s later than the one before (QuestBattle::attackToEnemy).
struct TurnLength {
    QuestTurnResultCutIn::Thresholds thresholds;
    long grade[QuestTurnResultCutIn::kGradeFantastic + 1];
    long stagger;
    long fever;   // a fever: its cut-in, which holds the battle, and the time it adds to the turn
    long shuffle; // a shuffle: its banner and the new board's slide, which hold the turn
    long of(int chain, int princes) const {
        return grade[testsupport::TestAccess::chainGradeOf<QuestTurnResultCutIn>(chain, thresholds)] +
               stagger * std::max(0, princes - 1);
    }
};

// A tutorial battle that its guide plays: the guide's rows, whose traces the journey draws.
struct GuidedBattle {
    int sceneType;
    const tutorial::GuideRow* rows;
    std::size_t count;
    bool in(int row) const { return row >= 0 && static_cast<std::size_t>(row) < count; }
    bool traces(int row) const { return in(row) && rows[row].targets > 0; }
    bool taps(int row) const { return in(row) && (rows[row].windowVisible || rows[row].tapAdvances); }
    // A row the battle plays through (the last row ends the battle instead).
    bool passes(int row) const {
        return in(row) && static_cast<std::size_t>(row) + 1 < count && !traces(row) && !taps(row);
    }
};

// What a guided battle's turn waits for, from the frame its first trace row shows (the guide
// starts the turn there) to the step after the turn's last trace.
struct GuidedTurn {
    const std::vector<GuidedBattle>& battles;
    const TurnLength& length;
    long frames;
    long noChain;    // a turn passed without a chain, from the frame it starts to its end's check
    long end;        // after the last turn: the last row defeats the field, then the clear
    long enemies[2]; // after the enemies' turn, the next ready board: none acted, one did
    long stageClear; // a stage's clear, up to the next stage's step
    long nextStage;  // that step up to a stage that is not the last one
    long bossStage;  // that step up to the last stage
    long stageReady; // and the next stage's ready board
    // The opening board slides in from the first ready board; its pieces come to rest after
    // this many seconds of the battle's clock, which runs at the ready rate until the guide
    // starts the first turn and at the turn's rate from then on.
    double slide;
    double readyRate, turnRate;
    // The frame the opening board is at rest: it slid in from `from`, and the rate changed
    // after `switchAt`.
    long boardAtRest(long from, long switchAt) const {
        const double atReadyRate = static_cast<double>(switchAt - from) * readyRate;
        if (slide <= atReadyRate) return from + framesOf(slide, readyRate);
        return switchAt + framesOf(slide - atReadyRate, turnRate);
    }
    // What a turn's end adds by what the run reported of it (a TurnEnd event).
    long after(const Event& e) const {
        if (e.type == 0) return enemies[e.princes != 0 ? 1 : 0];
        // The last stage's clear ends the battle, which the guide's end counts.
        if (e.type >= e.princes) return 0;
        return stageClear + (e.type + 1 == e.princes ? bossStage : nextStage) + stageReady;
    }
};

// The tour's steps from `from` on, each against the frames its waits add up to. A wait is
// counted from the event that starts it (a tap, a screen change, a request) as the run saw
// that event, so what an earlier step took too long is charged to that step alone. Where
// two waits run at once (a request during a fade) the later end counts.
//
// The general rules: a count of frames takes its count; a tap lands on the next frame, and
// not before the screen's change has ended (the fade and the manager's tick), and typing
// too; a trace takes
// a frame a piece; a screen
// change follows its tap on the next frame, or the reply that starts it; a screen's first
// request goes out as it enters (the fade's half), each further one a frame after the
// reply before it; a new screen's nodes are found once its fade has ended; every other check
// is met as soon as it is looked at. `waits` adds what
// one screen does beyond them.
std::vector<StepCost> stepCosts(const std::vector<Event>& events, std::size_t from, const Rates& rates,
                                const std::vector<ScreenWait>& waits, const std::vector<int>& preloading,
                                const GuidedTurn& guided) {
    std::vector<StepCost> costs;
    long prevEnd = 0;
    for (std::size_t i = 0; i < from; ++i)
        if (events[i].kind == Event::Step) prevEnd = events[i].frame;
    bool prevBreaks = false;
    int scene = -1, sceneAtStart = -1;            // the current screen; the one the step's wait began on
    long change = -1;                             // the frame of the last screen change
    long earlierChange = -1, earlierAtStart = -1; // the change before the last one
    int earlierScene = -1, earlierFrom = -1;      // the screen that change went to, and the one it left
    long fadeStart = -1, fadeAtStart = -1;        // the frame the last change's fade started
    // A change from the title runs its first half at the title's rate.
    const auto fadeOf = [&](int left) {
        return left == SCENE_APP_TOP ? rates.titleHalf + rates.halfFade : rates.fade;
    };
    const auto enter = [&](const Event& screen) {
        // A change asked for while the one before still fades starts on the manager's tick
        // after that one's end.
        const long before = change < 0 ? -1 : fadeStart + fadeOf(earlierScene);
        earlierFrom = earlierScene;
        earlierChange = change;
        earlierScene = scene;
        change = screen.frame;
        scene = screen.type;
        fadeStart = change < before ? before + rates.tick : change;
    };
    for (std::size_t i = 0; i < from; ++i)
        if (events[i].kind == Event::Screen) enter(events[i]);
    bool settled = true; // a tap has waited for that change's end
    long lastTap = -1, lastRequest = -1, downloads = 0;
    long earlierTap = -1;            // the tap before the last one
    long downloadsAt[3] = {0, 0, 0}; // the count at the last change, tap, request
    sceneAtStart = scene;
    long downloadsAtStart = 0;
    fadeAtStart = fadeStart;
    earlierAtStart = earlierChange;
    // A guided battle: the row the guide showed last, where its turn started, and whether the
    // last trace ended that turn (the guide's next row traces no more).
    int guideRow = -1;
    long turnStart = -1;
    bool turnEnded = false;
    int chained = -1, princes = 0;  // the first attack reported since the last step
    long fevers = 0;                // the fevers reported since the last step
    long shuffles = 0;              // the turn's shuffles reported since the last step
    std::vector<const Event*> ends; // the turns' ends reported since the last step
    // A guided battle's first ready board, the frame of the first tap on it (-1: not yet;
    // -2: its first trace has been counted).
    long boardAt = -1;
    for (std::size_t i = from; i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.kind == Event::Screen) {
            boardAt = -1;
            enter(e);
            settled = false;
            downloadsAt[ScreenWait::Change] = downloads;
            continue;
        }
        if (e.kind == Event::TurnEnd) {
            ends.push_back(&e);
            continue;
        }
        if (e.kind == Event::Fever) {
            ++fevers;
            continue;
        }
        if (e.kind == Event::Shuffle) {
            ++shuffles;
            continue;
        }
        if (e.kind == Event::Attack) {
            if (chained < 0) {
                chained = e.type;
                princes = e.princes;
            }
            continue;
        }
        if (e.kind == Event::Request) {
            const bool file = e.text.rfind("/cdn/", 0) == 0;
            if (file) {
                ++downloads;
                continue;
            }
            lastRequest = e.frame;
            downloadsAt[ScreenWait::Request] = downloads;
            continue;
        }
        const std::string kind = firstWord(e.text);
        StepCost c;
        long ready = prevEnd + (prevBreaks ? 1 : 0);
        long pieces = 0; // a trace's
        // A screen that preloads enters once its files are in: each is seen done a frame after
        // it started, the next started a frame later; then the preloader holds 0.1 s, which
        // with nothing to fetch runs from the frame the scenes are swapped.
        const long fetched = downloads - downloadsAt[ScreenWait::Change];
        const bool preloads =
            fetched > 0 || std::find(preloading.begin(), preloading.end(), scene) != preloading.end();
        const long preload = (change > prevEnd || !settled) && preloads
                                 ? (fetched > 0 ? 2 * fetched + rates.hold : rates.hold - 1)
                                 : 0;
        // The change's fade ends here.
        const long faded = fadeStart + fadeOf(earlierScene) + preload;
        if (kind == "frames") {
            ready = prevEnd + std::strtol(e.text.c_str() + 7, nullptr, 10);
        } else if (kind == "trace") {
            // The finger goes down on the frame the pieces are found, moves to one more piece
            // each frame and is lifted on the frame after the last (JourneyRunner::traceDone).
            std::istringstream names(e.text.substr(0, e.text.find(" within")));
            std::string name;
            names >> name; // the step's kind
            while (names >> name)
                ++pieces;
            ready += pieces;
        } else if ((kind == "text" || kind == "node") && (change >= prevEnd || !settled) && change >= 0) {
            // The runner looks for nodes in the running scene, which the new screen becomes as
            // its fade ends.
            ready = std::max(ready, faded);
        } else if (kind == "tap" || kind == "type") {
            // Typing taps the box first.
            if (!settled) ready = std::max(ready, faded + rates.tick);
        } else if (kind == "screen" && change > prevEnd) {
            // Started by the last tap or the last reply, whichever came later.
            if (lastTap >= lastRequest || lastRequest >= change)
                ready = std::max(ready, lastTap + 1);
            else
                ready = std::max(ready, lastRequest + 1);
        } else if (kind == "request" && lastRequest > prevEnd) {
            // The request met is the newest one; each of those before it took a round trip.
            long sent = prevEnd;
            for (std::size_t j = i; j-- > from && events[j].frame > prevEnd;)
                if (events[j].kind == Event::Request && events[j].text.rfind("/cdn/", 0) != 0) ++sent;
            // A screen's own requests go out as it enters; one in the frame of the change
            // is the tap's, which started both.
            if (change >= prevEnd && lastRequest > change)
                sent = std::max(sent, fadeStart + rates.halfFade + preload);
            // A check point's start or finish asked for from a reply or a tap waits its delay
            // from that frame, whose own scheduler tick is its first.
            const std::string met = e.text.substr(8, e.text.find(' ', 8) - 8);
            if (met == ConfigSectionTutorial::kStartPath || met == ConfigSectionTutorial::kFinishPath)
                sent += rates.checkPoint - 1;
            ready = std::max(ready, sent);
        }
        for (const ScreenWait& w : waits) {
            if (w.from == ScreenWait::Through) {
                if (w.sceneType == earlierScene && change > prevEnd && earlierChange >= 0 &&
                    e.text.rfind(w.step, 0) == 0)
                    ready = std::max(ready,
                                     earlierChange +
                                         (earlierFrom == SCENE_APP_TOP ? rates.titleHalf : rates.halfFade) +
                                         w.frames);
                continue;
            }
            if (w.sceneType != sceneAtStart || e.text.rfind(w.step, 0) != 0) continue;
            // A screen's wait counts from its own change, not from the one the step saw.
            const bool fromChange = w.from == ScreenWait::Change || w.from == ScreenWait::EarlierChange;
            const bool own = !fromChange || change <= prevEnd;
            const long at = w.from == ScreenWait::Change          ? (own ? fadeStart : fadeAtStart)
                            : w.from == ScreenWait::EarlierChange ? (own ? earlierChange : earlierAtStart)
                            : w.from == ScreenWait::Tap           ? lastTap
                            : w.from == ScreenWait::EarlierTap    ? earlierTap
                            : w.from == ScreenWait::Step          ? prevEnd
                                                                  : lastRequest;
            if (at < 0) continue;
            const long files = w.from == ScreenWait::EarlierChange || w.from == ScreenWait::EarlierTap ||
                                       w.from == ScreenWait::Step
                                   ? 0
                               : own ? downloads - downloadsAt[w.from]
                                     : downloads - downloadsAtStart;
            const long turnFrames = w.byTurn && chained >= 0
                                        ? guided.length.of(chained, princes) + fevers * guided.length.fever +
                                              shuffles * guided.length.shuffle
                                        : 0;
            ready = std::max(ready, at + w.frames + w.perDownload * files + (w.afterPreload ? preload : 0) +
                                        turnFrames);
            c.bounded = c.bounded || w.bounded;
        }
        const GuidedBattle* battle = nullptr;
        for (const GuidedBattle& b : guided.battles)
            if (b.sceneType == sceneAtStart) battle = &b;
        if (battle && boardAt == -1 && kind == "tap") boardAt = ready;
        if (battle && kind == "trace" && boardAt >= 0) {
            // The guide's finger shows once the opening board is at rest; the guide starts the
            // turn a frame after the first trace row shows.
            ready = std::max(ready, guided.boardAtRest(boardAt, std::max(boardAt, prevEnd + 1)) + pieces);
            boardAt = -2;
        }
        if (battle) {
            // The rows the guide passes on its way to the one this step reaches: a row that
            // neither traces nor waits for a tap, entered from a tap row, passes the party's
            // turn without a chain (goToRow), a turn of its own.
            int toRow = -1;
            if (startsWith(e.text, "node guideRow="))
                toRow = static_cast<int>(std::strtol(e.text.c_str() + 14, nullptr, 10));
            else if (kind == "screen")
                toRow = static_cast<int>(battle->count);
            long passed = 0;
            for (int row = std::max(guideRow + 1, 1); row < toRow; ++row)
                if (battle->passes(row) && battle->taps(row - 1)) ++passed;
            // The turns' ends the run reported, in order, tell what followed each turn; where
            // they say more turns were played than the guide's rows show, those count.
            const long traced = turnEnded && turnStart >= 0 ? 1 : 0;
            passed = std::max(passed, static_cast<long>(ends.size()) - traced);
            std::size_t reported = 0;
            auto afterTurn = [&] { return reported < ends.size() ? guided.after(*ends[reported++]) : 0L; };
            const long turn = guided.frames + (chained >= 0 ? guided.length.of(chained, princes) : 0);
            long after = traced                             ? turnStart + turn + afterTurn()
                         : passed > 0 && lastTap == prevEnd ? lastTap
                                                            : -1;
            if (after >= 0) {
                for (long k = 0; k < passed; ++k)
                    after += guided.noChain + afterTurn();
                const long end = toRow == static_cast<int>(battle->count) ? guided.end : 0;
                ready = std::max(ready, after + end);
                c.bounded = true;
            }
        }
        if (battle && kind == "trace") {
            turnEnded = !battle->traces(guideRow + 1);
        } else {
            turnEnded = false;
        }
        if (battle && startsWith(e.text, "node guideRow=")) {
            guideRow = static_cast<int>(std::strtol(e.text.c_str() + 14, nullptr, 10));
            if (battle->traces(guideRow) && !battle->traces(guideRow - 1)) turnStart = e.frame;
        }
        if (kind == "type") settled = true;
        if (kind == "tap") {
            settled = true;
            earlierTap = lastTap;
            lastTap = e.frame;
            downloadsAt[ScreenWait::Tap] = downloads;
        }
        c.where = e.where;
        c.text = e.text;
        c.taken = e.frame - prevEnd;
        c.minimum = std::max(0L, ready - prevEnd);
        costs.push_back(c);
        prevEnd = e.frame;
        prevBreaks = breaksFrame(kind);
        sceneAtStart = scene;
        fadeAtStart = fadeStart;
        earlierAtStart = earlierChange;
        chained = -1;
        fevers = 0;
        shuffles = 0;
        ends.clear();
        downloadsAtStart = downloadsAt[ScreenWait::Change];
    }
    return costs;
}

// The seconds the battle's opening board takes to slide in and come to rest: column by column,
// each 4 engine frames after the one before, its pieces falling the board's height in 18
// with a cubic ease out (QuestBattle::slideInPuzzlePeace), at rest within half a point of
// their cells (TutorialQuestBattleCommon::isBoardAtRest). The board is the piece library's.
// The board's columns and height, from the piece library.
std::pair<double, double> boardSize() {
    picojson::value doc;
    const std::string error =
        picojson::parse(doc, readFile(std::string(kResources) + ConfigPuzzle::kLibraryFile));
    const picojson::value& board = doc.get("peaceBoard");
    if (!error.empty() || !board.get("column").is<double>() || !board.get("boardHeight").is<double>())
        fail(std::string(ConfigPuzzle::kLibraryFile) + ": no board size " + error);
    return {board.get("column").get<double>(), board.get("boardHeight").get<double>()};
}

double openingSlide() {
    const auto [columns, height] = boardSize();
    const double fall = 18 * (1 - std::cbrt(0.5 / height));
    return ((columns - 1) * 4 + fall) * TurnTimer::getFrameRateForEngineAction();
}

// The seconds a shuffle holds the turn: its banner's four frames in and its second, then the
// new board's slide, whose whole length the battle waits (QuestBattle::doShuffle).
double shuffleHold() {
    const double columns = boardSize().first;
    return 4 * QuestBattle::kRenderInterval + 1.0 +
           (columns * 4 + 18) * TurnTimer::getFrameRateForEngineAction();
}

long sumOf(const std::vector<Wait>& waits) {
    long frames = 0;
    for (const Wait& w : waits)
        frames += w.frames;
    return frames;
}

struct TourFigure {
    long minimum = 0;
    int bounded = 0;      // steps whose minimum is a lower bound
    long boundedOver = 0; // the frames those steps took beyond it
};

// The tour's frames its waits allow: each process's start (launch to home, whose waits are
// the launch-to-home ones, or launch to the tutorial), then each step by stepCosts. The
// steps that took longest beyond their waits go to stderr; all of them with allSteps.
TourFigure tourFigure(const Walk& tour, const std::vector<Wait>& launch, long toHomeMinimum, bool allSteps) {
    const double game = StartPelmoraLayer::kGameFrameInterval;
    const double title = StartPelmoraLayer::kTitleFrameInterval;
    const double turnRate = QuestBattle::kPlayerTurnInterval;
    const double half = SceneManager::kFadeDuration / 2;
    const double poll = StartPelmoraLayer::kPollInterval;
    // The preloader's cover stays 0.1 s after the files are in (ResourcePreloader::completion).
    // A check point's requests go out after their delay (ConfigSectionTutorial::schedule; the
    // map's and the deck top's requestTutorialStart and requestTutorialFinish wait the same).
    const Rates rates{framesOf(SceneManager::kFadeDuration, game),
                      framesOf(half, game),
                      framesOf(half, title),
                      kManagerTick,
                      framesOf(timelineSeconds(Caption::kLayout, "end"), game),
                      framesOf(0.1, game),
                      framesOf(testsupport::TestAccess::sendDelayOf<ConfigSectionTutorial>(), game)};
    // The battle's turn: its time limit in timer frames (30 a second), drained at the
    // player-turn rate; the frame that switches to that rate still runs at the ready rate.
    double turnSeconds = 0;
    for (const DebugParamInfo& p : testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>())
        if (p.name == "IntervalMax") turnSeconds = std::floor(std::strtod(p.value.c_str(), nullptr));
    if (turnSeconds <= 0) fail("the battle has no turn time");
    const long turn = framesOf(turnSeconds - QuestBattle::kNormalInterval, turnRate);
    long opening = -1;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(kResources) + kGachaOpenings)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Gatyastar") == std::string::npos) continue;
        const long frames = framesOf(
            timelineSeconds(std::string(kGachaOpenings) + name, autoPlay(std::string(kGachaOpenings) + name)),
            game);
        opening = opening < 0 ? frames : std::min(opening, frames);
    }
    if (opening < 0) fail("no draw openings in " + std::string(kGachaOpenings));
    // Without its mask picture the battle's masked fades are plain ones.
    const bool masked =
        std::filesystem::is_regular_file(std::string(kResources) + TransitionFadeCustom::kMaskImage);

    // The battle's loading screen: it enters, fetches the princes' files (each seen done a
    // frame after it started, the next started a frame later), polls the preloader and leaves
    // after its delay.
    const long loading =
        rates.halfFade + framesOf(kFirstPollSeconds, game) + framesOf(LoadingLayer::kLeaveDelay, game);
    // The battle's start, at the battle's rate, which its layer sets when it is made: the
    // loading screen fades out (masked when the mask picture is there), the battle's
    // preload fetches the princes' files and ends after its delay, the battle fades in;
    // a frame later the controller starts (an execDelay of 0), then the quest-start
    // cut-in's actions (QuestStartCutIn: 0.2 + 1.1 + 0.23333 s, then its end after
    // 0.001 + 0.01 s), the party's run-in (questparty::runInMember: 0.4 + 0.5 s), the
    // stage cut-in after its 0.5 s (showCutIn) and its timeline, and the stage start's
    // 0.5 s (kStageStartDelay, QuestBattleStageStart.cpp) before the board is ready.
    const long battleStart =
        (masked ? framesOf(0.4 + 0.3 + 0.1 + 0.05, turnRate) : framesOf(half, turnRate)) +
        framesOf(kDownloadFinishDelay, turnRate) +
        (masked ? framesOf(0.8 + 0.02, turnRate) : framesOf(half, turnRate)) + 1 +
        framesOf(0.2 + 1.1 + 0.23333, turnRate) + framesOf(0.001 + 0.01, turnRate) +
        framesOf(0.4 + 0.5, turnRate) + framesOf(0.5, turnRate) +
        framesOf(timelineSeconds(QuestStageStepCutIn::kLayoutPath, "Default Timeline"), turnRate) +
        framesOf(0.5, turnRate);

    // A battle's clear: the defeated enemies' drops wait 0.2 s before the stage clear
    // (QuestBattle::onDefeatAll) and the clear cut-in (3.2 s, then its 0.2 s fade:
    // QuestClearCutIn) ends in the battle's finish.
    const long clear = framesOf(0.2, game) + framesOf(3.2 + 0.2, game);
    // The event bonus's opening, the layout the tour's login-bonus reply names (openingDataId1).
    const long eventOpening = framesOf(timelineSeconds(kEventBonusOpening, "opening"), game);
    const long trainingCutIn = framesOf(timelineSeconds(PrinceTrainingTopLayer::kCutInLayout, "play"), game);
    constexpr auto stages = testsupport::TestAccess::promotionStagesOf<LoginJackLayer>();
    using W = ScreenWait;
    // clang-format off
    const std::vector<ScreenWait> waits = {
        // Screens that leave through their caption: its end timeline, then the change.
        {SCENE_KEYQUEST_AREA, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_QUEST_LIST, "screen 9", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_SELECT_SUPPORTER, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_SHOP_TOP, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_SHOP_COIN, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_GACHA_TOP, "screen 9", W::Tap, rates.leave, 0, false, false, "caption end"},
        // The prince screens leave through theirs too (PrinceScreenLayer::leaveTo; the
        // evolution index's hideCaption); the training's back to the menu.
        {SCENE_PRINCE_TOP, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PRINCE_LIST_ALL, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PRINCE_DETAIL, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PRINCE_TRAINING_TOP, "screen 70", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PRINCE_EVOLUTION_INDEX, "screen 70", W::Tap, rates.leave, 0, false, false, "caption end"},
        // The present box leaves through its caption too (PresentBaseLayer::leaveFor).
        {SCENE_PRESENT_TOP, "screen 9", W::Tap, rates.leave, 0, false, false, "caption end"},
        // So do the score mode's and the challenge's tops, the welcome parties' list and
        // detail, the friend screen, and the support and deck tops on their way back.
        {SCENE_SCORE_MODE_TOP, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        // (The challenge's top opens its exchange shop at once: only its way back is counted.)
        {SCENE_SCORE_MODE_ULTIMATE_MAIN, "screen 108", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PARTY_TOP, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_PARTY_DETAIL, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_SUPPORT_TOP, "screen 82", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_DECK_TOP, "screen 70", W::Tap, rates.leave, 0, false, false, "caption end"},
        {SCENE_FRIEND, "screen ", W::Tap, rates.leave, 0, false, false, "caption end"},
        // A saved support slot leaves 0.1 s after the reply, through the caption
        // (SupportEditLayerBase::changePreviousScene); the reply's frame is the delay's first.
        {SCENE_SUPPORT_SELECT_ATONCE, "screen 246", W::Request,
         framesOf(SupportEditLayerBase::kLeaveDelay, game) + rates.leave - 1, 0, false, false, "save leave"},
        // The mission screen asks for its lists as it enters, after the fade's half.
        {SCENE_MISSION_TOP, "request mission/information/top", W::Change, rates.halfFade, 0, false, false,
         "mission entry"},
        // The tutorial's base enters after the fade's half and takes its step on the next
        // frame (TutorialBaseLayer::onEnter): the next screen, or its check point's start,
        // which goes out after its delay.
        {SCENE_TUTORIAL_BASE, "screen ", W::Through, 1, 0, false, false, "base step"},
        {SCENE_TUTORIAL_BASE, "request tutorial/exec/", W::Change, rates.halfFade + 1 + rates.checkPoint, 0, false,
         false, "base step"},
        // The last row's finish (tutorial 10, the last check point) goes out after its delay.
        {SCENE_TUTORIAL_BASE, "request tutorial/exec/finish tutorialId=10 ", W::Change,
         rates.halfFade + 1 + framesOf(TutorialBaseLayer::kLastFinishDelay, game), 0, false, false, "last finish"},
        // Screens that send their first request once the fade has ended
        // (onEnterTransitionDidFinish), not as they enter.
        {SCENE_KEYQUEST_AREA, "request quest/keyquest/restrictunction", W::Change, rates.fade, 0, true, false, "fade end"},
        {SCENE_SELECT_SUPPORTER, "request quest/play/support", W::Change, rates.fade, 0, true, false, "fade end"},
        {SCENE_SHOP_COIN, "request sales/shop/status", W::Change, rates.fade, 0, true, false, "fade end"},
        // The deck top takes the tutorial's step there (DeckTopLayer::setTutorialParts), whose
        // check point's start goes out after its delay.
        {SCENE_DECK_TOP, "request tutorial/exec/start", W::Change, rates.fade + rates.checkPoint, 0, true, false,
         "fade end"},
        // A purchase's end opens a fresh coin shop: the change on the tap's frame, then its fade.
        {SCENE_SHOP_COIN, "request sales/shop/status", W::Tap, 1 + rates.fade, 0, false, false, "fresh coin shop"},
        // The supporters' list is shown once the loading cover has been up for its time.
        {SCENE_SELECT_SUPPORTER, "node QuestSupporterListCell", W::Request,
         framesOf(0.5f, game) /* the shortest loading cover */, 0, false, false, "loading cover"},
        // A training plays its prince's cut-in before the result's screen: from its tap in the
        // tutorial, from the server's reply otherwise (PrinceTrainingTopLayer::showTrainingPrinceCutIn);
        // its timeline takes its first step in the frame it starts.
        {SCENE_PRINCE_TRAINING_TOP, "screen 72", W::Tap, trainingCutIn, 0, false, false, "training cut-in"},
        {SCENE_PRINCE_TRAINING_TOP, "screen 72", W::Request, trainingCutIn - 1, 0, false, false, "training cut-in"},
        // The login bonuses show their first bonus as the screen enters, once its files are in;
        // the event bonus's opening plays its timeline from there, then its total bonus
        // follows (EventLoginBonusOpening). The login sequence changes to them from the title.
        {SCENE_LOGIN_BONUS, "node ", W::Change, rates.halfFade, 0, true, false, "login bonus entry"},
        // After the last bonus the login sequence's last reply starts its music's stop delay,
        // then home (LoginSequenceManager::waitForStopBGM).
        {SCENE_LOGIN_BONUS, "screen 9", W::Request, framesOf(kStopMusicSeconds, game), 0, false,
         false, "stop music delay"},
        // The series bonus after an event's comes on a fresh login-bonus screen (the same
        // screen type, so no change is reported): its change on the frame the tap lands, then
        // the preloader's hold with nothing to fetch and its fade, after which its nodes are
        // found.
        {SCENE_LOGIN_BONUS, "node type=NormalLogInBonus", W::Tap, 1 + rates.fade + rates.hold - 1, 0, false,
         false, "series bonus entry"},
        {SCENE_LOGIN_BONUS, "node type=TotalLoginBonus", W::Change, rates.titleHalf + eventOpening, 0, true, false,
         "event bonus opening"},
        // The download scene leaves after its tap once its files are in: each is seen done a
        // frame after it started, the next started a frame later, then the downloader's
        // finish delay and the scene's leave delay (as on launch to home).
        {SCENE_RESOURCE_DOWNLOAD, "screen 1 ", W::Tap,
         1 + framesOf(kDownloadFinishDelay, game) + framesOf(kDownloadLeaveSeconds, game),
         2, false, false, "download leave"},
        // The battles' loading screen.
        {SCENE_LOADING_QUEST_BATTLE, "screen 12", W::Change, loading, 2, false, false, "loading"},
        {SCENE_LOADING_QUEST_BATTLE, "screen 136", W::Change, loading, 2, false, false, "loading"},
        {SCENE_LOADING_QUEST_BATTLE, "screen 137", W::Change, loading, 2, false, false, "loading"},
        {SCENE_QUEST_BATTLE, "node questMode=1", W::Change, battleStart, 2, false, false, "battle start"},
        // The tutorial's battles load and start alike, counted together from the loading
        // screen's change (their screens are reported up later in the start than the quest
        // battle's); the guide's first message follows the ready board.
        {SCENE_TUTORIAL_QUEST_BATTLE, "tap messageArea", W::EarlierChange, loading + battleStart, 0, false, false,
         "battle start"},
        {SCENE_TUTORIAL_SECOND_QUEST_BATTLE, "tap messageArea", W::EarlierChange, loading + battleStart, 0, false,
         false, "battle start"},
        // The battle that plays itself: the automatic player starts the turn on the frame the
        // tap lands, the turn runs its time out (the player's moves do not end it), then the
        // turn-result cut-in shows the chain's number for at least 0.05 + 0.1 + 0.3 + 0.3 s and
        // ends 0.4 s after (QuestTurnResultCutIn; the grade's timeline between them by the
        // turn's reported chain), the princes attack (QuestPlayer::doAttackAction: 0.2 + 0.2 +
        // 0.5 + 0.2 + 0.1 s, each further one as reported 0.2 s later), whose end a check run
        // each frame from the next one sees (updateForCheckDamageMonsterByTurn), as another one
        // then sees the enemies' turn (updateForCheckToMonsterAttack); then the clear, which
        // ends in the finish request.
        {SCENE_QUEST_BATTLE, "request quest/battle/finish", W::Tap,
         1 + turn + framesOf(0.05 + 0.1 + 0.3 + 0.3, turnRate) + framesOf(0.4, turnRate) +
             framesOf(0.2 + 0.2 + 0.5 + 0.2 + 0.1, turnRate) + 2 + clear,
         0, false, true, "battle", true},
        // The promotion's stages, each from the step that saw the one before: its opening's
        // timeline, then its prince's, a voice poll and the transition's way in, then its
        // memory piece's introduction, then the piece's detail and its end, after which the
        // closing shows its touch text (LoginJackLayer).
        {LoginJackLayer::kSceneType, "node _princeText", W::Step,
         framesOf(timelineSeconds(stages.opening, "Default Timeline"), game), 0, false, false,
         "promotion opening"},
        {LoginJackLayer::kSceneType, "node memopiText", W::Step,
         framesOf(timelineSeconds(stages.princeInfo, "Default Timeline"), game) +
             framesOf(stages.voicePollSeconds, game) +
             framesOf(timelineSeconds(stages.transition, "IN"), game),
         0, false, false, "promotion prince"},
        {LoginJackLayer::kSceneType, "node txt_name", W::Step,
         framesOf(timelineSeconds(stages.memopiIntro, "Default Timeline"), game), 0, false, false,
         "promotion memory piece"},
        {LoginJackLayer::kSceneType, "node _touchText", W::Step,
         framesOf(timelineSeconds(stages.memopiDetail, "Default Timeline"), game) +
             framesOf(timelineSeconds(stages.memopiDetail, "END"), game),
         0, false, false, "promotion closing"},
        // Its finish's reply lets the login sequence go on home: the change, then its fade.
        {LoginJackLayer::kSceneType, "screen 9", W::Request, rates.fade, 0, false, false, "promotion leave"},
        // A puzzle mission's battle plays itself alike, to the finish of its own request.
        {SCENE_QUEST_BATTLE, "request puzzlemission/play/finish", W::Tap,
         1 + turn + framesOf(0.05 + 0.1 + 0.3 + 0.3, turnRate) + framesOf(0.4, turnRate) +
             framesOf(0.2 + 0.2 + 0.5 + 0.2 + 0.1, turnRate) + 2 + clear,
         0, false, true, "battle", true},
        // The score mode's celebrations (the new high score, the rank-up, the new title) play
        // their part's timeline once their fade has ended, then show their buttons
        // (ScoreModeCelebrationLayer); they preload the princes they show first.
        {SCENE_SCORE_MODE_HIGH_SCORE, "node btn_back", W::Change,
         rates.fade + framesOf(timelineSeconds(kHighScorePart, "Default Timeline"), game), 0, true, false,
         "celebration"},
        {SCENE_SCORE_MODE_RANK_UP, "node btn_notice", W::Change,
         rates.fade + framesOf(timelineSeconds(kRankUpPart, "Default Timeline"), game), 0, true, false,
         "celebration"},
        {SCENE_SCORE_MODE_TITLE_UP, "node btn_back", W::Change,
         rates.fade + framesOf(timelineSeconds(kTitleUpPart, "Default Timeline"), game), 0, true, false,
         "celebration"},
        // A vote's reply fetches the prince's files, then plays the voted animation's timeline
        // from the reply's frame, after which the reward reached opens
        // (AwardEventVoteProcess::showVotedAnim).
        {SCENE_AWARD_EVENT_NOMINATED_DETAIL, "node _subTitleLabel", W::Request,
         framesOf(timelineSeconds(AwardEventVoteProcess::kVotedAnimLayout, "Default Timeline"), game) - 1, 2, false,
         false, "voted animation"},
        // A date's present plays its animation over the date's story, then its detail opens
        // (HideoutPresentAnimationLayer::showDatePresent); the timeline takes its first step in
        // the frame it starts.
        {SCENE_SCENARIO_PLAY_TOP, "node type=HideoutGiftDetailPopup", W::Step,
         framesOf(timelineSeconds(HideoutPresentAnimationLayer::kLayout, "PresentAnimation"), game) - 1, 0, false,
         false, "date present"},
        // Home's hideout button plays its opening effect before the room's change
        // (MyPageHideoutButton::playEffect).
        {SCENE_TOP_PAGE, "screen 255", W::Tap,
         framesOf(timelineSeconds(MyPageHideoutButton::kLayout, "openEff"), game), 0, false, false,
         "hideout door"},
        // A home banner's tap sends its action history first; a change asked while a request
        // is out waits 1.0 s from that frame (PelmoraCoreLayer's deferChange, kDeferDelay),
        // whose request goes a frame later: the award top's and the gift codes' banners.
        {SCENE_TOP_PAGE, "screen 151 ", W::Request, framesOf(kDeferredChange, game) - 1, 0, false, false,
         "deferred change"},
        {SCENE_TOP_PAGE, "screen 25 ", W::Request, framesOf(kDeferredChange, game) - 1, 0, false, false,
         "deferred change"},
        // Home's memory-piece mode button plays its start timeline, then the curtain closes,
        // and the mode's change follows (MyPageLayer::moveToMemopiMode).
        {SCENE_TOP_PAGE, "screen 238 ", W::Tap,
         framesOf(timelineSeconds(kMemopiModeButton, "start"), game) +
             framesOf(timelineSeconds(kMemopiCurtain, "close"), game),
         0, false, false, "memory-mode curtain"},
        // A story's start screen shows its start part a second after the script is in, for its
        // time, then changes to the reader (StoryOpeningLayer::waitLoading; the cover's hide
        // between them is not counted).
        {SCENE_SCENARIO_SECOND_TOP, "screen 21", W::Request,
         framesOf(kStoryAfterLoadSeconds, game) + framesOf(kStoryCardSeconds, game) +
             rates.halfFade,
         0, false, true, "story start"},
        // A new draw of the memory-piece mode swaps a slot with its effect once its pieces are
        // in and the refresh interval has passed (MemopiModeLayer::checkRefresh).
        {SCENE_MEMORY_MODE, "node effect-clip", W::Tap, framesOf(MemopiModeLayer::kRefreshInterval, game), 2, false,
         false, "memory-mode swap"},
        // A score-mode stage plays itself alike, to the finish of its own request; before the
        // clear its last stage's score report plays its layout's timeline between its entry and
        // exit (QuestBattleScoreReport, 0.01 s each) at the battle's normal rate.
        {SCENE_QUEST_BATTLE, "request scoremode/play/finish", W::Tap,
         1 + turn + framesOf(0.05 + 0.1 + 0.3 + 0.3, turnRate) + framesOf(0.4, turnRate) +
             framesOf(0.2 + 0.2 + 0.5 + 0.2 + 0.1, turnRate) + 2 +
             framesOf(0.01 + timelineSeconds(kScoreReport, "Default Timeline") + 0.01, QuestBattle::kNormalInterval) +
             clear,
         0, false, true, "score battle", true},
        // The date puzzle's clock runs through the fever, which starts once the prince's cut-in
        // tapped has faded out, for the puzzle's time at the playing rate (DateQuestModel); at
        // time up its result shows the date point (DateTurnResultCutIn: its entry, the point's
        // 0.05 + 0.1 + 0.3 + 0.3 s) and its layout's callback brings the prince's ending.
        // The piece that fills the fever's need vanishes and the board's gap fills at the playing
        // rate before the prince's cut-in shows.
        {SCENE_DATE_QUEST, "node prince_cut_in_effect", W::Tap,
         framesOf(kDatePieceVanish, 1.0 / 60.0) + framesOf(kDatePieceFall, 1.0 / 60.0), 0, false, false,
         "date pieces"},
        {SCENE_DATE_QUEST, "node type=DateTurnResultCutIn", W::EarlierTap,
         1 + framesOf(timelineSeconds(DateQuestView::kCutInLayout, "fade out"), 1.0 / 60.0) +
             framesOf(tourHideoutConfig("date_quest_limit_time", 15), 1.0 / 60.0),
         0, false, true, "date puzzle clock"},
        {SCENE_DATE_QUEST, "node prince_ending_cut_in_effect", W::Step,
         framesOf(0.5 + 0.05 + 0.1 + 0.3 + 0.3, game) +
             framesOf(callbackSeconds(DateTurnResultCutIn::kLayoutPath, "Default Timeline"), game),
         0, false, true, "date result"},
        // The result removes the battle's resume file as its change starts its fade. It enters
        // once its princes' files are in; 1 s later the gold and experience count up (a frame
        // at least), then the princes' level bars run (QuestResultLv::getTotalAnimTime:
        // 2 × (0.9 + 0.2 a level gained) s; a level gained is not counted) and 1 s after them
        // the last touch is taken (QuestResultLayer::animPrinceExp).
        {SCENE_QUEST_RESULT, "nofile ", W::Change, rates.halfFade, 0, false, false, "result entry"},
        {SCENE_QUEST_RESULT, "node _touchScreen", W::Change,
         rates.halfFade + rates.hold + framesOf(1.0, game) + 1 + framesOf(2 * 0.9, game) + framesOf(1.0, game), 2, false, true, "result count"},
        // The draw leaves 0.1 s after its last tap (GachaAnimLayer::moveScene).
        {SCENE_GACHA_ANIM, "screen 54", W::Tap, framesOf(0.1, game), 0, false, false, "draw leave"},
        // The draw enters once its princes' files are in, and its opening timeline hides the
        // skip button (the openings differ by rarity; the shortest one is counted).
        {SCENE_GACHA_ANIM, "tap btn_skip", W::Change, rates.halfFade + rates.hold + opening, 2, false, false,
         "draw opening"},
    };
    // The screens that preload through the preloader with its cover (their layers'
    // startPreloadResource), so they hold it even with nothing to fetch.
    const std::vector<int> preloading = {SCENE_TOP_PAGE,    SCENE_KEYQUEST_AREA, SCENE_QUEST_MEMBER, SCENE_QUEST_BATTLE,
                                         SCENE_QUEST_RESULT, SCENE_GACHA_ANIM,   SCENE_GACHA_RESULT, SCENE_LOGIN_BONUS};
    // clang-format on

    // The tutorial's battles, which their guides play: each turn runs its time out from the
    // frame its first trace row shows (the guide starts the turn there, and in that frame the
    // clock may already have run once), then the turn-result cut-in shows the chain's number
    // and ends (0.05 + 0.1 + 0.3 + 0.3 s, then 0.4 s: QuestTurnResultCutIn) and the princes
    // attack (1.2 s, QuestPlayer::doAttackAction), whose end the per-frame checks see two frames
    // on; the grade and the further attackers are the turn's as its attack reports them
    // (TurnLength). Then the enemies' turn or the stage's clear, as the turn's end reports it,
    // up to the next ready board (GuidedTurn::after); the board's settling before the guide's
    // finger shows is not counted. A turn the guide passes without a chain shows the cut-in's
    // no-chain line for 1.6 s and ends 0.4 s after. The guide's last row defeats the field on
    // the frame after the ready board (defeatTheField), and the battle clears as a quest
    // battle does.
    const std::vector<GuidedBattle> guidedBattles = {
        {SCENE_TUTORIAL_QUEST_BATTLE, tutorial::kTutorialQuestBattleGuide.data(),
         tutorial::kTutorialQuestBattleGuide.size()},
        {SCENE_TUTORIAL_SECOND_QUEST_BATTLE, tutorial::kTutorialSecondQuestBattleGuide.data(),
         tutorial::kTutorialSecondQuestBattleGuide.size()},
    };
    // The grades' timelines and the thresholds of the battle's tuning table ("upper.lower").
    auto tuning = [](const char* name) {
        for (const DebugParamInfo& p : testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>())
            if (p.name == name) return p.value;
        fail(std::string("the battle's tuning table has no ") + name);
    };
    const std::string niceGreat = tuning("ResultNice.Great"), excellentFantastic = tuning("ResultExc.Fanta");
    auto upper = [](const std::string& v) { return static_cast<int>(std::strtol(v.c_str(), nullptr, 10)); };
    auto lower = [](const std::string& v) {
        return static_cast<int>(std::strtol(v.c_str() + v.find('.') + 1, nullptr, 10));
    };
    // A fever adds its upper seconds of the tuning table to the turn (TurnTimer::startFever)
    // after its cut-in: seven moves, 16 frames still and five moves of the battle's action
    // frame (QuestBattle::showFeverCutIn), whose first and last frames the turn's clock runs
    // in too (it pauses after the frame's drain and resumes before the next one's).
    TurnLength length{
        {upper(niceGreat), lower(niceGreat), upper(excellentFantastic), lower(excellentFantastic)},
        {0},
        framesOf(0.2, turnRate),
        framesOf(upper(tuning("FeverUpTime.FeverMax")), turnRate) +
            framesOf((7 + 16 + 5) * QuestBattle::getFrameRateForCocosAction(), turnRate) - 2,
        framesOf(shuffleHold(), turnRate)};
    for (int g = QuestTurnResultCutIn::kGradeNice; g <= QuestTurnResultCutIn::kGradeFantastic; ++g)
        length.grade[g] = framesOf(
            timelineSeconds(QuestTurnResultCutIn::layoutPath(static_cast<QuestTurnResultCutIn::Grade>(g)),
                            "Default Timeline"),
            turnRate);
    // What follows a turn, at the battle's normal rate, which its damage check sets: the
    // enemies' turn schedules the next ready board 0.5 s on, 1.0 s when an enemy acted
    // (QuestBattle::onEndTurn); a stage's clear waits 0.2 s for the drops (onDefeatAll), shows
    // its cut-in (StageClearCutIn: 1.5 s, then its 0.2 s fade), then the next stage's step
    // ends with its cut-in or after 2.0 s, whichever comes first (showNextStage): a stage step
    // after 0.5 s, the last stage's boss cut-in after 0.2 s (showCutIn), each its layout's
    // timeline; 1.0 s later the stage moves on (readyFromNextStage) and the stage start's
    // 0.5 s (kStageStartDelay) brings the ready board. A passed turn starts a frame after the
    // ready board or its tap, and its end is seen as a traced turn's is, two frames on.
    const double normal = QuestBattle::kNormalInterval;
    const double stageCutIn = timelineSeconds(QuestStageStepCutIn::kLayoutPath, "Default Timeline");
    auto stageStep = [&](double delay) {
        return std::min(framesOf(2.0, normal), framesOf(delay + stageCutIn, normal));
    };
    const GuidedTurn guided{guidedBattles,
                            length,
                            turn - 1 + framesOf(0.05 + 0.1 + 0.3 + 0.3, turnRate) + framesOf(0.4, turnRate) +
                                framesOf(0.2 + 0.2 + 0.5 + 0.2 + 0.1, turnRate) + 2,
                            1 + framesOf(1.6 + 0.4, turnRate) + 2,
                            1 + clear,
                            {framesOf(0.5, normal), framesOf(1.0, normal)},
                            framesOf(0.2, normal) + framesOf(1.5 + 0.2, normal),
                            stageStep(0.5),
                            stageStep(0.2),
                            framesOf(1.0, normal) + framesOf(0.5, normal),
                            openingSlide(),
                            QuestBattle::kNormalInterval,
                            turnRate};

    std::vector<StepCost> all;
    TourFigure figure;
    for (const std::vector<Event>& events : tour.events) {
        // The start: up to the first screen a road goes on from.
        std::size_t end = 0;
        long lastTap = -1;
        int requests = 0; // after the title's tap
        StepCost start;
        for (; end < events.size(); ++end) {
            const Event& e = events[end];
            if (e.kind == Event::Request && lastTap >= 0 && !startsWith(e.text, "/")) ++requests;
            if (e.kind != Event::Step) continue;
            if (startsWith(e.text, "tap ")) lastTap = e.frame;
            if (e.text == "screen 9" || startsWith(e.text, "screen 9 ") ||
                startsWith(e.text, "screen 135 ")) {
                start.taken = e.frame;
                start.where = "launch";
                start.text = e.text;
                break;
            }
        }
        if (end == events.size()) fail("a tour process reached neither home nor the tutorial");
        if (startsWith(start.text, "screen 9")) {
            start.minimum = toHomeMinimum;
        } else {
            // A new account: the login and the data loads, each a round trip after the
            // title's login poll, then the title's leave poll, which starts on the last
            // reply's frame.
            start.minimum = sumOf(launch) + framesOf(poll, StartPelmoraLayer::kTitleFrameInterval) +
                            requests + framesOf(poll, StartPelmoraLayer::kTitleFrameInterval) - 1;
        }
        all.push_back(start);
        const std::vector<StepCost> rest = stepCosts(events, end + 1, rates, waits, preloading, guided);
        all.insert(all.end(), rest.begin(), rest.end());
    }
    for (const StepCost& c : all) {
        figure.minimum += c.minimum;
        if (c.bounded) {
            ++figure.bounded;
            figure.boundedOver += c.taken - c.minimum;
        }
    }
    for (const StepCost& c : all)
        if (c.minimum > c.taken)
            std::fprintf(
                stderr,
                "bench_journey: the waits of %s: %s add up to %ld frames, more than the %ld it took\n",
                c.where.c_str(), c.text.c_str(), c.minimum, c.taken);
    std::vector<StepCost> worst = all;
    std::stable_sort(worst.begin(), worst.end(), [](const StepCost& a, const StepCost& b) {
        return a.taken - a.minimum > b.taken - b.minimum;
    });
    if (!allSteps) worst.resize(std::min<std::size_t>(worst.size(), 12));
    std::fprintf(stderr, "tour steps beyond their waits (taken, minimum, over; * a lower bound):\n");
    for (const StepCost& c : worst)
        std::fprintf(stderr, "  %5ld %5ld %5ld%s %s: %s\n", c.taken, c.minimum, c.taken - c.minimum,
                     c.bounded ? "*" : " ", c.where.c_str(), c.text.c_str());
    return figure;
}

} // namespace

int main(int argc, char** argv) {
    // --steps: every step of the tour on stderr, not only the worst.
    const bool allSteps = argc > 1 && std::string(argv[1]) == "--steps";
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
    const std::string publisher = layoutOf(SCENE_PUBLISHER);
    const std::string notice = layoutOf(SCENE_RIRE_MESSAAGE_ZH);

    // Time runs at the game's frame rate until the title's layer is made, at the title's
    // while it lives; the download scene runs at the game's again.
    // Launch to the title's tap, where every road starts.
    const std::vector<Wait> launch = {
        {"publisher fade", framesOf(half, game)},
        {"publisher timeline", framesOf(timelineSeconds(publisher, "start"), game)},
        {"notice fade", framesOf(half, game)},
        {"notice timeline", framesOf(timelineSeconds(notice, autoPlay(notice)), game)},
        {"movie fade", framesOf(half, game)},
        {"movie leave delay", framesOf(OpeningMovieLayer::kNextSceneDelay, game)},
        // The title's change waits for the movie screen's fade to end.
        {"movie fade end", framesOf(std::max(0.0, half - OpeningMovieLayer::kNextSceneDelay), title)},
        // The title's change waited behind the movie's fade and starts on the scene manager's
        // tick after it, which ends every change.
        {"movie change end", kManagerTick},
        // Touches reach the title once its entering transition has ended, on that tick.
        {"title fade", framesOf(fade, title)},
        {"title change end", kManagerTick},
        {"title tap", 1},
    };
    std::vector<Wait> waits = launch;
    waits.insert(waits.end(),
                 {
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
                     {"download finish delay", framesOf(kDownloadFinishDelay, game)},
                     {"download leave delay", framesOf(kDownloadLeaveSeconds, game)},
                     {"title fade", framesOf(half, title)},
                     {"network poll", framesOf(poll, title)},
                     // A wait started by a reply counts the reply's frame: the login's reply starts the
                     // sequence poll, the last sequence reply the music delay.
                     {"login and sequence requests", std::max(0, run.secondTitleRequests - 2)},
                     {"sequence poll", framesOf(poll, title)},
                     {"stop music delay", framesOf(kStopMusicSeconds, title)},
                 });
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
    const TourFigure figure = tourFigure(tour, launch, minimum, allSteps);
    std::printf("tour_minimum_frames: %ld\n", figure.minimum);
    std::printf("tour_bounded_steps: %d\n", figure.bounded);
    std::printf("tour_frames_over_waits_in_bounded_steps: %ld\n", figure.boundedOver);
    std::printf("tour_peak_resident_memory_kb: %ld\n", tour.peakKb);
    std::printf("launch_to_home_extra_frames: %ld\n", run.homeFrame - minimum);
    // Wall seconds of the release host per 1,000 frames of the tour.
    std::printf("tour_seconds: %.2f\n", tour.seconds);
    std::printf("tour_seconds_vs_frames_ratio: %.3f\n",
                tour.frames > 0 ? tour.seconds * 1000.0 / static_cast<double>(tour.frames) : 0.0);
    std::printf("tour_frames_over_waits_percent: %.2f\n",
                100.0 * static_cast<double>(tour.frames - figure.minimum) /
                    static_cast<double>(figure.minimum));
    return 0;
}
