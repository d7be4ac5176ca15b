#pragma once
// What the welcome party list and a party's detail are opened with. The list writes its
// tab, filter and scroll back into its parameter, which stays in the scene history, so a
// return from the detail restores them.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ImprovePartyLayerParameter : public SceneParameter {
public:
    ImprovePartyLayerParameter() = default;
    ImprovePartyLayerParameter(bool playVoice, int tabType, int dispType, float scrollOffset)
        : playVoice(playVoice), tabType(tabType), dispType(dispType), scrollOffset(scrollOffset) {}
    bool playVoice = true;
    int tabType = 2; // 0 host, 1 invited, 2 chosen from the list reply
    int dispType = 0;
    float scrollOffset = 0;
};

class ImprovePartyDetailLayerParameter : public SceneParameter {
public:
    ImprovePartyDetailLayerParameter() = default;
    ImprovePartyDetailLayerParameter(const WelcomePartyDto& row, int tab)
        : welcomePartyId(row.welcomePartyId), accountId(row.accountId), celebrationNum(row.celebrationNum),
          joinNum(row.joinNum), remainTime(row.remainTime), cardId(row.cardId), nickname(row.nickname),
          tabType(tab), joinType(row.joinType) {}
    std::int64_t welcomePartyId = 0;
    std::int64_t accountId = 0;
    int celebrationNum = 0;
    int joinNum = 0;
    std::int64_t remainTime = 0;
    std::int64_t cardId = 0;
    std::string nickname;
    int tabType = 0; // 0 the player's own party, 1 an invited one
    int joinType = 0;
};
