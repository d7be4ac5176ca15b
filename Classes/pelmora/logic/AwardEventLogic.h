#pragma once
// The client's rules of the prince popularity vote: the current award event and its term,
// the player's votes, the vote items, the popup texts, the poster and share addresses and
// two helpers that place a node beside another. Stateless; times on the server's clock.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/data/event/MAwardEvent.h"

namespace engine {
class Node;
}

// The current award event: its row and the term it was in when computed.
struct AwardEventInfoDto : MAwardEvent {
    // 0 none, 1 voting, 2 counting, 3 result.
    int term = 0;
};

struct VotingItemInfo {
    std::int64_t itemId = 0;
    int itemType = 0;
    std::string itemName;
    std::string unitName;
    int possessionCount = 0;
    bool isValid = false;
};

class AwardEventLogic {
public:
    static AwardEventInfoDto getCurrentEvent();
    static bool canVote(const AwardEventInfoDto& event);
    static unsigned getTotalVoteCountByVoteType(const MAwardEvent& event, VotingType type);
    static std::set<std::int64_t> getVotedCardIdList(int awardEventId, VotingType type,
                                                     VotingSubType subType);
    static std::vector<std::int64_t> getTopFiveVotedPrinceIdList(int awardEventId);
    static VotingItemInfo getVotingItemInfoByVotingType(const AwardEventInfoDto& event, VotingType type);
    static bool haveVoteItem(const AwardEventInfoDto& event, VotingType type);

    static std::string getAwardTextByVotingType(VotingType type);
    // (title, message)
    static std::pair<std::string, std::string> getNotHasVoteItemPopupTexts(VotingType type);
    static std::pair<std::string, std::string> getOutOfVotingTermPopupTexts();
    static std::string getSendItemText(VotingType type);

    // Card ids are 64-bit: through a 32-bit long a large one would name another card.
    static std::string getPosterImageURL(std::int64_t cardId);
    static std::string getTweetImageURL(std::int64_t cardId);
    // "${CARD_ID}" becomes the id, "${CARD_ID:N}" the id padded with zeros to N digits.
    static std::string expandCardIdTags(std::string text, long long cardId);
    static std::string getBackgroundPathAndName(const AwardEventInfoDto& event);

    static float calcNodeSidePositionX(const engine::Node* node, bool left);
    static float calcLengthXNodeToNode(const engine::Node* node, const engine::Node* baseNode);
    static float calcPositionXbyBaseNode(const engine::Node* node, const engine::Node* baseNode, float margin,
                                         bool left);
};
