/*
 * Answers the questions of the popularity vote from local tables and the synced clock. Callers
 * usually start with getCurrentEvent and pass its result on to the vote, item and background
 * functions; the popup and item texts look the event up themselves. Votes are read through one
 * filtered scan of the status table, which totals, voted cards and the ranking share. The image
 * addresses come from configured templates whose card id tags are expanded here, and the last
 * functions do plain layout arithmetic.
 */
#include "Classes/pelmora/logic/AwardEventLogic.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/MVotingItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Node.h"

namespace {

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}
std::int64_t at(const std::string& date) {
    return DateUtil::timeValueOf(date);
}
std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// The player's vote rows of one event and kind.
template <class F> void forEachVote(int awardEventId, VotingType type, F&& f) {
    const long long me = PlatformUtils::getAccountId<long long>();
    auto [row, end] = TVotingStatusDao::selectAll();
    for (; row != end; ++row) {
        const TVotingStatus& v = row->second;
        if (v.accountId == me && v.awardEventId == awardEventId && v.votingType == type) f(v);
    }
}

// Finds the current event anew on each call, so the name follows the event open at that moment.
std::string itemNameOf(VotingType type) {
    return AwardEventLogic::getVotingItemInfoByVotingType(AwardEventLogic::getCurrentEvent(), type).itemName;
}

// A padding width past any id's digits is only zeros; keep a template's mistake small.
constexpr std::size_t kMaxPadding = 64;

} // namespace

AwardEventInfoDto AwardEventLogic::getCurrentEvent() {
    const std::int64_t t = now();
    std::vector<MAwardEvent> open;
    auto [row, end] = MAwardEventDao::selectAll();
    // An event is open from its start up to, but not including, its end, so two events that meet
    // at one instant are not both open then.
    for (; row != end; ++row)
        if (at(row->second.startDate) <= t && t < at(row->second.endDate)) open.push_back(row->second);
    // If events overlap, the one that started first wins; the stable sort keeps table order for
    // equal starts.
    std::stable_sort(open.begin(), open.end(), [](const MAwardEvent& a, const MAwardEvent& b) {
        return at(a.startDate) < at(b.startDate);
    });
    AwardEventInfoDto info;
    // With no open event the caller gets a default row and term 0.
    if (open.empty()) return info;
    // Assigns only the base part; term keeps its 0 until the tests below set it.
    static_cast<MAwardEvent&>(info) = open.front();
    // Each test relies on the earlier ones having failed. With voting end 100, result start 200
    // and result end 300, time 99 gives term 1, 100 gives 2, 200 gives 3 and 300 leaves 0.
    if (t < at(info.votingEndDate))
        info.term = 1;
    else if (t < at(info.resultStartDate))
        info.term = 2;
    else if (t < at(info.resultEndDate))
        info.term = 3;
    return info;
}

// Term 1 does not look at the voting start, so an open event can have term 1 before votes are
// taken. This check uses both voting dates instead.
bool AwardEventLogic::canVote(const AwardEventInfoDto& event) {
    const std::int64_t t = now();
    return at(event.votingStartDate) <= t && t <= at(event.votingEndDate);
}

unsigned AwardEventLogic::getTotalVoteCountByVoteType(const MAwardEvent& event, VotingType type) {
    // Summed wide and kept at the limit: many rows near it must not wrap.
    long long total = 0;
    // A negative count adds nothing: rows of 5, -2 and 3 total 8.
    forEachVote(event.awardEventId, type,
                [&total](const TVotingStatus& v) { total += std::max(v.voteCount, 0); });
    return static_cast<unsigned>(std::min<long long>(total, std::numeric_limits<unsigned>::max()));
}

std::set<std::int64_t> AwardEventLogic::getVotedCardIdList(int awardEventId, VotingType type,
                                                           VotingSubType subType) {
    std::set<std::int64_t> ids;
    forEachVote(awardEventId, type, [&](const TVotingStatus& v) {
        // A row alone is not a vote; its count must be above 0. The set keeps a card once even if
        // several rows name it.
        if (v.votingSubType == subType && v.voteCount > 0) ids.insert(v.cardId);
    });
    return ids;
}

std::vector<std::int64_t> AwardEventLogic::getTopFiveVotedPrinceIdList(int awardEventId) {
    struct Row {
        std::int64_t cardId;
        int voteCount;
        std::int64_t lastVote;
    };
    std::vector<Row> rows;
    forEachVote(awardEventId, VotingType::Main, [&rows](const TVotingStatus& v) {
        // The date is converted once per row here, so the sort compares plain numbers.
        rows.push_back({v.cardId, v.voteCount, at(v.lastVoteDate)});
    });
    // Most votes first, and on a tie the more recent vote. With A at 10 votes and time 100, B at
    // 10 and time 200, and C at 12, the order is C, B, A.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.voteCount != b.voteCount) return a.voteCount > b.voteCount;
        return a.lastVote > b.lastVote;
    });
    std::vector<std::int64_t> ids;
    // Fewer than five rows give a shorter list, with no filling.
    for (std::size_t i = 0; i < rows.size() && i < 5; ++i)
        ids.push_back(rows[i].cardId);
    return ids;
}

