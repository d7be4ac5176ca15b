/*
 * Builds a card's episode list by joining its master story rows with reading records, and counts
 * or checks the same records for other callers. The list functions filter the rows, turn each into
 * a CardEpisodeInfo and pick its status from the account's story record, the copy's own record or
 * the quest group's record. They then hand the lot to ordered(), which sorts it and leaves at most
 * one episode open. The counting functions skip that path and read raw play statuses, so WAITING
 * plays no part in them.
 */
#include "Classes/pelmora/logic/CardEpisodeLogic.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/CardRuleTypes.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatus.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
constexpr int kLoveStory = static_cast<int>(CardStorySubType::Love);
constexpr int kSweetSun = static_cast<int>(CardStorySubType::SweetSun);
constexpr int kSweetMoon = static_cast<int>(CardStorySubType::SweetMoon);

// Anything outside 0 to 2 ends as CLOSED, including 3. Callers that take 3 as read must test for
// it first, as storyStatus does.
int byPlayStatus(int playStatus) {
    if (playStatus < 0) return CardEpisodeInfo::CLOSED;
    if (playStatus <= 1) return CardEpisodeInfo::OPEN;
    if (playStatus == 2) return CardEpisodeInfo::READ;
    return CardEpisodeInfo::CLOSED;
}

// The account's reading record of a story: no record, closed. A card of no owned copy
// also counts status 3 as read.
int storyStatus(std::int64_t storyId, bool threeIsRead = false) {
    const TStoryStatus& row = TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId);
    // The account id tells a real record from an absent one, because a playStatus of 0 already
    // means open and can't serve as the sign.
    if (row.accountId <= 0) return CardEpisodeInfo::CLOSED;
    if (threeIsRead && row.playStatus == 3) return CardEpisodeInfo::READ;
    return byPlayStatus(row.playStatus);
}

std::string storyTitle(std::int64_t storyId) {
    return MStoryDao::selectById(storyId).storyTitle;
}

int userCardStatus(const TUserCard& card, const MCardStory& row) {
    if (!TUserCardStoryStatusDao::isById(card.userCardId, card.cardId, row.cardStorySeqNo))
        return CardEpisodeInfo::CLOSED;
    return byPlayStatus(
        TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, row.cardStorySeqNo).playStatus);
}

CardEpisodeInfo episodeOf(const MCardStory& row, bool withQuestTitle) {
    CardEpisodeInfo info;
    info.cardId = row.cardId;
    info.cardStoryType = row.cardStoryType;
    info.cardStoryTypeParam = row.cardStoryTypeParam;
    if (row.cardStoryType == 0)
        info.title = storyTitle(row.cardStoryTypeParam);
    else if (row.cardStoryType == 1 && withQuestTitle)
        info.title = MQuestGroupDao::selectById(row.cardStoryTypeParam).questGroupName;
    info.param = row.param;
    info.cardStorySeqNo = row.cardStorySeqNo;
    // ordered() doesn't renumber, so an episode dropped by a filter leaves a gap in dispSeqNo:
    // rows 1, 2, 3 without 1 stay 2 and 3.
    info.dispSeqNo = row.cardStorySeqNo;
    return info;
}

// Sorted by story number; only the first episode that is not read may stay open.
std::list<CardEpisodeInfo> ordered(std::vector<CardEpisodeInfo> episodes) {
    // Sorting must come before the pass below, which takes the first unread episode in vector
    // order as the next one. Rows with equal numbers keep their query order.
    std::stable_sort(episodes.begin(), episodes.end(),
                     [](const CardEpisodeInfo& a, const CardEpisodeInfo& b) {
                         return a.cardStorySeqNo < b.cardStorySeqNo;
                     });
    bool first = true;
    for (CardEpisodeInfo& e : episodes) {
        // READ, OPEN, OPEN, CLOSED becomes READ, OPEN, WAITING, CLOSED. A closed episode uses up
        // the first place as well: CLOSED, OPEN becomes CLOSED, WAITING, so nothing stays open
        // behind a locked one.
        if (e.status == CardEpisodeInfo::READ) continue;
        if (first) {
            first = false;
            continue;
        }
        if (e.status == CardEpisodeInfo::OPEN) e.status = CardEpisodeInfo::WAITING;
    }
    return {episodes.begin(), episodes.end()};
}

// With sun 5 and moon 3 the SweetMoon rows and Love row 3 go; with sun 3 and moon 5 the SweetSun
// rows and Love row 1 go. On a tie nothing is dropped, and rows of other sub types stay in each
// case.
bool droppedByBalance(const TUserCard& card, const MCardStory& row) {
    const int sun = card.characterSun;
    const int moon = card.characterMoon;
    switch (row.cardStorySubType) {
    case kSweetSun:
        return moon > sun;
    case kSweetMoon:
        return sun > moon;
    case kLoveStory:
        return (moon > sun && row.cardStorySeqNo == 1) || (sun > moon && row.cardStorySeqNo == 3);
    default:
        return false;
    }
}
} // namespace

