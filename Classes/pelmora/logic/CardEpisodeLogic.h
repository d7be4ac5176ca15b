#pragma once
// A prince card's episodes as the prince story lists show them (title, state, level
// needed), the story counts of the evolution screens and the limited-story check.
#include <cstdint>
#include <list>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"

class TUserCard;

struct CardEpisodeInfo {
    enum Status : int { READ = 0, OPEN = 1, WAITING = 2, CLOSED = 3 };
    std::int64_t cardId = 0;
    int cardStoryType = 0; // 0 a story, 1 a quest group
    std::int64_t cardStoryTypeParam = 0;
    std::string title;
    int status = CLOSED;
    int param = 0; // the card level the episode needs
    int cardStorySeqNo = 0;
    int dispSeqNo = 0;
};

class CardEpisodeLogic {
public:
    CardEpisodeLogic() = delete;
    // Only the first unread episode stays open; later open ones wait for it.
    static std::list<CardEpisodeInfo> findUserCardEpisodeList(const TUserCard& card, bool useCardStoryStatus);
    // The sweet episodes of the sun (1) or moon (2) form; any other type gives none.
    static std::list<CardEpisodeInfo> findUserCardExtraSweetEpisodeList(const TUserCard& card,
                                                                        CharacterType type);
    static int findWillOpenCardStoryCount(const TUserCard& card);
    static int findUnreadCardStoryCount(const TUserCard& card);
    // Ids are 64-bit whatever the target's long: a user card id passes 2^31.
    static int findUnreadCardStoryCount(std::int64_t userCardId);
    static int findUnreadCardStoryCount();
    static int findTotalCardStoryCount(std::int64_t cardId);
    static bool isReadLimitedStory(std::int64_t cardId, CharacterType type);
};