VotingItemInfo AwardEventLogic::getVotingItemInfoByVotingType(const AwardEventInfoDto& event,
                                                              VotingType type) {
    VotingItemInfo info;
    info.itemId = MVotingItemDao::selectById(event.awardEventId, type, 1).itemId;
    // Held by pointer so that it can be switched to the null row below without touching the table.
    const MItem* item = &MItemDao::selectById(info.itemId);
    // The period applies only when both dates are set; an item with either one empty is not
    // limited in time. Both end points still count as inside.
    if (!item->validStartDate.empty() && !item->validEndDate.empty()) {
        const std::int64_t t = now();
        if (t > at(item->validEndDate) || t < at(item->validStartDate)) item = &MItemDao::NullObject;
    }
    info.itemType = item->itemType;
    info.itemName = item->itemName;
    info.unitName = PelmoraResourceUtil::getObjectUnit(GameObjectType::Item, item->itemId, false);
    // Counted by the id from the voting row, so the count does not depend on the item's period,
    // while type, name and unit do.
    info.possessionCount = UserItemLogic::itemCount(info.itemId);
    info.isValid = true;
    return info;
}

bool AwardEventLogic::haveVoteItem(const AwardEventInfoDto& event, VotingType type) {
    return getVotingItemInfoByVotingType(event, type).possessionCount > 0;
}

std::string AwardEventLogic::getAwardTextByVotingType(VotingType type) {
    return text(type == VotingType::Main ? "01663" : "01664");
}

// For a kind other than Main, the message also names the Main award and its item, so that branch
// passes three values to its template instead of one.
std::pair<std::string, std::string> AwardEventLogic::getNotHasVoteItemPopupTexts(VotingType type) {
    const std::string item = itemNameOf(type);
    std::string title = PelmoraFormat::format(text("01665"), getAwardTextByVotingType(type), item);
    if (type == VotingType::Main) return {title, PelmoraFormat::format(text("01666"), item)};
    return {title, PelmoraFormat::format(text("01667"), item, getAwardTextByVotingType(VotingType::Main),
                                         itemNameOf(VotingType::Main))};
}

std::pair<std::string, std::string> AwardEventLogic::getOutOfVotingTermPopupTexts() {
    return {text("01668"), text("01669")};
}

std::string AwardEventLogic::getSendItemText(VotingType type) {
    return text("01670") + itemNameOf(type);
}

std::string AwardEventLogic::getPosterImageURL(std::int64_t cardId) {
    return expandCardIdTags(PelmoraAppConfig::getAsString(APP_CONFIG_AWARD_EVENT_POSTER_URL, ""), cardId);
}

std::string AwardEventLogic::getTweetImageURL(std::int64_t cardId) {
    return expandCardIdTags(PelmoraAppConfig::getAsString(APP_CONFIG_AWARD_EVENT_TWEET_URL, ""), cardId);
}

// Replaces one tag per pass and searches again from the start, plain tags first. Each pass removes
// a tag opening and puts in only the id's digits, so the loop ends.
std::string AwardEventLogic::expandCardIdTags(std::string text, long long cardId) {
    static const std::string plain = "${CARD_ID}";
    static const std::string padded = "${CARD_ID:";
    const std::string digits = std::to_string(cardId);
    for (;;) {
        if (std::size_t pos = text.find(plain); pos != std::string::npos) {
            text.replace(pos, plain.size(), digits);
            continue;
        }
        const std::size_t open = text.find(padded);
        if (open == std::string::npos) return text;
        const std::size_t close = text.find('}', open + padded.size());
        // An unclosed tag is left as it stands.
        if (close == std::string::npos) return text;
        // Reads the digits after the colon and stops at the first other character; none gives
        // width 0, hence no padding. Capping at each digit keeps the multiplication from
        // overflowing on a long run of digits.
        std::size_t width = 0;
        for (std::size_t i = open + padded.size();
             i < close && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            width = std::min(width * 10 + static_cast<std::size_t>(text[i] - '0'), kMaxPadding);
        std::string value = digits;
        // Padding only lengthens: id 123 becomes 00000123 at width 8 and stays 123 at width 2.
        if (width > value.size()) value.insert(0, width - value.size(), '0');
        text.replace(open, close - open + 1, value);
    }
}

// Only term 3 takes the result background; the other terms, 0 included, take the voting one.
std::string AwardEventLogic::getBackgroundPathAndName(const AwardEventInfoDto& event) {
    // The name comes from the reply: one that leaves the folder gives no path at all.
    return resourcenames::join("images/backgrounds/",
                               std::string(event.term == 3 ? event.votedBackgournd : event.votingBackground));
}

// Works in the parent's coordinates with the scaled width. At position 100, width 50, scale 2 and
// anchor 0.5, the left edge is 50 and the right edge 150.
float AwardEventLogic::calcNodeSidePositionX(const engine::Node* node, bool left) {
    if (!node) return 0;
    const float width = node->getContentSize().width * node->getScaleX();
    const float ax = node->getAnchorPoint().x;
    return left ? node->getPositionX() - ax * width : node->getPositionX() + (1 - ax) * width;
}

// The gap from the node's right edge to the base's left edge, negative when the node reaches past
// it: edges at 150 and 180 give 30. Both nodes need the same parent for the numbers to compare.
float AwardEventLogic::calcLengthXNodeToNode(const engine::Node* node, const engine::Node* baseNode) {
    if (!node || !baseNode) return 0;
    return calcNodeSidePositionX(baseNode, true) - calcNodeSidePositionX(node, false);
}

// Gives a position without moving the node. For a base from 50 to 150, margin 10 and a node of
// width 40 with anchor 0.5, left gives 50 - 10 - 20 = 20 and right gives 150 + 10 + 20 = 180.
float AwardEventLogic::calcPositionXbyBaseNode(const engine::Node* node, const engine::Node* baseNode,
                                               float margin, bool left) {
    if (!node || !baseNode) return 0;
    const float edge = calcNodeSidePositionX(baseNode, left);
    const float half = (1 - node->getAnchorPoint().x) * node->getContentSize().width * node->getScaleX();
    return left ? (edge - margin) - half : (edge + margin) + half;
}
