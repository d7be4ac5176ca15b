/*
 * Checks how a journey script is turned into steps and how those steps are played against a
 * running engine. Parser tests feed text to parseJourney or loadJourney and look at the steps or
 * at the error line. Runner tests build a small node tree, hand the parsed steps to a
 * JourneyRunner together with callbacks for the current screen and whether it has settled, then
 * alternate one engine frame with one afterFrame call. What lies beyond the engine (server
 * requests, player tables, links, reply layers, data folder) is faked through a JourneyWorld,
 * whose callbacks read locals that the test changes between frames.
 */
#include "host/src/Journey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "tests/engine/events/EventsFixture.h"

namespace {

using host::JourneyRunner;
using host::JourneyStep;

TEST(JourneyParseTest, StepsAndLimits) {
    std::vector<JourneyStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseJourney("# road\n\nscreen 63 within 120   # logo\n"
                                   "tap btn_quest\nnode _list within 5\nframes 30\n",
                                   steps, error))
        << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, JourneyStep::Kind::Screen);
    EXPECT_EQ(steps[0].sceneType, 63);
    EXPECT_EQ(steps[0].frames, 120);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, JourneyStep::Kind::Tap);
    EXPECT_EQ(steps[1].name, "btn_quest");
    // A wait written without "within N" gets the runner's default limit rather than zero, which
    // the parser refuses when written out.
    EXPECT_EQ(steps[1].frames, JourneyRunner::kDefaultLimit);
    EXPECT_EQ(steps[2].frames, 5);
    EXPECT_EQ(steps[3].kind, JourneyStep::Kind::Frames);
    // A frames step keeps its count in the same field that waits use for their limit: 30 here is
    // how long to pass, not a deadline.
    EXPECT_EQ(steps[3].frames, 30);
}

