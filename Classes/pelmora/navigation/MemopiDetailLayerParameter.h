#pragma once
// The memory-piece detail's argument (237): a piece by its master id or by the player's
// record (the other id 0), whether the screen is shown with an OK button instead of the
// way back, and whether its story button is hidden.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MemopiDetailLayerParameter : public SceneParameter {
public:
    static MemopiDetailLayerParameter* createParameterByMemoryPiece(std::int64_t memoryPieceId, bool okMode,
                                                                    bool storyHidden);
    static MemopiDetailLayerParameter* createParameterByUserMemoryPiece(std::int64_t userMemoryPieceId,
                                                                        bool okMode, bool storyHidden);

    // The player's record's piece when that record exists, else the master id.
    std::int64_t getMemoryPieceId() const;
    // That piece has a story; the player has opened it. Defined beside the story rule
    // (logic/MemopiLogic.cpp), which sits a floor above.
    bool hasStory() const;
    bool isStoryReleased() const;

    std::int64_t memoryPieceId = 0;
    std::int64_t userMemoryPieceId = 0;
    bool okMode = false;
    bool storyHidden = false;
};

// The memory-piece story's arguments, of its opening (235) and of its reader (234): the
// story, its piece and the screen to go back to.
class MemopiStoryParameter : public SceneParameter {
public:
    MemopiStoryParameter() = default;
    MemopiStoryParameter(std::int64_t story, std::int64_t piece, int parentScene)
        : storyId(story), memopiId(piece), parentSceneType(parentScene) {}
    std::int64_t storyId = 0;
    std::int64_t memopiId = 0;
    int parentSceneType = 0;
};
class MemopiScenarioTopLayerParameter : public MemopiStoryParameter {
public:
    using MemopiStoryParameter::MemopiStoryParameter;
};
class MemopiScenarioLayerParameter : public MemopiStoryParameter {
public:
    using MemopiStoryParameter::MemopiStoryParameter;
};
