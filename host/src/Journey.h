#pragma once
// A journey: what a player does, as a list of steps the host carries out between
// frames (docs/formats/journey.md). Waits have a frame limit; a wait not met within
// it fails the journey, naming the step.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

struct JourneyStep {
    enum class Kind {
        Screen,
        Node,
        Tap,
        TapIgnored,
        Trace,
        Type,
        Text,
        Frames,
        Request,
        NoRequest,
        Requests,
        File,
        NoFile,
        Row,
        AppLink,
        AppResume,
        Back,
        Layer,
        Stop
    };
    Kind kind = Kind::Frames;
    int sceneType = 0; // Screen
    // Node, Tap, TapIgnored, Type, Text; the API path of Request, NoRequest, Requests; the file of File,
    // NoFile; the table of Row; the layer of Layer ("" for the scenario's own replies).
    std::string name;
    // Type: the text typed; Text: the text shown; AppLink: the link's host, path and query (in names)
    std::string value;
    std::vector<std::string> names; // Trace: the nodes the finger crosses, in order
    // Request, Row: "key=value" checks; a key may name a nested field ("stageList.0.seq").
    std::vector<std::pair<std::string, std::string>> fields;
    long frames = 0;  // Frames: how many; waits: the frame limit
    long count = 0;   // Requests: how many the server must have got
    int line = 0;     // in the file, for messages
    std::string file; // the file's name when it came from one
    std::string text; // the line as written
};

// Steps of a journey text; false with a message naming the line on a bad line.
bool parseJourney(const std::string& text, std::vector<JourneyStep>& steps, std::string& error);
// Bounds of a journey file: anything larger is not a journey.
inline constexpr long kMaxJourneyBytes = 1 << 20;
inline constexpr std::size_t kMaxJourneyLine = 4096;

// Steps of a journey file, whose "include FILE" lines (relative to the file's folder) stand
// for the steps of that file; false with a message naming the file and line. Only regular
// files within the bounds above are read.
bool loadJourney(const std::string& path, std::vector<JourneyStep>& steps, std::string& error);

// The first visible node of that name (or "key=value": type, tag or a dump field) under root, depth first in
// child order, whose ancestors are visible too; null when there is none.
engine::Node* findVisibleNode(engine::Node* root, const std::string& name);

// What the journey can read of the run besides the scene: the requests the game server
// received, the app's data folder and the player's tables.
struct JourneyWorld {
    struct Request {
        std::string path;      // the API path of a game request, else the path
        std::string paramJson; // its "param" field as JSON text; empty when there is none
    };
    // The requests received from the first-th on (0: all), in the order the server got them.
    std::function<std::vector<Request>(std::size_t first)> requests;
    std::string dataDir;
    // A player table by its registered name: its rows, each as "field" -> value text, and
    // which fields it has; known is false for a table there is not.
    struct Table {
        bool known = false;
        std::vector<std::vector<std::pair<std::string, std::string>>> rows;
        std::function<bool(const std::string& field)> hasField;
    };
    std::function<Table(const std::string& table)> readTable;
    // The system handing the app a link (host, path, query), as a browser's return, and the
    // app coming back to the front; absent, the steps do nothing.
    std::function<void(const std::string& host, const std::string& path, const std::string& query)> appLink;
    std::function<void()> appResume;
    // The game server's replies from the scenario's layer of that name on ("" back to the
    // scenario's own); false with why when it cannot switch. Absent, a layer step fails.
    std::function<bool(const std::string& layer, std::string& why)> layer;
};

class JourneyRunner {
public:
    enum class State { Running, Done, Failed, Stopped };
    static constexpr long kDefaultLimit = 900;

    // screenType answers the scene type the app has reached (-1 before the first);
    // settled whether that screen is up with no change under way: taps wait for it.
    JourneyRunner(std::vector<JourneyStep> steps, std::function<int()> screenType,
                  std::function<bool()> settled, JourneyWorld world = {});

    // Called after every frame with the number of frames run so far.
    State afterFrame(long frame);
    State state() const { return _state; }
    // How many of the server's requests the journey has read (it needs none before them).
    std::size_t requestsRead() const { return _requestsRead; }
    // "journey: line 7 (screen 9 within 600): not reached by frame 1234"
    const std::string& failure() const { return _failure; }

private:
    bool stepDone(const JourneyStep& step, long frame);
    void fail(const JourneyStep& step, long frame, const std::string& why);

    bool requestDone(const JourneyStep& step, long frame);
    bool rowDone(const JourneyStep& step, long frame);
    bool typeDone(const JourneyStep& step, long frame);
    bool traceDone(const JourneyStep& step);
    // What a wait not met saw last, for its failure line ("" when nothing to add).
    std::string lastSeen(const JourneyStep& step) const;

    std::vector<JourneyStep> _steps;
    JourneyWorld _world;
    // The server's requests are read once each, as they come (readRequests): a step's cost
    // does not grow with the journey's length.
    void readRequests();
    std::size_t _requestsRead = 0;                // how many of the server's requests were read
    std::deque<JourneyWorld::Request> _unchecked; // those after the last one a request step met
    std::map<std::string, long> _requestCounts;   // per path, all of them
    std::function<int()> _screenType;
    std::function<bool()> _settled;
    std::size_t _at = 0;
    long _stepStart = 0; // the frame after which the current step began
    // A trace under way: the points its finger goes through, and how many it has reached.
    std::vector<std::pair<float, float>> _tracePoints;
    std::size_t _traceAt = 0;
    State _state = State::Running;
    std::string _failure;
};

} // namespace host