// Malformed lines are refused while parsing, before a frame is run. Limits and counts of zero,
// below zero or too large are errors too, as is a "within" on steps that act at once.
TEST(JourneyParseTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        // A part of the expected error, not the whole of it, so rows can check the line number,
        // the reason or both.
        const char* says;
    };
    const Case cases[] = {
        {"walk home", "line 1: unknown step"},
        {"screen", "screen takes a scene type"},
        {"screen -3", "screen takes a scene type"},
        {"\nscreen 9 within", "line 2: a wait ends with 'within N'"},
        {"tap", "a node name is missing"},
        {"tap a b c", "a wait ends with 'within N'"},
        {"trace", "trace takes the node names it goes through"},
        {"trace within 5", "trace takes the node names it goes through"},
        {"trace a b within", "a wait ends with 'within N'"},
        {"node a within 0", "a wait ends with 'within N'"},
        {"frames", "frames takes a positive whole number"},
        {"frames 0", "frames takes a positive whole number"},
        {"layer a b", "layer takes one name, or none"},
        {"layer a within 5", "layer takes one name, or none"},
        {"frames 99999999999", "frames takes a positive whole number"},
        {"request", "a path or table name is missing"},
        {"request a/b questId", "a check is written key=value"},
        {"norequest a/b questId=1", "norequest takes only a path"},
        {"norequest a/b within 5", "too many words"},
        {"requests a/b", "requests takes a path and a whole number"},
        {"requests a/b -1", "requests takes a path and a whole number"},
        {"requests a/b 1 within 5", "requests takes a path and a whole number"},
        {"row TQuestStatus", "row needs a check"},
        {"file ../outside", "a file is named inside the data folder"},
        {"file /etc/passwd", "a file is named inside the data folder"},
        {"stop now", "too many words"},
        {"applink successRestore", "applink takes a host, a path and a query"},
        {"applink a / q=1 within 5", "applink takes a host, a path and a query"},
        {"appresume now", "too many words"},
        {"back twice", "too many words"},
        {"back within 5", "too many words"},
    };
    for (const Case& c : cases) {
        std::vector<JourneyStep> steps;
        std::string error;
        EXPECT_FALSE(host::parseJourney(c.text, steps, error)) << c.text;
        // The error is printed with the script text, since the rows share this one assertion and
        // would otherwise be hard to tell apart.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// Adds a frame-by-frame driver to the events fixture, which supplies the scene, the node and
// listener helpers and the log of touches in calls.
class JourneyRunTest : public engine::testing::EventsTest {
protected:
    // Plays up to the given number of frames and stops early once the runner leaves Running. The
    // engine frame comes first, so the runner sees the tree as that frame left it. The fixture's
    // frame counter carries on between calls: run(r, 3) followed by run(r, 1) hands the runner
    // frames 1 to 3, then 4.
    JourneyRunner::State run(JourneyRunner& runner, long frames) {
        for (long f = 1; f <= frames; ++f) {
            engine::Director::getInstance()->mainLoop();
            // The counter is raised before afterFrame is entered, so a listener that fires inside
            // the call reads the number of the frame being played.
            if (runner.afterFrame(++frame) != JourneyRunner::State::Running) break;
        }
        return runner.state();
    }
    // Parses a script the test expects to be valid. The check is non-fatal because a gtest ASSERT
    // needs a function returning void, so after a parse error the test goes on with whatever steps
    // came back.
    static std::vector<JourneyStep> parse(const char* text) {
        std::vector<JourneyStep> steps;
        std::string error;
        EXPECT_TRUE(host::parseJourney(text, steps, error)) << error;
        return steps;
    }
    // Number of the last frame played. Tests that reuse the fixture for several runners may set it
    // back to 0, and some compare it or record it from listeners.
    long frame = 0;
    // Read by the runner through a lambda on demand, so a test changes screens by assigning here
    // between two run calls.
    int screen = -1;
    bool settled = false;
};

// Being on the right screen and being ready for a finger are separate conditions. The screen step
// needs the scene type alone, while the tap after it also waits for the settled flag.
TEST_F(JourneyRunTest, TapsAVisibleNodeAtItsCentreOnceTheScreenIsUp) {
    engine::Node* parent = makeNode("panel", engine::Size(1080, 1920));
    engine::Node* button = makeNode("btn_go", engine::Size(100, 50));
    button->setPosition(engine::Vec2(100, 200));
    parent->addChild(button);
    // A hidden twin earlier in child order is passed over.
    engine::Node* hidden = makeNode("btn_go", engine::Size(10, 10));
    hidden->setVisible(false);
    // Added before the panel so that a plain first match by name would find the hidden node; the
    // calls expected below could then not come about.
    scene->addChild(hidden);
    scene->addChild(parent);
    addTouchListener(button);

    JourneyRunner runner(
        parse("screen 5 within 10\ntap btn_go\n"), [this] { return screen; }, [this] { return settled; });
    EXPECT_EQ(run(runner, 3), JourneyRunner::State::Running);
    // Reached but still fading in: the screen step is met, the finger waits.
    screen = 5;
    EXPECT_EQ(run(runner, 3), JourneyRunner::State::Running);
    // Three frames with the screen reached but not settled must leave no touch behind, not even a
    // began.
    EXPECT_TRUE(calls.empty());
    settled = true;
    EXPECT_EQ(run(runner, 3), JourneyRunner::State::Done);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn_go:began", "btn_go:ended"}));
}

// A finger only reaches the screen: a twin past its edge (a row slid out, a list grown past the
// top) is passed over, and a node that is only off the screen fails the step, saying where it is.
TEST_F(JourneyRunTest, TapsOnlyWhereAFingerCanReach) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* offScreen = makeNode("far", engine::Size(80, 40)); // its touches log as "far"
    // Half the screen across but 100 above the top edge, so it is visible as far as its flag goes
    // and still out of a finger's reach.
    offScreen->setPosition(engine::Vec2(visible.width / 2, visible.height + 100));
    engine::Node* onScreen = makeNode("btn_buy", engine::Size(80, 40));
    // Shifted by half its 80 by 40 size, which puts its centre on the middle of the visible area.
    onScreen->setPosition(engine::Vec2(visible.width / 2 - 40, visible.height / 2 - 20));
    engine::Node* lost = makeNode("btn_lost", engine::Size(80, 40));
    lost->setPosition(engine::Vec2(visible.width + 50, 10));
    scene->addChild(offScreen);
    scene->addChild(onScreen);
    scene->addChild(lost);
    addTouchListener(offScreen);
    // Renamed after its listener was added, so it becomes a twin of the button while its touches
    // still log as "far". A tap that landed on the wrong twin would therefore show up in calls.
    offScreen->setName("btn_buy");
    addTouchListener(onScreen);

    JourneyRunner taps(
        parse("tap btn_buy within 3\n"), [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(taps, 5), JourneyRunner::State::Done);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn_buy:began", "btn_buy:ended"}));

    // Visible but out of reach is treated as a wait: the step runs to its limit of 3 frames and
    // fails well inside the 10 offered, giving the node's position instead of calling it missing.
    JourneyRunner misses(
        parse("tap btn_lost within 3\n"), [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(misses, 10), JourneyRunner::State::Failed);
    EXPECT_NE(misses.failure().find("btn_lost is off the screen at ("), std::string::npos)
        << misses.failure();
}

// A tap passes only when something answered it: a listener took the touch with nothing
// disabled on its way from the node tapped. Otherwise it fails saying what lay under the
// finger; `tapignored` states the opposite.
TEST_F(JourneyRunTest, ATapFailsWhenNothingAnswersIt) {
    using engine::testing::TouchSetup;
    const engine::Size size(100, 50);
    // One arrangement of nodes and listeners. Each is played twice, once with tap and once with
    // tapignored, and the two must end in opposite states.
    struct Case {
        const char* what;
        std::function<void(engine::Node* panel)> build; // puts a node "btn" on the panel
        // Whether the touch counts as answered. It sets the expected end of both steps, so a row
        // states it once.
        bool answered;
        const char* says; // in the failure line of "tap btn"
    };
    // Puts a button without a listener on the panel and returns it, so a row can add a listener to
    // it or leave it deaf.
    auto plain = [&](engine::Node* panel) {
        engine::Node* btn = makeNode("btn", size);
        panel->addChild(btn);
        return btn;
    };
    // A control of the popup kind: the button in it claims, its dump says it takes no touches.
    auto disabledControl = [&](engine::Node* panel) {
        engine::Control* control = engine::Control::create();
        control->setName("btn");
        control->setContentSize(size);
        control->setEnabled(false);
        engine::Node* inner = makeNode("inner", size);
        control->addChild(inner);
        panel->addChild(control);
        addTouchListener(inner);
    };
    // The points in the messages follow from the panel at (100,200). A plain node of 100 by 50 at
    // the panel's origin is hit at (100+50, 200+25) = (150,225), while the control's centre lies
    // on its own position, hence (100,200).
    const Case cases[] = {
        {"a listener of the node claims it", [&](engine::Node* panel) { addTouchListener(plain(panel)); },
         true, ""},
        {"no listener, a picture over it",
         [&](engine::Node* panel) {
             plain(panel);
             // Added after the button, so it lies in front and the message must name both the node
             // that was meant and the one covering it.
             panel->addChild(makeNode("cover", size));
         },
         false, "nothing took the touch; under the finger at (150,225): btn (Node), front-most cover (Node)"},
        {"a listener of the panel lets it go on",
         [&](engine::Node* panel) {
             plain(panel);
             // This listener sits on the parent and does not claim, so it is no answer for the
             // button. The same kind of listener on the button itself is one, as the next row
             // shows.
             addTouchListener(panel, TouchSetup{.claims = false});
         },
         false, "nothing took the touch; under the finger at (150,225): btn (Node)"},
        // A screen that reads every touch and lets it go on answers it, while it takes touches.
        {"its own listener reads it and lets it go on",
         [&](engine::Node* panel) { addTouchListener(plain(panel), TouchSetup{.claims = false}); }, true, ""},
        {"its own listener lets it go on while it takes no touches",
         [&](engine::Node* panel) {
             engine::Control* control = engine::Control::create();
             control->setName("btn");
             control->setContentSize(size);
             control->setEnabled(false);
             panel->addChild(control);
             addTouchListener(control, TouchSetup{.claims = false});
         },
         false, "btn (Control) takes no touches now (enabled=false)"},
        {"the control tapped is disabled", disabledControl, false,
         "btn (Control) takes no touches now (enabled=false); under the finger at (100,200): btn (Control), "
         "front-most inner (Node)"},
        // What acts may turn itself off at once (a button off until the answer).
        {"a control that turns itself off as it acts",
         [&](engine::Node* panel) {
             engine::Control* control = engine::Control::create();
             control->setName("btn");
             control->setContentSize(size);
             panel->addChild(control);
             auto* l = addTouchListener(control);
             // Keeps a copy of the original callback, because the replacement below has to call
             // it; going through the listener's field again would call the replacement itself
             // without end.
             auto began = l->onTouchBegan;
             l->onTouchBegan = [began, control](engine::Touch* t, engine::Event* e) {
                 // Turned off before the claim is returned, so the control is already disabled
                 // once the touch has been delivered. The tap must still pass, which means the
                 // state that counts is the one the control had before the finger went down.
                 control->setEnabled(false);
                 return began(t, e);
             };
         },
         true, ""},
        {"a listener of the panel claims it",
         [&](engine::Node* panel) {
             plain(panel);
             addTouchListener(panel);
         },
         true, ""},
        {"a listener of no node claims it",
         [&](engine::Node* panel) {
             plain(panel);
             auto* l = engine::EventListenerTouchOneByOne::create();
             l->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
             // Held as the base pointer because the cleanup casts the void pointer back to
             // EventListener; a void pointer must be cast back to the type it was made from.
             engine::EventListener* listener = l;
             dispatcher()->addEventListenerWithFixedPriority(listener, 1);
             // A fixed-priority listener belongs to no node, so removing the panel would leave it
             // in the dispatcher, where it would claim the touches of the rows after it. The
             // panel's user data carries it to the cleanup.
             panel->setUserData(listener);
         },
         true, ""},
        {"a listener of all fingers hears its end",
         [&](engine::Node* panel) {
             plain(panel);
             auto* l = engine::EventListenerTouchAllAtOnce::create();
             // Listeners of this kind have no claim to return, so having the end of the touch
             // delivered to them is what makes the tap answered.
             l->onTouchesEnded = [](const std::vector<engine::Touch*>&, engine::Event*) {};
             dispatcher()->addEventListenerWithSceneGraphPriority(l, panel);
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* step : {"tap", "tapignored"}) {
            SCOPED_TRACE(step);
            // Built anew for both steps, because a row may change its nodes while being tapped:
            // the control that turns itself off would be disabled already on a second pass.
            engine::Node* panel = makeNode("panel", engine::Size(400, 400));
            panel->setPosition(engine::Vec2(100, 200));
            scene->addChild(panel);
            c.build(panel);
            frame = 0;
            JourneyRunner runner(
                parse((std::string(step) + " btn within 3\n").c_str()), [] { return 1; },
                [] { return true; });
            // True when the step should succeed. An answered row gives Done for tap and Failed for
            // tapignored; an unanswered one gives Failed for tap (false == true) and Done for
            // tapignored (false == false).
            const bool wantDone = c.answered == (std::string(step) == "tap");
            EXPECT_EQ(run(runner, 5), wantDone ? JourneyRunner::State::Done : JourneyRunner::State::Failed)
                << runner.failure();
            if (std::string(step) == "tap" && !c.answered) {
                EXPECT_NE(runner.failure().find(
                              std::string("(tap btn within 3): a tap that nothing answered: ") + c.says),
                          std::string::npos)
                    << runner.failure();
                // An unanswered tap is a failure of its own kind and must not read like a wait
                // that ran out of frames.
                EXPECT_EQ(runner.failure().find("not met"), std::string::npos) << runner.failure();
            }
            if (std::string(step) == "tapignored" && c.answered) {
                EXPECT_NE(runner.failure().find("the tap was answered by "), std::string::npos)
                    << runner.failure();
            }
            // Set by the fixed-priority row; null in the others, where the listeners are tied to
            // nodes of the panel.
            if (auto* fixed = static_cast<engine::EventListener*>(panel->getUserData()))
                dispatcher()->removeEventListener(fixed);
            panel->removeFromParent();
            // Checked for failed steps as well, since a finger left down would carry over into the
            // next row.
            EXPECT_EQ(engine::input::activeTouchCount(), 0u); // the finger came up either way
        }
    }
}

// A finger drawn across nodes: down on the first, a frame later on each next one, lifted on
// the last; it waits until every node can be reached, and fails naming the one that cannot.
TEST_F(JourneyRunTest, TracesAFingerAcrossItsNodesAFrameAPiece) {
    std::vector<engine::Vec2> moves;
    auto* board = makeNode("board", engine::Director::getInstance()->getVisibleSize());
    scene->addChild(board);
    auto* listener = addTouchListener(board);
    // Replaces the move callback so that positions are kept besides the log entry; began and ended
    // still come from the fixture's listener.
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) {
        calls.push_back("board:moved");
        moves.push_back(t->getLocation());
    };
    const engine::Vec2 at[] = {{40, 50}, {80, 50}, {120, 90}};
    for (int i = 0; i < 3; ++i) {
        // With no size a node's centre is its position, so the moves can be compared with the
        // points exactly.
        engine::Node* piece = makeNode("p" + std::to_string(i), engine::Size(0, 0));
        piece->setPosition(at[i]);
        board->addChild(piece);
    }
    {
        auto steps = parse("trace p0 p1 p2 within 20\nframes 1\n");
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[0].kind, JourneyStep::Kind::Trace);
        EXPECT_EQ(steps[0].names, (std::vector<std::string>{"p0", "p1", "p2"}));
        EXPECT_EQ(steps[0].frames, 20);
        bool ready = false;
        JourneyRunner runner(
            std::move(steps), [] { return 1; }, [&] { return ready; });
        EXPECT_EQ(run(runner, 3), JourneyRunner::State::Running);
        EXPECT_TRUE(calls.empty()) << "no finger before the screen settles";
        ready = true;
        // A single frame after settling puts the finger down on p0 and goes no further; the two
        // moves need later frames.
        EXPECT_EQ(run(runner, 1), JourneyRunner::State::Running);
        EXPECT_EQ(calls, (std::vector<std::string>{"board:began"}));
        EXPECT_EQ(run(runner, 10), JourneyRunner::State::Done);
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"board:began", "board:moved", "board:moved", "board:ended"}));
        // Three nodes make two moves, as the first node is where the finger goes down. Here they
        // go to (80,50) and (120,90).
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0], at[1]);
        EXPECT_EQ(moves[1], at[2]);
    }
    // A node past the screen's edge is never reached: no finger goes down, the line says where.
    board->getChildByName("p2")->setPosition(engine::Vec2(-30, 50));
    // The first stroke left its entries in the log, and the check below is that nothing at all is
    // added.
    calls.clear();
    // p0 could be reached, yet no finger may go down on it: the whole path is needed before the
    // stroke starts, or a failing trace would leave half a gesture in the app.
    JourneyRunner lost(
        parse("trace p0 p2 within 3\n"), [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(lost, 10), JourneyRunner::State::Failed);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(lost.failure().find("p2 is off the screen at (-30,50)"), std::string::npos) << lost.failure();
    JourneyRunner missing(
        parse("trace p0 p9 within 3\n"), [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(missing, 10), JourneyRunner::State::Failed);
    EXPECT_NE(missing.failure().find("no visible node p9"), std::string::npos) << missing.failure();
}

// A step's limit counts from the frame where its turn comes, not from the start of the journey.
TEST_F(JourneyRunTest, AWaitNotMetFailsNamingTheStep) {
    JourneyRunner runner(
        parse("frames 2\nnode _missing within 4\n"), [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(runner, 20), JourneyRunner::State::Failed);
    EXPECT_NE(runner.failure().find("line 2 (node _missing within 4)"), std::string::npos)
        << runner.failure();
    // Two frames for the first step and four of waiting for the second; run then stops, leaving 14
    // of its 20 frames unplayed.
    EXPECT_EQ(frame, 6);
}

// A folder of this process alone (test binaries may run side by side), gone at the end.
namespace {
// Removes the folder when the test leaves its scope, also when a fatal assertion returns early. It
// does not create the folder.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() {
        std::error_code ec;
        // The overload with an error code is used because an exception thrown from a destructor
        // would end the process.
        std::filesystem::remove_all(path, ec);
    }
};
} // namespace

