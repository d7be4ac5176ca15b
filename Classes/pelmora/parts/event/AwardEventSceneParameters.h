#pragma once
// What the award vote's screens are opened with, the nominated list's entry and the search
// state its list and search popup share. Any award screen can build another's parameter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/logic/ArchiveSearchLogic.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PelmoraOptionManager;

class AwardEventTopLayerParameter : public SceneParameter {
public:
    // Filled by the end animation when it comes back with the end rewards shown.
    std::vector<ConfigAwardTop::EndRewardInfo> endRewardList;
};

class AwardEventNominatedListLayerParameter : public SceneParameter {
public:
    VotingType votingType{};
    VotingSubType votingSubType{};
    // The list writes its current page back, so a return through the history re-opens it.
    std::int64_t pageIndex = 0;
};

class AwardEventNominatedDetailLayerParameter : public SceneParameter {
public:
    std::int64_t cardId = 0;
    VotingType votingType{};
    VotingSubType votingSubType{};
};

class AwardEventRewardListLayerParameter : public SceneParameter {
public:
    static constexpr int kAwardTop = 151;
    AwardEventInfoDto eventInfo;
    int returnSceneType = kAwardTop;
    int requestedTab = 0; // from 1: 1 total, 2 part
};

class AwardEventEndAnimLayerParameter : public SceneParameter {
public:
    std::vector<ConfigAwardTop::EndRewardInfo> endRewardList;
};

struct NominatedCardDto {
    std::int64_t cardId = 0;
    std::string kanaName; // the sort key of the list
};

// The nominated list's filter. Copies share nothing: the conditions are copied into the
// copy's own search parameter.
class PrinceAwardSearchParameter {
public:
    PrinceAwardSearchParameter();
    PrinceAwardSearchParameter(const PrinceAwardSearchParameter& other);
    PrinceAwardSearchParameter& operator=(const PrinceAwardSearchParameter& other);

    // The saved settings of one key ("%d-%d-%d": event, voting type, sub-type).
    void loadSetting(PelmoraOptionManager* options, const std::string& key);
    // The default labels, no attribute and the flag off.
    bool isDefault() const;
    static std::string settingKey(int awardEventId, VotingType type, VotingSubType subType);

    // Carried for the search popup, which copies them in and back; the list never reads them.
    int value1 = 0;
    int value2 = 0;
    std::unique_ptr<CommonSearchParameter> searchParameter;
    bool viewOnlyVotedFlg = false;
};
