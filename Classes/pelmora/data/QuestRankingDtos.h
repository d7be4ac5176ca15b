#pragma once
// Plain records of the quest replies: ranked players and their scores, the badges of a
// quest group and their rewards, area badges and the reference decks of high scorers.
// Each reads one map; the list readers read a named vector of maps.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/base/Value.h"

struct QuestRankingAccountDto {
    struct AccountScore {
        std::int64_t accountId = 0;
        std::int64_t score = 0;
        int rankNum = 0;
        void setup(const engine::ValueMap& map);
    };
    std::int64_t accountId = 0;
    std::string nickName;
    std::int64_t leaderCardId = 0;
    std::int64_t princeStyleId = 0;
    std::string profileMessage;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;
    void setup(const engine::ValueMap& map);

    // Sorted by rank.
    static std::vector<AccountScore> getTopAccountScoreList(const engine::ValueMap& map);
    static std::vector<AccountScore> getCommunityAccountScoreList(const engine::ValueMap& map);
    static std::vector<AccountScore> getFriendAccountScoreList(const engine::ValueMap& map);
};

struct QuestBadgeRewardDto {
    int badgeId = 0;
    std::string conditionalText;
    int seqNo = 0;
    int status = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    int count = 0;
    void setup(const engine::ValueMap& map);
};

struct BadgeQuestReferenceDeck {
    struct Skill {
        std::int64_t s = 0; // card skill
        int l = 0;          // level
        int d = 0;          // SkillDivisionType
        void setup(const engine::ValueMap& map);
    };
    struct Card {
        int seqNo = 0;
        int deckMemberType = 0; // 1 leader, 2 supporter
        std::int64_t cardId = 0;
        int lv = 0;
        int attackPoint = 0;
        int hp = 0;
        int recoveryPoint = 0;
        std::vector<Skill> skillList;
        void setup(const engine::ValueMap& map);
        // The first skill of that division; a shared empty skill when there is none.
        const Skill& getSkill(SkillDivisionType division) const;
    };
    std::int64_t score = 0;
    std::vector<Card> cardList;
    void setup(const engine::ValueMap& map);

    static std::vector<Card> getCardList(const engine::ValueMap& map);
    // The "l" vector of the "skillJson" map.
    static std::vector<Skill> getSkillList(const engine::ValueMap& map);
};

struct QuestGroupDetailDto {
    std::int64_t questGroupId = 0;
    std::vector<QuestBadgeRewardDto> questBadgeRewardDtoList;
    std::string strTopRankingUpdDate;
    std::vector<QuestRankingAccountDto::AccountScore> topAccountScoreList;
    std::vector<QuestRankingAccountDto::AccountScore> communityAccountScoreList;
    std::vector<QuestRankingAccountDto::AccountScore> friendAccountScoreList;
    std::vector<BadgeQuestReferenceDeck> badgeQuestReferenceDeckList;
    void setup(const engine::ValueMap& map);
};

struct AreaBagdeReward {
    int badgeId = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    int count = 0;
    void setup(const engine::ValueMap& map);
};

struct QuestRankingAccountDtoList {
    static std::vector<QuestRankingAccountDto> get(const engine::ValueMap& map);
};
struct QuestBadgeRewardDtoList {
    static std::vector<QuestBadgeRewardDto> get(const engine::ValueMap& map);
    // The badges earned (status 1) become the player's quest group badge rows.
    static void updateQuestGroupBadgeStatus(const std::vector<QuestBadgeRewardDto>& rewards);
};
struct QuestGroupDetailDtoList {
    static std::vector<QuestGroupDetailDto> get(const engine::ValueMap& map);
};
struct AreaBagdeRewardList {
    static std::vector<AreaBagdeReward> get(const engine::ValueMap& map);
    // New area badges are stored with status 2; badges the player has keep theirs.
    static void updateAreaGroupBadgeStatus(const std::vector<AreaBagdeReward>& rewards);
};
struct BadgeQuestReferenceDeckList {
    static std::vector<BadgeQuestReferenceDeck> get(const engine::ValueMap& map);
};
