#pragma once
// A beginner lesson's story lines in one message window, one line per message: the window
// is added to `parent`, and `afterLast` runs once the last line has been read.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"

class IWaitManager;
class TutorialMessageParts;
namespace engine {
class Node;
}

namespace lessonlines {

// Null, and nothing shown, when there is no line or the window cannot be read.
TutorialMessageParts* show(engine::Node* parent, IWaitManager* wait, int tag, int zOrder,
                           const std::vector<MStoryText>& lines, std::function<void()> afterLast);
// The same over the owner's lines: the first is shown and dropped, each message's end shows
// and drops the next. The owner keeps `lines` while the window is up.
TutorialMessageParts* showHeld(engine::Node* parent, IWaitManager* wait, int tag, int zOrder,
                               std::vector<MStoryText>& lines, std::function<void()> afterLast);

} // namespace lessonlines
