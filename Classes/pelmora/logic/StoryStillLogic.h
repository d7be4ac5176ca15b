#pragma once
// Camera moves over a story still, and the still a story awards at its end.
#include <cstdint>
#include <functional>

class MStillCameraWork;
namespace engine {
class FiniteTimeAction;
class Sprite;
} // namespace engine

class StoryStillLogic {
public:
    virtual ~StoryStillLogic() = default;

    // Not yet running: a clean-up of any cross-fade copy, then the row's move, whose own
    // animation runs on apart from the returned action. onFinished runs once at its end.
    static engine::FiniteTimeAction* findCameraWorkAction(const MStillCameraWork& work, engine::Sprite* still,
                                                          std::function<void()> onFinished);
    // Stops the move and puts the still on the row's end framing; the opacity stays.
    static void forceStopCameraWorkAction(const MStillCameraWork& work, engine::Sprite* still);
    // The event still of a story (its first still, when that one is an event still), or -1.
    static int getEscortStillId(long storyId);
};

int findCardStillCount(long cardId);
int findAcquiredCardStillCount(long cardId);
