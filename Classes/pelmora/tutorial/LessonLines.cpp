/*
 * Plays story lines through one message window: the first is set up at creation, and the window's
 * finish callback feeds in the others until the list is empty.
 */
#include "Classes/pelmora/tutorial/LessonLines.h"

#include <memory>

#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

namespace lessonlines {

TutorialMessageParts* showHeld(engine::Node* parent, IWaitManager* wait, int tag, int zOrder,
                               std::vector<MStoryText>& lines, std::function<void()> afterLast) {
    if (!parent || lines.empty()) return nullptr;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return nullptr;
    parts->setupMsgPartsForBeginnerLesson(lines.front(), wait, tag);
    parent->addChild(parts, zOrder);
    // With lines A, B and C, the window opens on A and the vector is left holding B and C.
    lines.erase(lines.begin());
    std::vector<MStoryText>* rest = &lines;
    parts->setCallbackMessageFinish([rest, afterLast](TutorialMessageParts* shown) {
        if (!rest->empty()) {
            // The window's own one-line list stays as it is, so the end of this text comes back to
            // this callback.
            shown->setMessageWindow(rest->front());
            rest->erase(rest->begin());
            return;
        }
        if (afterLast) afterLast();
    });
    return parts;
}

TutorialMessageParts* show(engine::Node* parent, IWaitManager* wait, int tag, int zOrder,
                           const std::vector<MStoryText>& lines, std::function<void()> afterLast) {
    // The lines live with the window.
    auto held = std::make_shared<std::vector<MStoryText>>(lines);
    // Capturing held keeps the vector alive for as long as the callback that reads it.
    return showHeld(parent, wait, tag, zOrder, *held, [held, afterLast] {
        if (afterLast) afterLast();
    });
}

} // namespace lessonlines
