#pragma once
// Teams of supporters with a level and hit points, read from and written to one map.
// No screen sends them, so they have no request path.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "engine/base/Ref.h"

class ConfigBattleTeam : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    int numMember() const { return static_cast<int>(memberList.size()); }

    int teamId = 0;
    std::string teamName;
    std::string teamDescription;
    int level = 0;
    int hp = 0;
    std::vector<engine::RefPtr<ConfigSupporter>> memberList;
};

class ConfigBattleMemberList : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::vector<engine::RefPtr<ConfigBattleTeam>> teamList;
};
