#pragma once
// The names and short names of the award vote's categories. The first names received for a
// category stay for the life of the process; later replies only add categories.
#include <map>
#include <string>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/network/ConfigBase.h"

struct AwardCategoryNameData {
    VotingSubType votingSubType{};
    std::string name;
    std::string shortName;
};

// A ConfigBase only for its setup entry; it is never sent.
class AwardCategoryNameDataManager : public ConfigBase {
public:
    static AwardCategoryNameDataManager* getInstance();
    static void destroyInstance();
    ~AwardCategoryNameDataManager() override = default;

    // Reads "voteNameList" of the award top's result map.
    void setup(const engine::ValueMap& result) override;
    std::string getCategoryName(VotingSubType subType) const;
    std::string getCategoryShortName(VotingSubType subType) const;

private:
    std::map<VotingSubType, AwardCategoryNameData> names;
};
