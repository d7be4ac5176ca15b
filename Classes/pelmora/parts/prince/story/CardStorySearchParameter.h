#pragma once
// The new-story list's prince search, copied whole between the list and its search popup,
// and what the popup asks of the screen that opened it.
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"

class PelmoraCoreLayer;
class PelmoraOptionManager;
class TUserCardStoryStatusInfo;

// The names of the three match-all search conditions.
inline constexpr const char* kStoryDefaultPrinceName = CardSelectLogic::kStoryPrinceNameCaption;
inline constexpr const char* kStoryDefaultActorName = CardSelectLogic::kStoryCvNameCaption;
inline constexpr const char* kStoryDefaultEventName = CardSelectLogic::kStoryEventCaption;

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
