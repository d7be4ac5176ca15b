#include "Classes/pelmora/tutorial/LessonLines.h"

#include <memory>

#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

namespace lessonlines {

TutorialMessageParts* show(engine::Node* parent, IWaitManager* wait, int tag, int zOrder,
                           const std::vector<MStoryText>& lines, std::function<void()> afterLast) {
    if (!parent || lines.empty()) return nullptr;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return nullptr;
    parts->setupMsgPartsForBeginnerLesson(lines.front(), wait, tag);
    parent->addChild(parts, zOrder);
    auto rest = std::make_shared<std::vector<MStoryText>>(lines.begin() + 1, lines.end());
    parts->setCallbackMessageFinish([rest, afterLast](TutorialMessageParts* shown) {
        if (!rest->empty()) {
            shown->setMessageWindow(rest->front());
            rest->erase(rest->begin());
            return;
        }
        if (afterLast) afterLast();
    });
    return parts;
}

} // namespace lessonlines
