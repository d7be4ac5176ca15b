/*
 * Reads the quest ranking and badge parts of a server reply into plain structs and records badge
 * states in the local tables. QuestGroupDetailDto is the largest unit: its setup hands its own map
 * to the list readers, and each picks out the key it knows. Those readers share listOf, which
 * calls setup on one new struct per entry, so nested lists are filled the same way down to the
 * skills of a reference deck. Parsing writes nothing to the tables; only the two update functions
 * do, and they work on lists already read.
 */
#include "Classes/pelmora/data/QuestRankingDtos.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

namespace {

// T needs a default constructor and a setup that takes a map. No entry is skipped, so the result
// has the length and order of the reply's list.
template <class T> std::vector<T> listOf(const ValueMap& map, const char* key) {
    std::vector<T> out;
    for (const Value& v : getVec(map, key)) {
        T item;
        item.setup(asMap(v));
        out.push_back(std::move(item));
    }
    return out;
}

// The reply's order is not relied on: ranks 3, 1, 2 come out as 1, 2, 3. Accounts that share a
// rank may come out in any order, as std::sort does not keep equal entries in place.
std::vector<QuestRankingAccountDto::AccountScore> sortedScores(const ValueMap& map, const char* key) {
    auto list = listOf<QuestRankingAccountDto::AccountScore>(map, key);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rankNum < b.rankNum; });
    return list;
}

} // namespace

// rankNum is taken as the server sent it and is not worked out from the score, so tied ranks stay
// tied.
void QuestRankingAccountDto::AccountScore::setup(const ValueMap& map) {
    accountId = getLL(map, "accountId");
    score = getLL(map, "score");
    rankNum = getInt(map, "rankNum");
}

// Holds the profile only. The score lists carry an accountId and no name or leader card, so the
// two are matched through accountId.
void QuestRankingAccountDto::setup(const ValueMap& map) {
    accountId = getLL(map, "accountId");
    nickName = getStr(map, "nickName");
    leaderCardId = getLL(map, "leaderCardId");
    princeStyleId = getLL(map, "princeStyleId");
    profileMessage = getStr(map, "profileMessage");
    isLeaderLimitBreakMax = getBool(map, "isLeaderLimitBreakMax");
    isLove = getBool(map, "isLove");
    dearnessLevel = getInt(map, "dearnessLevel");
}

std::vector<QuestRankingAccountDto::AccountScore>
QuestRankingAccountDto::getTopAccountScoreList(const ValueMap& map) {
    return sortedScores(map, "topAccountScoreList");
}

std::vector<QuestRankingAccountDto::AccountScore>
QuestRankingAccountDto::getCommunityAccountScoreList(const ValueMap& map) {
    return sortedScores(map, "communityAccountScoreList");
}

std::vector<QuestRankingAccountDto::AccountScore>
QuestRankingAccountDto::getFriendAccountScoreList(const ValueMap& map) {
    return sortedScores(map, "friendAccountScoreList");
}

void QuestBadgeRewardDto::setup(const ValueMap& map) {
    badgeId = getInt(map, "badgeId");
    conditionalText = getStr(map, "conditionalText");
    seqNo = getInt(map, "seqNo");
    status = getInt(map, "status");
    objectType = getInt(map, "objectType");
    objectId = getLL(map, "objectId");
    count = getInt(map, "count");
}

void BadgeQuestReferenceDeck::Skill::setup(const ValueMap& map) {
    s = getLL(map, "s");
    l = getInt(map, "l");
    d = getInt(map, "d");
}

void BadgeQuestReferenceDeck::Card::setup(const ValueMap& map) {
    seqNo = getInt(map, "seqNo");
    deckMemberType = getInt(map, "deckMemberType");
    cardId = getLL(map, "cardId");
    lv = getInt(map, "lv");
    attackPoint = getInt(map, "attackPoint");
    hp = getInt(map, "hp");
    recoveryPoint = getInt(map, "recoveryPoint");
    skillList = getSkillList(map);
}

const BadgeQuestReferenceDeck::Skill&
BadgeQuestReferenceDeck::Card::getSkill(SkillDivisionType division) const {
    // Static because the method returns a reference, which must still be valid after a miss. A
    // division the card lacks therefore gives a default Skill, not an error, and when two skills
    // share a division the first in the list is returned. A skill that is found lives only as long
    // as this card's skillList.
    static const Skill empty;
    for (const Skill& skill : skillList)
        if (skill.d == static_cast<int>(division)) return skill;
    return empty;
}

