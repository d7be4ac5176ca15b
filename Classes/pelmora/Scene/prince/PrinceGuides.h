#pragma once
// What the training, evolution and farewell screens' guides share: the one-time explanation
// of a screen (its section tutorial) and the run of a beginner lesson's lines in one window.
#include <functional>
#include <string>
#include <vector>

class ConfigBeginnerLesson;
class MStoryText;
class PelmoraCoreLayer;
class TutorialMessageParts;

namespace princeguides {

constexpr int kSectionTag = 101;
constexpr int kGuideZOrder = 2147483643;
constexpr int kPopupZOrder = 2147483646;
constexpr float kSectionDelay = 0.1f;

// Lays the screen's explanation of that option over it: its lines are fetched, each next line
// shows its image, and reading the last one sends the section's finish with the screen as
// delegate. A section without a script takes its overlay away again.
// `reuse`: an overlay already under the section tag is set up again instead of a new one.
TutorialMessageParts* showSectionTutorial(PelmoraCoreLayer* screen, int sceneType, int option,
                                          bool reuse = false);
// The finish answered (or failed): the explanation is taken away.
void removeSectionTutorial(PelmoraCoreLayer* screen);
// The explanation of that option: started on the server first when it never was (the start
// reply shows it 0.1 s later, on the screens), else shown at once.
void startSectionTutorial(PelmoraCoreLayer* screen, int sceneType, int option);

// Shows the lines one after the other in one lesson window of that tag (null without lines or
// without the overlay: then `onRead` runs at once). `onLine` runs for every line as it
// shows; `onRead` after the last one is read.
TutorialMessageParts*
showLessonLines(PelmoraCoreLayer* screen, const std::vector<MStoryText>& lines, int tag,
                const std::function<void(TutorialMessageParts*, const MStoryText&)>& onLine,
                const std::function<void()>& onRead);
// The same over the screen's own list of the lines not shown yet: each line leaves it as it
// shows, and it is emptied when there is no window to show them in. The list must outlive the
// window (a member of the screen).
TutorialMessageParts*
showLessonLines(PelmoraCoreLayer* screen, std::vector<MStoryText>& pending, int tag,
                const std::function<void(TutorialMessageParts*, const MStoryText&)>& onLine,
                const std::function<void()>& onRead);
// Removes the screen's overlay of that tag, when it is one.
void removeOverlay(PelmoraCoreLayer* screen, int tag);

// Records the lesson's guided step with the screen's request object (the screen its delegate).
// The object refuses a second send while one is on its way, and a refused record is a lost
// step, so what comes next (`then`) waits in `pending` for the answer; it runs at once when the
// record cannot go.
void recordLessonStep(ConfigBeginnerLesson* request, std::function<void()>& pending,
                      std::function<void()> then);
// The record was answered (or failed): what waited for it runs.
void lessonStepAnswered(std::function<void()>& pending);
// Routes a reply of the lesson's requests: the hand-out's to `onHandOut`, the step record's to
// what waited for it. False for any other path.
bool lessonReplied(const std::string& apiPath, std::function<void()>& pending,
                   const std::function<void()>& onHandOut);

// The lesson's hand-out popup (the items handed out now, or that they were before), named, its
// button closing it; `onClosed` runs once it has closed, or at once when it cannot be read.
void openDistributionPopup(PelmoraCoreLayer* screen, bool received, const char* name,
                           const std::function<void()>& onClosed);
// The back key on an open hand-out popup of one of those names: closed, true.
// `cue` plays first (none when null).
bool closeDistributionPopup(PelmoraCoreLayer* screen, const char* name, const char* receivedName,
                            const char* cue = "11002");

} // namespace princeguides