std::list<CardEpisodeInfo> CardEpisodeLogic::findUserCardEpisodeList(const TUserCard& card,
                                                                     bool useCardStoryStatus) {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    const bool twinkle = CharacterTypeUtil::getType(card.cardId) == CharacterType::Twinkle;
    std::vector<CardEpisodeInfo> episodes;
    for (const MCardStory& row : MCardStoryCustomDao::selectByCardId(card.cardId)) {
        if (droppedByBalance(card, row)) continue;
        // Twinkle cards list their Love rows here only when the caller asks for the copy's own
        // records.
        if (!useCardStoryStatus && twinkle && row.cardStorySubType == kLoveStory) continue;
        CardEpisodeInfo info = episodeOf(row, true);
        // This test comes first: a card with userCardId 0 is no owned copy with records of its
        // own, so the account's story record decides even when useCardStoryStatus is set.
        if (card.userCardId == 0) {
            info.status = storyStatus(row.cardStoryTypeParam, true);
        } else if (useCardStoryStatus) {
            info.status = userCardStatus(card, row);
        } else if (row.cardStoryType == 0) {
            info.status = storyStatus(row.cardStoryTypeParam);
        } else if (row.cardStoryType == 1) {
            const TQuestGroupStatus& group =
                TQuestGroupStatusDao::selectById(accountId, row.cardStoryTypeParam);
            info.status = group.accountId <= 0 ? CardEpisodeInfo::CLOSED : byPlayStatus(group.playStatus);
        } else {
            info.status = CardEpisodeInfo::CLOSED;
        }
        episodes.push_back(std::move(info));
    }
    return ordered(std::move(episodes));
}

std::list<CardEpisodeInfo> CardEpisodeLogic::findUserCardExtraSweetEpisodeList(const TUserCard& card,
                                                                               CharacterType type) {
    // droppedByBalance is not applied in this function, so the chosen sweet rows are listed
    // whichever of sun and moon is higher.
    int subType = 0;
    if (type == static_cast<CharacterType>(1))
        subType = kSweetSun;
    else if (type == static_cast<CharacterType>(2))
        subType = kSweetMoon;
    else
        return {};
    std::vector<CardEpisodeInfo> episodes;
    for (const MCardStory& row : MCardStoryCustomDao::selectByCardId(card.cardId)) {
        if (row.cardStorySubType != subType) continue;
        CardEpisodeInfo info = episodeOf(row, false);
        info.status =
            card.userCardId != 0 ? userCardStatus(card, row) : storyStatus(row.cardStoryTypeParam, true);
        episodes.push_back(std::move(info));
    }
    return ordered(std::move(episodes));
}

int CardEpisodeLogic::findWillOpenCardStoryCount(const TUserCard& card) {
    int count = 0;
    for (const MCardStory& row : MCardStoryCustomDao::selectByCardId(card.cardId)) {
        // A record settles the matter without a look at the level: 0 or 1 counts, other values
        // don't. Without a record the level decides: at level 40 a row asking for 30 counts, a row
        // asking for 50 doesn't.
        if (TUserCardStoryStatusDao::isById(card.userCardId, card.cardId, row.cardStorySeqNo)) {
            const int status =
                TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, row.cardStorySeqNo)
                    .playStatus;
            if (status == 0 || status == 1) ++count;
        } else if (card.cardLevel >= row.param) {
            ++count;
        }
    }
    return count;
}

// A row without a record counts as unread whatever the card's level, so locked episodes are
// included here, unlike in findWillOpenCardStoryCount.
int CardEpisodeLogic::findUnreadCardStoryCount(const TUserCard& card) {
    int count = 0;
    for (const MCardStory& row : MCardStoryCustomDao::selectByCardIdWithoutSecret(card.cardId))
        if (!TUserCardStoryStatusDao::isById(card.userCardId, card.cardId, row.cardStorySeqNo) ||
            TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, row.cardStorySeqNo)
                    .playStatus != 2)
            ++count;
    return count;
}

int CardEpisodeLogic::findUnreadCardStoryCount(std::int64_t userCardId) {
    return findUnreadCardStoryCount(TUserCardDao::selectById(userCardId));
}

int CardEpisodeLogic::findUnreadCardStoryCount() {
    int count = 0;
    auto [it, end] = TUserCardDao::selectAll();
    for (; it != end; ++it)
        count += findUnreadCardStoryCount(it->second);
    return count;
}

// Uses the same query as the unread count, so the two can be subtracted: 6 in total and 2 unread
// means 4 read.
int CardEpisodeLogic::findTotalCardStoryCount(std::int64_t cardId) {
    return static_cast<int>(MCardStoryCustomDao::selectByCardIdWithoutSecret(cardId).size());
}

bool CardEpisodeLogic::isReadLimitedStory(std::int64_t cardId, CharacterType type) {
    const std::int64_t storyId = MCardEvolutionDao::selectById(cardId, type).limitedStoryId;
    if (!MStoryDao::isById(storyId)) return true; // nothing to read
    const long long accountId = PlatformUtils::getAccountId<long long>();
    if (!TStoryStatusDao::isById(accountId, storyId)) return false;
    const int playStatus = TStoryStatusDao::selectById(accountId, storyId).playStatus;
    // Status 3 counts as read here too, though byPlayStatus would call it closed.
    return playStatus == 2 || playStatus == 3;
}