void BadgeQuestReferenceDeck::setup(const ValueMap& map) {
    score = getLL(map, "score");
    cardList = getCardList(map);
}

std::vector<BadgeQuestReferenceDeck::Card> BadgeQuestReferenceDeck::getCardList(const ValueMap& map) {
    return listOf<Card>(map, "cardList");
}

// The key "l" has two meanings here: directly under "skillJson" it holds the list of skills, while
// inside each entry Skill::setup reads it as a number. A missing or empty "skillJson" gives no
// skills.
std::vector<BadgeQuestReferenceDeck::Skill> BadgeQuestReferenceDeck::getSkillList(const ValueMap& map) {
    const ValueMap& json = getMap(map, "skillJson");
    if (json.empty()) return {};
    return listOf<Skill>(json, "l");
}

void QuestGroupDetailDto::setup(const ValueMap& map) {
    questGroupId = getLL(map, "questGroupId");
    questBadgeRewardDtoList = QuestBadgeRewardDtoList::get(map);
    strTopRankingUpdDate = getStr(map, "strTopRankingUpdDate");
    topAccountScoreList = QuestRankingAccountDto::getTopAccountScoreList(map);
    communityAccountScoreList = QuestRankingAccountDto::getCommunityAccountScoreList(map);
    friendAccountScoreList = QuestRankingAccountDto::getFriendAccountScoreList(map);
    badgeQuestReferenceDeckList = BadgeQuestReferenceDeckList::get(map);
}

void AreaBagdeReward::setup(const ValueMap& map) {
    badgeId = getInt(map, "badgeId");
    objectType = getInt(map, "objectType");
    objectId = getLL(map, "objectId");
    count = getInt(map, "count");
}

std::vector<QuestRankingAccountDto> QuestRankingAccountDtoList::get(const ValueMap& map) {
    return listOf<QuestRankingAccountDto>(map, "questRankingAccountDtoList");
}

std::vector<QuestBadgeRewardDto> QuestBadgeRewardDtoList::get(const ValueMap& map) {
    return listOf<QuestBadgeRewardDto>(map, "questBadgeRewardDtoList");
}

void QuestBadgeRewardDtoList::updateQuestGroupBadgeStatus(const std::vector<QuestBadgeRewardDto>& rewards) {
    const std::int64_t account = me();
    for (const QuestBadgeRewardDto& reward : rewards) {
        // Rewards with another status leave the stored row as it is, so a badge recorded earlier
        // is not undone by this list.
        if (reward.status != 1) continue;
        TQuestGroupBadgeStatus row;
        row.accountId = account;
        row.questGroupBadgeId = reward.badgeId;
        row.status = 1;
        TQuestGroupBadgeStatusDao::updateEntity(row);
    }
}

std::vector<QuestGroupDetailDto> QuestGroupDetailDtoList::get(const ValueMap& map) {
    return listOf<QuestGroupDetailDto>(map, "questGroupDetailDtoList");
}

std::vector<AreaBagdeReward> AreaBagdeRewardList::get(const ValueMap& map) {
    return listOf<AreaBagdeReward>(map, "areaBagdeRewardList");
}

void AreaBagdeRewardList::updateAreaGroupBadgeStatus(const std::vector<AreaBagdeReward>& rewards) {
    const std::int64_t account = me();
    for (const AreaBagdeReward& reward : rewards) {
        // A badge that already has a row keeps its status; without this check, the same reward
        // arriving again would set it back to 2. The reward itself carries no status, so a new row
        // gets the fixed value below.
        if (TAreaGroupBadgeStatusDao::isById(account, reward.badgeId)) continue;
        TAreaGroupBadgeStatus row;
        row.accountId = account;
        row.areaGroupBadgeId = reward.badgeId;
        row.status = 2;
        TAreaGroupBadgeStatusDao::updateEntity(row);
    }
}

std::vector<BadgeQuestReferenceDeck> BadgeQuestReferenceDeckList::get(const ValueMap& map) {
    return listOf<BadgeQuestReferenceDeck>(map, "badgeQuestReferenceDeckList");
}