// An include adds no step of its own; the steps of the named file take its place. Each step
// remembers the file and line it was written on, so errors can point there rather than to the
// include.
TEST(JourneyParseTest, IncludedFilesAndTheirErrors) {
    const std::string dir = testing::TempDir() + "/journey-include-" + std::to_string(::getpid());
    // A process id can come round again, so leftovers of an earlier run are cleared before the
    // folder is filled.
    std::filesystem::remove_all(dir);
    const ScratchFolder scratch{dir};
    std::filesystem::create_directories(dir + "/parts");
    // The unnamed stream is closed at the end of the statement, so the text is on disk before a
    // journey is loaded.
    std::ofstream(dir + "/parts/first") << "screen 63\ntap btn_go # go\n";
    std::ofstream(dir + "/road") << "include parts/first\nframes 5\n";
    // Includes itself. It is caught by the limit on nesting, so the expected message speaks of
    // depth and not of a loop.
    std::ofstream(dir + "/loop") << "include loop\n";
    std::ofstream(dir + "/bad") << "frames 1\ninclude parts/broken\n";
    std::ofstream(dir + "/parts/broken") << "\nwalk home\n";

    std::vector<JourneyStep> steps;
    std::string error;
    ASSERT_TRUE(host::loadJourney(dir + "/road", steps, error)) << error;
    // Two steps from the included file followed by the one after the include.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].name, "btn_go");
    EXPECT_EQ(steps[1].file, "first"); // a step of an included file names it
    EXPECT_EQ(steps[1].line, 2);
    // An empty name stands for the journey that was loaded itself, so its steps are told by line
    // alone.
    EXPECT_EQ(steps[2].file, "");
    EXPECT_EQ(steps[2].line, 2);

    EXPECT_FALSE(host::loadJourney(dir + "/loop", steps, error));
    EXPECT_NE(error.find("nest too deep"), std::string::npos) << error;
    EXPECT_FALSE(host::loadJourney(dir + "/bad", steps, error));
    EXPECT_NE(error.find("broken: line 2: unknown step"), std::string::npos) << error;
    EXPECT_FALSE(host::loadJourney(dir + "/missing", steps, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;

    // What is not a regular journey file is refused, given or included.
    std::ofstream(dir + "/folder") << "include parts\n";
    // One character over the limit, on the second line, so the refusal must also carry the right
    // line number.
    std::ofstream(dir + "/long") << "frames 1\n" << std::string(host::kMaxJourneyLine + 1, 'x') << "\n";
    // One byte over the limit, made of newlines alone, so that the size is the reason for the
    // refusal and not the length of a line.
    std::ofstream(dir + "/large") << std::string(static_cast<std::size_t>(host::kMaxJourneyBytes) + 1, '\n');
    // The device reads without end, so it has to be turned away by its kind before its content is
    // read. A folder is refused in the same words whether it is given or included.
    const struct {
        std::string path;
        const char* says;
    } refused[] = {
        {"/dev/zero", "/dev/zero is not a regular file"},
        {dir + "/parts", "parts is not a regular file"},
        {dir + "/folder", "parts is not a regular file"},
        {dir + "/long", "line 2 is longer than 4096 characters"},
        {dir + "/large", "is larger than 1048576 bytes"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(host::loadJourney(r.path, steps, error)) << r.path;
        EXPECT_NE(error.find(r.says), std::string::npos) << r.path << " -> " << error;
    }
}

// Request steps read the server's requests in the order it got them: each checks the
// first request of its path after the one the last request step met.
TEST_F(JourneyRunTest, RequestStepsCheckFieldsInOrder) {
    std::vector<host::JourneyWorld::Request> got;
    host::JourneyWorld world;
    // Returns the requests from index first onward. The comparison guards the iterator arithmetic:
    // with two requests got and first at 2 the answer is empty, and anything past the end must not
    // form an iterator.
    world.requests = [&got](std::size_t first) {
        return first < got.size() ? std::vector<host::JourneyWorld::Request>(got.begin() + first, got.end())
                                  : std::vector<host::JourneyWorld::Request>{};
    };
    struct Case {
        const char* journey;
        std::vector<host::JourneyWorld::Request> requests;
        JourneyRunner::State state;
        const char* says;
    };
    // Values are compared as JSON, so quotes in the script matter: questId="1001" meets the text
    // "1001" but not the number 1001. A dotted key walks inward, list.0.id being the id of the
    // first entry of list. A requests step counts by path, leaving other paths out of the number.
    const Case cases[] = {
        {"request a/start questId=\"1001\" deckId=1 list.0.id=[]\n",
         {{"a/start", R"({"questId":"1001","deckId":1,"list":[{"id":[]}]})"}},
         JourneyRunner::State::Done,
         ""},
        // A number where the server expects text is a different request.
        {"request a/start questId=\"1001\"\n",
         {{"a/start", R"({"questId":1001})"}},
         JourneyRunner::State::Failed,
         "the request's questId is 1001"},
        {"request a/start deckId=1\n",
         {{"a/start", R"({"questId":"1"})"}},
         JourneyRunner::State::Failed,
         "the request has no deckId"},
        // The second step cannot meet the request the first one met.
        {"request b/x\nrequest a/y\nrequest b/x within 3\n",
         {{"b/x", ""}, {"a/y", ""}},
         JourneyRunner::State::Failed,
         "line 3 (request b/x within 3): not met"},
        {"norequest a/finish\n", {{"a/start", ""}}, JourneyRunner::State::Done, ""},
        {"norequest a/finish\n", {{"a/finish", ""}}, JourneyRunner::State::Failed, "the server got it"},
        {"requests a/draw 1\n", {{"a/draw", ""}, {"a/list", ""}}, JourneyRunner::State::Done, ""},
        {"requests a/draw 0\n", {{"a/list", ""}}, JourneyRunner::State::Done, ""},
        // A draw sent twice, or not at all.
        {"frames 1\nrequests a/draw 1\n",
         {{"a/draw", ""}, {"a/draw", ""}},
         JourneyRunner::State::Failed,
         "line 2 (requests a/draw 1): the server got it 2 times"},
        {"requests a/draw 1\n", {{"a/list", ""}}, JourneyRunner::State::Failed, "the server got it 0 times"},
    };
    for (const Case& c : cases) {
        // Filled before the runner is built, as the world's callback reads this vector by
        // reference.
        got = c.requests;
        JourneyRunner runner(
            parse(c.journey), [] { return 1; }, [] { return true; }, world);
        EXPECT_EQ(run(runner, 10), c.state) << c.journey;
        // Rows that end in Done have an empty text here, and searching for an empty string
        // succeeds at once, so one check serves both outcomes.
        EXPECT_NE(runner.failure().find(c.says), std::string::npos)
            << c.journey << " -> " << runner.failure();
    }
}

// A long journey's steps cost what came since they last looked: each request is handed to the
// runner once, however many frames a step waits, and the checks still see all of them.
TEST_F(JourneyRunTest, RequestsAreReadOnceEach) {
    std::vector<host::JourneyWorld::Request> got;
    std::size_t handed = 0;
    host::JourneyWorld world;
    world.requests = [&](std::size_t first) {
        std::vector<host::JourneyWorld::Request> out;
        // The part not yet handed out, from first to the end; the caller is expected to ask for
        // more by raising first.
        if (first < got.size()) out.assign(got.begin() + static_cast<std::ptrdiff_t>(first), got.end());
        // Adds up what all calls returned, so a request handed out twice is counted twice.
        handed += out.size();
        return out;
    };
    JourneyRunner runner(
        parse("request a/finish within 50\nrequests a/poll 40\nnorequest a/retire\n"), [] { return 1; },
        [] { return true; }, world);
    // Written out instead of calling run because a request has to arrive before each frame. The
    // five frames after the fortieth leave room for the two counting steps.
    for (long f = 1; f <= 45 && runner.state() == JourneyRunner::State::Running; ++f) {
        if (f <= 40) got.push_back({"a/poll", ""}); // a request a frame while the first step waits
        // Ends the first step's wait on frame 40, within its limit of 50.
        if (f == 40) got.push_back({"a/finish", ""});
        engine::Director::getInstance()->mainLoop();
        runner.afterFrame(++frame);
    }
    EXPECT_EQ(runner.state(), JourneyRunner::State::Done) << runner.failure();
    // 41 requests came in: 40 polls and the finish. Reading from the start on each frame would
    // have handed out at least 1+2+...+40 = 820.
    EXPECT_EQ(handed, got.size());
}

TEST_F(JourneyRunTest, FileRowAndStopSteps) {
    const std::string dir = testing::TempDir() + "/journey-files-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    const ScratchFolder scratch{dir};
    std::filesystem::create_directories(dir);
    host::JourneyWorld world;
    world.dataDir = dir;
    // Shared by reference with the table callback, so changing it later is like the game updating
    // its row.
    int playStatus = 1;
    world.readTable = [&playStatus](const std::string& table) {
        host::JourneyWorld::Table t;
        // A table of another name is returned without being marked as known, which a row step
        // reports as an error rather than as a row not found.
        if (table != "TQuestStatus") return t;
        t.known = true;
        t.rows.push_back({{"questId", "1001"}, {"playStatus", std::to_string(playStatus)}});
        // Tells a field the table lacks from one whose value merely differs; the first fails a row
        // step, the second is worth waiting for.
        t.hasField = [](const std::string& field) { return field == "questId" || field == "playStatus"; };
        return t;
    };
    JourneyRunner runner(
        parse("file save.bin within 5\nnofile save.bin within 5\nrow TQuestStatus questId=1001 playStatus=2\n"
              "stop\nframes 5\n"),
        [] { return 1; }, [] { return true; }, world);
    // Each pause of two frames holds the journey at one step until the test brings about what it
    // waits for: the file appears, it goes away, the row changes.
    EXPECT_EQ(run(runner, 2), JourneyRunner::State::Running);
    std::ofstream(dir + "/save.bin") << "x";
    EXPECT_EQ(run(runner, 2), JourneyRunner::State::Running);
    std::filesystem::remove(dir + "/save.bin");
    EXPECT_EQ(run(runner, 2), JourneyRunner::State::Running); // the row does not match yet
    playStatus = 2;
    // Stopped is an end state apart from Done, reached although a frames step is still left in the
    // script.
    EXPECT_EQ(run(runner, 2), JourneyRunner::State::Stopped);
}

// These steps act without waiting for a condition, but still take a frame each: after one frame
// the first link has been sent and the second has not.
TEST_F(JourneyRunTest, AppLinksReachTheSystemInOrderAFrameEach) {
    host::JourneyWorld world;
    // Hides the fixture's touch log of the same name within this test. The parts are joined with
    // bars so that empty ones stay visible.
    std::vector<std::string> calls;
    world.appLink = [&calls](const std::string& host, const std::string& path, const std::string& query) {
        calls.push_back(host + "|" + path + "|" + query);
    };
    world.appResume = [&calls] { calls.push_back("resume"); };
    JourneyRunner runner(
        parse("applink successRestore / accountId=7\napplink error \"\"\nappresume\n"), [] { return 1; },
        [] { return true; }, world);
    EXPECT_EQ(run(runner, 1), JourneyRunner::State::Running);
    EXPECT_EQ(calls, (std::vector<std::string>{"successRestore|/|accountId=7"}));
    EXPECT_EQ(run(runner, 5), JourneyRunner::State::Done);
    // In "error||" the path was given as an empty quoted text and the query was left out; both
    // arrive as empty strings.
    EXPECT_EQ(calls, (std::vector<std::string>{"successRestore|/|accountId=7", "error||", "resume"}));
}

// A back step presses the device's back key once, on its own frame, whatever is on the screen;
// the steps after it wait for what it did.
TEST_F(JourneyRunTest, ABackStepPressesTheBackKeyOnceOnItsFrame) {
    engine::Node* screenNode = makeNode("screen");
    scene->addChild(screenNode);
    std::vector<long> pressedAt;
    auto* listener = engine::EventListenerKeyboard::create();
    // Listens to the release, so a key that was pressed and never let go would not be recorded.
    listener->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) pressedAt.push_back(frame);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, screenNode);
    // Left without callbacks, since the back key goes through the engine's own events.
    host::JourneyWorld world;
    JourneyRunner runner(
        parse("frames 2\nback\nframes 3\nback\n"), [] { return 1; }, [] { return true; }, world);
    EXPECT_EQ(run(runner, 3), JourneyRunner::State::Running);
    EXPECT_EQ(pressedAt, (std::vector<long>{3}));
    EXPECT_EQ(run(runner, 10), JourneyRunner::State::Done);
    // Frames 1 and 2 pass, the key comes on 3, frames 4 to 6 pass and the second key comes on 7.
    // One entry for each step also shows that the key does not repeat while later steps wait.
    EXPECT_EQ(pressedAt, (std::vector<long>{3, 7}));
}

// A layer step switches the server's replies at once, between the steps around it; one the
// server refuses (or a run without the embedded server) fails, saying why.
TEST_F(JourneyRunTest, LayerStepsSwitchTheRepliesInOrder) {
    host::JourneyWorld world;
    std::vector<std::string> calls;
    world.layer = [&calls](const std::string& layer, std::string& why) {
        calls.push_back(layer);
        // Filled in on success too, so the runner has to go by the returned flag and not by
        // whether a reason was written.
        why = "no layer " + layer;
        return layer != "nosuch";
    };
    JourneyRunner runner(
        parse("layer gift-code\nframes 2\nlayer\n"), [] { return 1; }, [] { return true; }, world);
    // The switch happens on the first frame, while the journey goes on to its two frames of
    // waiting.
    EXPECT_EQ(run(runner, 1), JourneyRunner::State::Running);
    EXPECT_EQ(calls, (std::vector<std::string>{"gift-code"}));
    EXPECT_EQ(run(runner, 5), JourneyRunner::State::Done);
    // A layer step without a name passes the empty string, which is how the switch back to no
    // layer is asked for.
    EXPECT_EQ(calls, (std::vector<std::string>{"gift-code", ""}));

    JourneyRunner refused(
        parse("layer nosuch\nframes 1\n"), [] { return 1; }, [] { return true; }, world);
    EXPECT_EQ(run(refused, 3), JourneyRunner::State::Failed);
    EXPECT_NE(refused.failure().find("line 1 (layer nosuch): no layer nosuch"), std::string::npos)
        << refused.failure();
    // With no layer callback in the world the step fails with a reason of the runner's own; the
    // missing callback must not be called.
    JourneyRunner alone(
        parse("layer gift-code\n"), [] { return 1; }, [] { return true; }, host::JourneyWorld{});
    EXPECT_EQ(run(alone, 3), JourneyRunner::State::Failed);
    EXPECT_NE(alone.failure().find("the game server has no layers"), std::string::npos) << alone.failure();
}

// The harness's own errors: each line fails the journey at once or at its limit, with a line
// that names the step (the host then exits 3).
TEST_F(JourneyRunTest, FailingLinesNameTheirStep) {
    host::JourneyWorld world;
    world.requests = [](std::size_t first) {
        // A single draw at index 0 and nothing after it, so the count comes to 1 however many
        // frames a step looks.
        return first == 0 ? std::vector<host::JourneyWorld::Request>{{"a/draw", ""}}
                          : std::vector<host::JourneyWorld::Request>{};
    };
    world.readTable = [](const std::string& table) {
        host::JourneyWorld::Table t;
        // Rows and fields are filled in for unknown tables as well, so the refusal of TStoryLine
        // can come from this flag alone.
        t.known = table == "TUserCard";
        t.rows.push_back({{"cardId", "10001"}});
        t.hasField = [](const std::string& field) { return field == "cardId"; };
        return t;
    };
    engine::Label* label = engine::Label::createWithSystemFont("Hello", "", 20);
    label->setName("txt_title");
    scene->addChild(label);
    // Unknown tables, unknown fields and wrong counts are mistakes that waiting would not mend. A
    // text that differs or a node that is absent runs to its limit first, and the message then
    // adds what was seen instead.
    const struct {
        const char* journey;
        JourneyRunner::State state;
        const char* says;
    } cases[] = {
        {"requests a/draw 1\nrow TUserCard cardId=10001\ntext txt_title Hello\n", JourneyRunner::State::Done,
         ""},
        {"row TStoryLine storyId=1\n", JourneyRunner::State::Failed,
         "line 1 (row TStoryLine storyId=1): there is no player table TStoryLine"},
        {"row TUserCard cardLevel=1\n", JourneyRunner::State::Failed, "TUserCard has no field cardLevel"},
        {"requests a/draw 2\n", JourneyRunner::State::Failed,
         "line 1 (requests a/draw 2): the server got it 1 times"},
        {"frames 1\ntext txt_title \"Hello world\" within 3\n", JourneyRunner::State::Failed,
         "line 2 (text txt_title \"Hello world\" within 3): not met within 3 frames; txt_title shows "
         "\"Hello\""},
        {"text txt_missing Hello within 2\n", JourneyRunner::State::Failed, "no visible node txt_missing"},
        {"type txt_title abc\n", JourneyRunner::State::Failed, "txt_title is not an edit box (Label)"},
    };
    for (const auto& c : cases) {
        // Each row is a journey of its own and starts from frame 1 again.
        frame = 0;
        JourneyRunner runner(
            parse(c.journey), [] { return 1; }, [] { return true; }, world);
        EXPECT_EQ(run(runner, 10), c.state) << c.journey;
        EXPECT_NE(runner.failure().find(c.says), std::string::npos)
            << c.journey << " -> " << runner.failure();
    }
    // An unknown step does not get as far as a runner: the parser refuses it, and its message
    // repeats the line as written.
    std::vector<JourneyStep> steps;
    std::string error;
    EXPECT_FALSE(host::parseJourney("walk home\n", steps, error));
    EXPECT_NE(error.find("line 1: unknown step: walk home"), std::string::npos) << error;
}

// A player's typing: a tap opens the box, what it held goes, the box's rules cut the text.
TEST_F(JourneyRunTest, TypeEntersTextUnderTheBoxRules) {
    engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), engine::Scale9Sprite::create());
    box->setName("edit_name");
    box->setPosition(engine::Vec2(100, 300));
    // Cuts "Pelmora road" to "Pelmo". Had the old text stayed, the box would have no more than two
    // characters free and show "oldPe".
    box->setMaxLength(5);
    box->setText("old");
    scene->addChild(box);
    engine::EditBox* digits = engine::EditBox::create(engine::Size(200, 40), engine::Scale9Sprite::create());
    digits->setName("edit_code");
    // Placed 80 above the first box, twice the height of either, so the tap that opens one cannot
    // land on the other.
    digits->setPosition(engine::Vec2(100, 380));
    // Letters are dropped one by one rather than the entry being refused, which leaves "12" of
    // "a1b2".
    digits->setInputMode(engine::EditBox::InputMode::NUMERIC);
    scene->addChild(digits);
    JourneyRunner runner(
        parse("type edit_name \"Pelmora road\"\ntext edit_name Pelmo within 2\n"
              "type edit_code a1b2\ntext edit_code 12 within 2\n"),
        [] { return 1; }, [] { return true; });
    EXPECT_EQ(run(runner, 10), JourneyRunner::State::Done) << runner.failure();
    EXPECT_EQ(box->getText(), "Pelmo");
    EXPECT_FALSE(box->isEditing()); // the return key ended the editing
    EXPECT_EQ(digits->getText(), "12");
}

