#include "Classes/pelmora/Scene/event/EventTopStory.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace eventtopstory {

namespace {
std::int64_t s_leftFor = 0;
} // namespace

Pending take() {
    const std::int64_t leftFor = s_leftFor;
    s_leftFor = 0;
    ConfigEvent* event = ConfigEvent::getInstance();
    const std::int64_t stories[] = {event->getBeforeStoryId(), event->getAfterStoryId(),
                                    event->getGuildBeforeStoryId(), event->getGuildAfterStoryId()};
    Pending pending;
    for (std::size_t i = 0; i < 4; ++i) {
        if (stories[i] == 0) continue;
        if (TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), stories[i]).playStatus == 2)
            break;
        if (stories[i] == leftFor) {
            // The reader came back without the story marked read (it could not be opened, or
            // its finish did not count). Played again, it would bring the reader back, and the
            // reader this top, for ever: once per visit is enough.
            engine::log(engine::LogLevel::Warn, "event top: story %lld still unread, page built",
                        static_cast<long long>(stories[i]));
            break;
        }
        pending.storyId = stories[i];
        pending.isBefore = i == 0;
        break;
    }
    return pending;
}

void leavingFor(std::int64_t storyId) {
    s_leftFor = storyId;
}

void resetForTests() {
    s_leftFor = 0;
}

} // namespace eventtopstory
