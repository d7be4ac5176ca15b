#pragma once
// Values shared by the story list screen and the parts it hands them to: its tabs, the
// memory-piece order, the prince search and the scene parameter.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/prince/story/CardStorySearchParameter.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItemDelegate.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class CellQuestStory;
class PelmoraCoreLayer;
class PelmoraOptionManager;
class TUserCardStoryStatusInfo;

enum StoryMode : int {
    STORY_MODE_PRINCE = 1,
    STORY_MODE_MEMOPI = 2,
    STORY_MODE_CORRELATIVE = 3,
    STORY_MODE_SIDE = 4,
};

enum StorySortType : int {
    STORY_SORT_UPDATE_DATE = 0,
    STORY_SORT_RELEASE_DATE = 1,
};
