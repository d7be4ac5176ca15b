#pragma once
// "puzzlemission/disp/ranking": the friend and guild rankings of the event's ranking
// mission, the player's orb state, and each row's orb-sending state as orbs are sent.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/OrbSendableStatusType.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPuzzleMissionRanking : public ConfigBase {
public:
    struct PuzzleMissionRankingAccountDto {
        std::int64_t accountId = 0;
        std::string nickName;
        std::int64_t leaderCardId = 0;
        std::int64_t princeStyleId = 0;
        std::int64_t highScore = 0;
        OrbSendableStatusType orbSendableStatus = ORB_SENDABLE;
        int ranking = 0;
        bool isLeaderLimitBreakMax = false;
        bool isLove = false;
        int dearnessLevel = 0;
    };

    bool sendToRankingApi(std::int64_t eventId);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // First the guild rows, then the friend rows: a player in both changes in both.
    void updateRankingListAfterSendingOrb(std::int64_t accountId, OrbSendableStatusType status);
    void disableRankingListSendOrb();

    virtual const std::vector<PuzzleMissionRankingAccountDto>& getFriendRankingList() const {
        return friendRankingList;
    }
    virtual const std::vector<PuzzleMissionRankingAccountDto>& getGuildRankingList() const {
        return guildRankingList;
    }
    virtual std::string getMissionDescText() const { return missionDescText; }
    virtual std::int64_t getTargetAmount() const { return targetAmount; }
    virtual std::int64_t getProgressAmount() const { return progressAmount; }
    virtual bool getEventOpenFlg() const { return eventOpenFlg; }

private:
    std::int64_t eventId = 0;
    std::vector<PuzzleMissionRankingAccountDto> friendRankingList;
    std::vector<PuzzleMissionRankingAccountDto> guildRankingList;
    std::string missionDescText;
    std::int64_t targetAmount = 0;
    std::int64_t progressAmount = 0;
    bool eventOpenFlg = true;
};
