/*
 * Puts a hidden section overlay on a screen and delays work that has to follow the section's start
 * reply.
 */
#include "Classes/pelmora/tutorial/SectionOverlay.h"

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

#include <utility>

namespace sectionoverlay {

TutorialMessageParts* add(PelmoraCoreLayer* screen, int tag, int zOrder) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "%s: the tutorial overlay cannot be read",
                    screen->getTypeName());
        return nullptr;
    }
    // Nothing can be read yet; showLine turns the window on once the section's lines have arrived.
    parts->setWindowVisible(false);
    parts->setTag(tag);
    parts->setWaitManager(screen);
    screen->addChild(parts, zOrder);
    // The lambda captures nothing and uses the overlay it is handed. reportInitialError holds a
    // reference during the call, so the removal does not destroy the overlay midway.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    return parts;
}

void addAfterStartReply(PelmoraCoreLayer* screen, std::function<void()> add) {
    screen->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                               engine::CallFunc::create(std::move(add)), nullptr));
}

} // namespace sectionoverlay