// Inside quotes a hash sign is text and spaces do not split words; a backslash keeps a quote from
// closing the text. Outside them a hash starts a comment as usual.
TEST(JourneyParseTest, QuotedTexts) {
    std::vector<JourneyStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseJourney("text a \"one # two\" within 4 # the title\n"
                                   "type b \"say \\\"hi\\\"\"\ntext c \"\"\n"
                                   "request x/y name=\"a b\"\n",
                                   steps, error))
        << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, JourneyStep::Kind::Text);
    EXPECT_EQ(steps[0].value, "one # two");
    EXPECT_EQ(steps[0].frames, 4);
    // The step keeps its line as written, quotes included and the trailing comment cut off. This
    // is the form shown in brackets in failure messages.
    EXPECT_EQ(steps[0].text, "text a \"one # two\" within 4");
    EXPECT_EQ(steps[1].kind, JourneyStep::Kind::Type);
    EXPECT_EQ(steps[1].value, "say \"hi\"");
    EXPECT_EQ(steps[2].value, "");
    ASSERT_EQ(steps[3].fields.size(), 1u);
    // The quotes stay on a request check, unlike the text and type values above, because they tell
    // JSON text from a number when the request is compared.
    EXPECT_EQ(steps[3].fields[0].second, "\"a b\"");
    // A quote left open, characters directly after a closing quote, and a type step without its
    // text.
    for (const char* bad : {"text a \"open", "text a \"x\"y", "type a"}) {
        EXPECT_FALSE(host::parseJourney(bad, steps, error)) << bad;
    }
}

} // namespace

// The search covers the root itself and returns the first match in child order, so "row" gives the
// node added first. A key=value selector reaches the second by its tag, and a field that no node
// has finds nothing instead of raising an error.
TEST_F(JourneyRunTest, FindsByNameTypeTagOrDumpField) {
    engine::Node* first = makeNode("row", engine::Size(10, 10));
    first->setTag(7);
    engine::Node* second = makeNode("row", engine::Size(10, 10));
    second->setTag(1001);
    scene->addChild(first);
    scene->addChild(second);
    EXPECT_EQ(host::findVisibleNode(scene, "row"), first);
    EXPECT_EQ(host::findVisibleNode(scene, "tag=1001"), second);
    EXPECT_EQ(host::findVisibleNode(scene, "type=Scene"), scene);
    EXPECT_EQ(host::findVisibleNode(scene, "tag=5"), nullptr);
    EXPECT_EQ(host::findVisibleNode(scene, "colour=red"), nullptr);
    // A leading '=' is no field: it is looked up as a name.
    EXPECT_EQ(host::findVisibleNode(scene, "=row"), nullptr);
}
