#pragma once
// Values shared by the story list screen and the parts it hands them to: its tabs, the
// memory-piece order, the prince search and the scene parameter.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItemDelegate.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class CellQuestStory;
class PelmoraCoreLayer;
class PelmoraOptionManager;
class TUserCardStoryStatusInfo;

// The names of the three match-all search conditions.
inline constexpr const char* kStoryDefaultPrinceName = "王子名";
inline constexpr const char* kStoryDefaultActorName = "声优名";
inline constexpr const char* kStoryDefaultEventName = "活动相关王子";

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

// The prince tab's search; copied whole to and from the search popup.
class CardStorySearchParameter {
public:
    CardStorySelectCondition princeCondition;
    CardStorySelectCondition actorCondition;
    CardStorySelectCondition eventCondition;
    int sortType = 0;      // 0 story update date, 1 release date, 2 card level
    int conditionType = 0; // 0 none, 1 level allows evolution, 2 level allows the last story
    int descendOrder = 0;  // 1 ascending; anything else descending

    // The three match-all conditions under the screen's default names, integers 0.
    static CardStorySearchParameter createDefault();
    // Labels, values and integers; predicates and target ids are not compared.
    bool isSameSetting(const CardStorySearchParameter& other) const;
    bool isDefault() const;
    // Saved labels that no condition of the list carries any more fall back to the defaults.
    void loadCardStorySetting(PelmoraOptionManager* options,
                              const std::vector<TUserCardStoryStatusInfo>& statusList);
    void saveCardStorySetting(PelmoraOptionManager* options) const;
};

// What the story search popup asks of the screen that opened it.
class INewStorySearchPopupScene {
public:
    virtual ~INewStorySearchPopupScene() = default;
    virtual std::vector<TUserCardStoryStatusInfo> getStoryStatusInfoList() = 0;
    virtual PelmoraCoreLayer* getCoreLayer() = 0;
    virtual void applySearchParameter(CardStorySearchParameter parameter) = 0;
};
