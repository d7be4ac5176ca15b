/*
 * Builds the rows of filter lists, each two texts and a predicate, to be run over cards, stills,
 * story entries or skill effects. The builders read tables, account and clock once and capture
 * what they need by value, while many predicates query the DAOs again on each test. A row is found
 * again by its label: the lookup methods rebuild their list without the match-all row, compare
 * labels, and otherwise return a match-all condition bearing a caption. Labels therefore act as
 * keys, and a lookup needs the same filter as the list it belongs to. A list kept across a change
 * of account or event goes on testing the old one.
 */
#include "Classes/pelmora/logic/CardSelectLogic.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardCustomDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

std::string textOf(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Leaves cardId at its default of 0; the prince-name list fills it in afterwards. The predicate is
// taken by value so that a lambda passed in can be moved rather than copied.
CardSelectCondtion row(const std::string& label, const std::string& subLabel,
                       std::function<bool(const MCard&)> predicate) {
    CardSelectCondtion c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = std::move(predicate);
    return c;
}

CardSelectCondtion matchAll() {
    return CardSelectLogic::createDefaultCondition(textOf("01594"));
}

// Needs nothing but a label member, so one body serves the three public overloads. Order and
// duplicates are kept, so index i of the result is row i of the list.
template <typename List> std::vector<std::string> labels(const List& list) {
    std::vector<std::string> out;
    for (const auto& c : list)
        out.push_back(c.label);
    return out;
}

// The first evolution row (table order) that evolves into the card, or null.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    // This walks the whole evolution table when nothing matches, so calling it once per card costs
    // cards times rows. The result points into the DAO's table and is meant for immediate use, not
    // for storing.
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}
} // namespace

CardSelectCondtion CardSelectLogic::createDefaultCondition(const std::string& label,
                                                           const std::string& subLabel) {
    CardSelectCondtion c;
    c.label = label;
    c.subLabel = subLabel;
    // A real predicate is set rather than left empty, because calling an empty std::function
    // throws std::bad_function_call. Code that runs this condition needs no special case for "no
    // filter".
    c.predicate = [](const MCard&) { return true; };
    c.cardId = 0;
    return c;
}

CardSelectCondtion CardSelectLogic::createDefaultCondition(const std::string& text) {
    return createDefaultCondition(text, text);
}

CardSelectCondtion CardSelectLogic::createDefaultCondition() {
    return createDefaultCondition(textOf("01593"));
}

GallerySelectCondition CardSelectLogic::createGalleryDefaultCondition(const std::string& label,
                                                                      const std::string& subLabel) {
    GallerySelectCondition c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = [](const MStill&) { return true; };
    return c;
}

GallerySelectCondition CardSelectLogic::createGalleryDefaultCondition(const std::string& text) {
    return createGalleryDefaultCondition(text, text);
}

CardStorySelectCondition CardSelectLogic::createStoryDefaultCondition(const std::string& label,
                                                                      const std::string& subLabel) {
    CardStorySelectCondition c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = [](const TUserCardStoryStatusInfo&) { return true; };
    // Zero says that the row stands for no particular card, event or voice actor, as opposed to
    // the rows made by storyRow.
    c.targetId = 0;
    return c;
}

CardStorySelectCondition CardSelectLogic::createStoryDefaultCondition(const std::string& text) {
    return createStoryDefaultCondition(text, text);
}

std::vector<std::string> CardSelectLogic::convertToLabelList(const std::vector<CardSelectCondtion>& list) {
    return labels(list);
}

std::vector<std::string>
CardSelectLogic::convertToLabelList(const std::vector<GallerySelectCondition>& list) {
    return labels(list);
}

std::vector<std::string>
CardSelectLogic::convertToLabelList(const std::vector<CardStorySelectCondition>& list) {
    return labels(list);
}

std::vector<CardSelectCondtion> CardSelectLogic::createAttrConditionList() {
    std::vector<CardSelectCondtion> list{matchAll()};
    // The first element spells out std::pair and so fixes the type of the braced list; the others
    // convert to it. The init-capture attr = attr is needed because C++17 does not let a lambda
    // capture a structured binding directly.
    for (auto [attr, id] : {std::pair{1, "01595"}, {2, "01597"}, {3, "01599"}, {4, "01601"}, {5, "01603"}})
        list.push_back(row(textOf(id), textOf(id), [attr = attr](const MCard& c) { return c.attr == attr; }));
    return list;
}

std::vector<CardSelectCondtion>
CardSelectLogic::createRarityConditionList(int maxRarity, const std::function<bool(int)>& filter) {
    std::vector<CardSelectCondtion> list{matchAll()};
    // A maxRarity below 1 leaves just the match-all row. With maxRarity 5 and a filter that
    // accepts 3 and up, the list is match-all, ★3, ★4, ★5. The filter is tested for being set
    // first, since calling an empty one would throw.
    for (int r = 1; r <= maxRarity; ++r) {
        if (filter && !filter(r)) continue;
        const std::string text = PelmoraFormat::format("\u2605%d", r);
        list.push_back(row(text, text, [r](const MCard& c) { return c.rare == r; }));
    }
    return list;
}

std::vector<CardSelectCondtion> CardSelectLogic::createAgeConditionList(bool withAll) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    // A bound of -1 means open on that side. The bands meet without gap or overlap, so a parsed
    // age lands in one of them: 20 goes to "19~20" and 21 to "21~25". Keep this when changing a
    // limit, by moving both neighbours together.
    for (auto [text, low, high] : {std::tuple{"~12", -1, 12},
                                   {"13~15", 13, 15},
                                   {"16~18", 16, 18},
                                   {"19~20", 19, 20},
                                   {"21~25", 21, 25},
                                   {"26~30", 26, 30},
                                   {"31~", 31, -1}}) {
        list.push_back(row(text, text, [low = low, high = high](const MCard& c) {
            // An age containing '?' belongs to the row added after the loop, even if it starts
            // with digits, as in "2?". An empty age fails here and there too, so such a card
            // passes only the match-all row.
            if (c.age.empty() || c.age.find('?') != std::string::npos) return false;
            // strtoll reads the leading digits and stops at the first other character, so a unit
            // after the number does no harm: "17 years" gives 17 and falls in "16~18". Text that
            // does not start with a number gives 0, which the "~12" band accepts.
            const long long v = std::strtoll(c.age.c_str(), nullptr, 10);
            if (low >= 0 && v < low) return false;
            if (high >= 0 && v > high) return false;
            return true;
        }));
    }
    list.push_back(row(textOf("01607"), textOf("01607"),
                       [](const MCard& c) { return c.age.find('?') != std::string::npos; }));
    return list;
}

CardSelectCondtion CardSelectLogic::findSelectedAgeCondition(const std::string& label) {
    // The list is built without the match-all row, so the label of that row normally finds nothing
    // here and ends in the caption condition below, which accepts every card as well.
    for (const CardSelectCondtion& c : createAgeConditionList(false))
        if (c.label == label) return c;
    return createDefaultCondition(kAgeCaption);
}

std::vector<CardSelectCondtion> CardSelectLogic::createCardBookStateConditionList() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // Makes one predicate per flag value, and the two are exact opposites. If card 100 is not in
    // the book but its alternative 101 is, registered(true) accepts card 100 and registered(false)
    // rejects it. The account id is fixed when the list is built, whereas the book is asked on
    // each test.
    const auto registered = [accountId](bool flag) {
        return [accountId, flag](const MCard& c) {
            if (TUserCardBookDao::isById(accountId, c.cardId)) return flag;
            // Reached only when the card's own id is not in the book. One registered alternative
            // is enough to count the whole card as registered.
            for (const MAlternativeCard& alternative :
                 MAlternativeCardCustomDao::selectByMainCardId(c.cardId))
                if (TUserCardBookDao::isById(accountId, alternative.cardId)) return flag;
            return !flag;
        };
    };
    return {matchAll(), row(textOf("01612"), textOf("01613"), registered(true)),
            row(textOf("01614"), textOf("01615"), registered(false))};
}

std::vector<CardSelectCondtion> CardSelectLogic::createStoryStateConditionList() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // Unlike the card-book list, this looks at the card's own id alone; a registered alternative
    // does not count.
    const auto inBook = [accountId](bool flag) {
        return [accountId, flag](const MCard& c) {
            return TUserCardBookDao::isById(accountId, c.cardId) == flag;
        };
    };
    // An episode is unread unless its status is read; a card without episodes has all read.
    const auto allRead = [](bool wantAllRead) {
        return [wantAllRead](const MCard& c) {
            // The episode lookup takes a user card, so a temporary one is passed with only the
            // card id filled in. The player need not own the card for this test to run.
            TUserCard card;
            card.cardId = c.cardId;
            bool anyUnread = false;
            for (const CardEpisodeInfo& episode : CardEpisodeLogic::findUserCardEpisodeList(card, false))
                anyUnread = anyUnread || episode.status != CardEpisodeInfo::READ;
            return wantAllRead ? !anyUnread : anyUnread;
        };
    };
    // The four rows after match-all are two independent pairs: in or out of the book, and all or
    // not all read. A card passes one row of each pair, so the rows do not divide the cards into
    // four groups.
    return {matchAll(), row(textOf("01612"), textOf("01613"), inBook(true)),
            row(textOf("01614"), textOf("01615"), inBook(false)),
            row(textOf("01616"), textOf("01617"), allRead(true)),
            row(textOf("01618"), textOf("01619"), allRead(false))};
}

std::vector<CardSelectCondtion> CardSelectLogic::createVoteStateConditionList() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // The event id is read once, so the rows keep asking about the votes of the event that was
    // current at this moment. Rebuild the list when the award event changes.
    const int awardEventId = AwardEventLogic::getCurrentEvent().awardEventId;
    const auto voted = [accountId, awardEventId](bool flag) {
        return [accountId, awardEventId, flag](const MCard& c) {
            return TVotingStatusDao::isById(accountId, awardEventId, VotingType::Main, VotingSubType{},
                                            c.cardId) == flag;
        };
    };
    return {matchAll(), row(textOf("01655"), textOf("01656"), voted(true)),
            row(textOf("01657"), textOf("01658"), voted(false))};
}

std::vector<GallerySelectCondition> CardSelectLogic::createGalleryStateConditionList() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    const auto owned = [accountId](bool flag) {
        return
            [accountId, flag](const MStill& s) { return TGetStillDao::isById(accountId, s.stillId) == flag; };
    };
    GallerySelectCondition mine;
    mine.label = textOf("01622");
    mine.subLabel = textOf("01623");
    mine.predicate = owned(true);
    GallerySelectCondition others;
    others.label = textOf("01624");
    others.subLabel = textOf("01625");
    others.predicate = owned(false);
    // The match-all row has its own second text here, whereas matchAll gives card lists the same
    // text twice.
    return {createGalleryDefaultCondition(textOf("01594"), textOf("01621")), mine, others};
}

std::vector<CardSelectCondtion> CardSelectLogic::createEventStoryRelationalCardList() {
    std::vector<CardSelectCondtion> list{createDefaultCondition(textOf("01594"))};
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The events on show are collected first, so that the relation table needs a single pass with
    // a set lookup per row.
    std::set<int> onShow;
    auto [event, eventEnd] = MEventGroupDao::selectAll();
    for (; event != eventEnd; ++event)
        if (DateUtil::isStillValidNow(now, event->second.showStartDate, event->second.showEndDate))
            onShow.insert(event->second.eventId);
    // The set drops cards linked to several events and yields the ids in ascending order. The name
    // check further down relies on that order: of cards 205 and 310 with the same name, 205 comes
    // first and is the one kept.
    std::set<std::int64_t> cardIds;
    auto [related, relatedEnd] = MEventStoryRelationalCardDao::selectAll();
    for (; related != relatedEnd; ++related)
        if (onShow.count(related->second.eventId)) cardIds.insert(related->second.cardId);
    std::vector<MCard> princes;
    for (std::int64_t cardId : cardIds) {
        // A relation row may name a card that the master table does not hold; it is passed over
        // before selectById is asked for it.
        if (!MCardDao::isById(cardId)) continue;
        const MCard& card = MCardDao::selectById(cardId);
        if (std::any_of(princes.begin(), princes.end(), [&](const MCard& p) { return p.name == card.name; }))
            continue;
        princes.push_back(card);
    }
    // Readings are compared byte by byte. The stable sort leaves cards with equal readings in
    // ascending id order.
    std::stable_sort(princes.begin(), princes.end(),
                     [](const MCard& a, const MCard& b) { return a.kanaName < b.kanaName; });
    // The name must match exactly here, so a card whose name carries a suffix after "：" is not
    // accepted, unlike in createPrinceNameConditionList. The lambda copies the name because
    // princes is gone once the method returns.
    for (const MCard& prince : princes)
        list.push_back(row(prince.name, prince.kanaName,
                           [name = prince.name](const MCard& c) { return c.name == name; }));
    return list;
}

std::vector<CardSelectCondtion> CardSelectLogic::createBattleSkillConditionList() {
    std::vector<CardSelectCondtion> list{matchAll()};
    // Only the type is captured; the card's skills are examined through ConfigSortPrince when the
    // row is tested, not while the list is built.
    for (auto [type, label, sub] : {std::tuple{CardEnhanceClassificationType::Recover, "01632", "01633"},
                                    {CardEnhanceClassificationType::Erase, "01634", "01635"},
                                    {CardEnhanceClassificationType::Change, "01636", "01637"},
                                    {CardEnhanceClassificationType::Aid, "01638", "01639"}})
        list.push_back(row(textOf(label), textOf(sub), [type = type](const MCard& c) {
            return ConfigSortPrince::checkBattleSkillType(c.cardId, type);
        }));
    return list;
}

// Walks back from an evolved card to its base, then from an alternative to its main card. With
// rows 10→11 and 11→12, the second marked Twinkle, card 12 goes to 11 and then to 10; if 10 is an
// alternative of 7, the result is 7. A card with neither an evolution row nor an alternative row
// is returned unchanged.
std::int64_t CardSelectLogic::getMainCardId(std::int64_t cardId) {
    std::int64_t id = cardId;
    const MCardEvolution* into = evolutionInto(id);
    if (into) id = into->cardId;
    // The twinkle form stands two evolutions away from its base.
    if (into && into->characterType == CharacterType::Twinkle)
        if (const MCardEvolution* again = evolutionInto(id)) id = again->cardId;
    // This has to follow the evolution steps, because the alternative is looked up under the id
    // they arrive at. Done first, it would test the evolved card's id instead of the base's.
    if (MAlternativeCardDao::isById(id)) id = MAlternativeCardDao::selectById(id).mainCardId;
    return id;
}

// The argument is taken as a main card id and is not resolved; pass an evolved or alternative id
// through getMainCardId first. The result holds at least the given id, even when there are no
// alternatives.
std::set<std::int64_t> CardSelectLogic::getAllBaseCardIdList(std::int64_t mainCardId) {
    std::set<std::int64_t> ids{mainCardId};
    for (const MAlternativeCard& alternative : MAlternativeCardCustomDao::selectByMainCardId(mainCardId))
        ids.insert(alternative.cardId);
    return ids;
}

bool CardSelectLogic::checkValidPrince(const MCard& card, const std::function<bool(const MCard&)>& filter,
                                       bool excludeUnmet) {
    // The meet status is asked for only when archiveViewType is 1; cards with another view type
    // are never unmet in this sense.
    const bool unmet = card.archiveViewType == 1 && CardMeetLogic::getMeetStatus(card.cardId) == 1;
    // The flag makes the unmet test first, so the filter never sees an unmet prince.
    if (excludeUnmet && unmet) return false;
    if (card.deckAssignType == 0) return false;
    if (card.archiveViewType == 3) return false;
    // Refuses a card that some evolution row leads to, so that the unevolved form represents the
    // prince. It comes after the plain field tests because it scans a table.
    if (evolutionInto(card.cardId)) return false;
    if (filter && !filter(card)) return false;
    // An unmet card is refused even with excludeUnmet false. The flag thus does not alter the
    // result, only whether the filter runs on such a card, which matters if the filter records
    // what it sees.
    return !unmet;
}

std::vector<CardSelectCondtion>
CardSelectLogic::createPrinceNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter,
                                               bool excludeUnmet) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    const std::int64_t serverTime = ConfigBase::_ttServerTime;
    // Holds pointers into the master table to avoid copying cards. They are used within this call
    // only; what the rows need later is copied into them.
    std::vector<const MCard*> kept;
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it) {
        const MCard& card = it->second;
        // A card released exactly at the server time is kept, since only later dates are skipped.
        if (DateUtil::timeValueOf(card.releaseDate) > serverTime) continue;
        if (!checkValidPrince(card, filter, excludeUnmet)) continue;
        // The first valid card of a name in table order wins, and it supplies both the reading and
        // the card id of the row.
        const bool seen =
            std::any_of(kept.begin(), kept.end(), [&](const MCard* k) { return k->name == card.name; });
        if (!seen) kept.push_back(&card);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const MCard* a, const MCard* b) { return a->kanaName < b->kanaName; });
    for (const MCard* card : kept) {
        const std::string name = card->name;
        // Cuts the other name at the first "：" and compares what is left. For the row "A", the
        // name "A：B" is cut to "A" and accepted. "AB" contains "A" but has no colon, so substr
        // gets npos, keeps the whole "AB", and the comparison fails.
        CardSelectCondtion c = row(name, card->kanaName, [name](const MCard& other) {
            if (other.name.find(name) == std::string::npos) return false;
            const std::size_t colon = other.name.find("：");
            return other.name.substr(0, colon) == name;
        });
        // When an alternative card represents the prince, the row carries the main card's id
        // instead, which is the kind of id getAllBaseCardIdList expects.
        c.cardId = MAlternativeCardDao::isById(card->cardId)
                       ? MAlternativeCardDao::selectById(card->cardId).mainCardId
                       : card->cardId;
        list.push_back(std::move(c));
    }
    return list;
}

CardSelectCondtion
CardSelectLogic::findSelectedPrinceNameCondition(const std::string& label,
                                                 const std::function<bool(const MCard&)>& filter) {
    // Pass the filter that the displayed list was built with: under a stricter one the saved name
    // may be absent, and the caption condition comes back. Unmet princes are left out before the
    // filter sees them.
    for (const CardSelectCondtion& c : createPrinceNameConditionList(false, filter, true))
        if (c.label == label) return c;
    return createDefaultCondition(kPrinceNameCaption);
}

namespace {
// The card's voice actor: the first row of the table (by voice actor, then number) for it.
const MCvInside* firstVoiceActorOf(std::int64_t cardId) {
    for (const MCvInside& link : MCvInsideCustomDao::selectByCardId(cardId))
        return &link;
    return nullptr;
}

// Every voice actor, in the order of their kana names.
std::vector<MCv> actorsByKana() {
    // Sorts copies, so the master table keeps its order; actors with equal readings stay in table
    // order.
    std::vector<MCv> actors;
    auto [it, end] = MCvDao::selectAll();
    for (; it != end; ++it)
        actors.push_back(it->second);
    std::stable_sort(actors.begin(), actors.end(),
                     [](const MCv& a, const MCv& b) { return a.cvKanaName < b.cvKanaName; });
    return actors;
}

// Whether the card's first voice actor's name holds the name; never before the card's release.
bool voicedBy(const MCard& card, const std::string& name) {
    // A card counts from the very second of its release, as only an earlier clock is refused. The
    // clock is read on each test, so a row begins to accept a card once it is released.
    if (TimeSyncLogic::getInstance()->getSyncedUnixTime() < DateUtil::timeValueOf(card.releaseDate))
        return false;
    const MCvInside* first = firstVoiceActorOf(card.cardId);
    // The name is searched for as a substring: the row for "AB" also accepts a card whose first
    // voice actor is called "ABC". A card without a voice-actor link is rejected before the actor
    // is looked up.
    return first && MCvDao::selectById(first->cvId).cvName.find(name) != std::string::npos;
}
} // namespace

std::vector<CardSelectCondtion>
CardSelectLogic::createCvNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const MCv& actor : actorsByKana()) {
        bool qualifies = false;
        for (const MCvInside& link : MCvInsideCustomDao::selectByCvId(actor.cvId)) {
            const MCard& card = MCardDao::selectById(link.cardId);
            // The filter is asked before the release date, so it can be called with cards not yet
            // released. A release exactly at now does not count here.
            qualifies = (!filter || filter(card)) && DateUtil::timeValueOf(card.releaseDate) < now;
            // One qualifying card is enough. The break is also needed for the result, since the
            // next link would overwrite qualifies with its own outcome.
            if (qualifies) break;
        }
        if (!qualifies) continue;
        const std::string name = actor.cvName;
        list.push_back(
            row(name, actor.cvKanaName, [name](const MCard& card) { return voicedBy(card, name); }));
    }
    return list;
}

CardSelectCondtion
CardSelectLogic::findSelectedCvNameCondition(const std::string& label,
                                             const std::function<bool(const MCard&)>& filter) {
    for (const CardSelectCondtion& c : createCvNameConditionList(false, filter))
        if (c.label == label) return c;
    return createDefaultCondition(kCvNameCaption);
}

std::vector<LeaderSkillSelectCondition> CardSelectLogic::createLeaderSkillConditionList() {
    std::vector<LeaderSkillSelectCondition> list;
    // The predicate of this row stays empty, unlike in the other match-all rows. Callers have to
    // test it before calling, or std::bad_function_call is thrown.
    LeaderSkillSelectCondition all;
    all.label = textOf("01594");
    all.subLabel = all.label;
    list.push_back(std::move(all));
    // The index is the numeric value of GachaSortSkillType, so the rows must stay in the order of
    // that enum: kind 2 takes "01646" and "01647". A further kind needs both a new pair here and a
    // higher loop bound.
    static constexpr const char* kTexts[][2] = {{"01642", "01643"}, {"01644", "01645"}, {"01646", "01647"},
                                                {"01648", "01649"}, {"01650", "01651"}, {"01652", "01653"}};
    for (int kind = 0; kind < 6; ++kind) {
        LeaderSkillSelectCondition c;
        c.label = textOf(kTexts[kind][0]);
        c.subLabel = textOf(kTexts[kind][1]);
        const auto type = static_cast<GachaSortSkillType>(kind);
        // The caller supplies the skill effects to be judged; this predicate has no card id to
        // look them up with.
        c.predicate = [type](const std::vector<MCardSkillEffect>& effects) {
            return ConfigSortPrince::checkLeaderSkillType(effects, type);
        };
        list.push_back(std::move(c));
    }
    return list;
}

namespace {
CardStorySelectCondition storyRow(const std::string& label, const std::string& subLabel,
                                  std::function<bool(const TUserCardStoryStatusInfo&)> predicate,
                                  std::int64_t targetId) {
    CardStorySelectCondition c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = std::move(predicate);
    c.targetId = targetId;
    return c;
}

// Returns a copy of the first row with the label, so callers can pass a list that exists only for
// the duration of the call. The fallback accepts every entry and has targetId 0.
template <typename List>
CardStorySelectCondition findByLabel(const List& list, const std::string& label, const char* fallback) {
    for (const CardStorySelectCondition& c : list)
        if (c.label == label) return c;
    return CardSelectLogic::createStoryDefaultCondition(fallback);
}

} // namespace

std::vector<CardStorySelectCondition> CardSelectLogic::createPrinceNameConditionListByStoryStautsInfo(
    const std::vector<TUserCardStoryStatusInfo>& entries, bool withAll, const StoryEntryFilter&) {
    // Names are compared after the evolution words are removed, so the base and evolved cards of
    // one prince share a row. The first entry in the given order represents it: if evolved card 11
    // comes before its base 10, the row gets the reading and targetId of 11.
    std::vector<std::string> seen;
    std::vector<MCard> kept;
    for (const TUserCardStoryStatusInfo& entry : entries) {
        const MCard& card = MCardDao::selectById(entry.cardId);
        const std::string name = CharacterLogic::removeEvolutionTypeNameFromPrinceName(card.name);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        kept.push_back(card);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const MCard& a, const MCard& b) { return a.kanaName < b.kanaName; });
    std::vector<CardStorySelectCondition> list;
    if (withAll) list.push_back(createStoryDefaultCondition(textOf("01594")));
    // Fetched once and captured, so that testing an entry needs no text lookup.
    const std::string evolutionMark = textOf("10524");
    for (const MCard& card : kept) {
        const std::string name = CharacterLogic::removeEvolutionTypeNameFromPrinceName(card.name);
        list.push_back(storyRow(
            name, card.kanaName,
            [name, evolutionMark](const TUserCardStoryStatusInfo& entry) {
                const std::string& full = MCardDao::selectById(entry.cardId).name;
                if (full.find(name) == std::string::npos) return false;
                // Cuts the full name at the evolution mark before comparing. With mark "M", the
                // row "A" accepts "AM", which is cut to "A", and rejects "AB", which is compared
                // whole. An empty mark would be found at position 0 and reduce every name to
                // nothing, so it counts as absent.
                const std::size_t cut = evolutionMark.empty() ? std::string::npos : full.find(evolutionMark);
                return full.substr(0, cut) == name;
            },
            card.cardId));
    }
    return list;
}

CardStorySelectCondition CardSelectLogic::findSelectedPrinceNameConditionByStoryStautsInfo(
    const std::vector<TUserCardStoryStatusInfo>& entries, const std::string& label,
    const StoryEntryFilter& filter) {
    return findByLabel(createPrinceNameConditionListByStoryStautsInfo(entries, false, filter), label,
                       kStoryPrinceNameCaption);
}

std::vector<CardStorySelectCondition>
CardSelectLogic::createEventNameConditionListByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>&,
                                                               bool withAll, const StoryEntryFilter&) {
    std::vector<CardStorySelectCondition> list;
    if (withAll) list.push_back(createStoryDefaultCondition(textOf("01606")));
    // Both skill tables are built once per list, before the loop, and then copied into every row.
    // The rows thus stay usable after this method returns, at the price of one copy of each table
    // per event.
    const SkillLogic::EffectTable skills = CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable();
    const CardSkillLogic::CardSkillTable hidden =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Hidden);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [it, end] = MPlanEventDao::selectAll();
    for (; it != end; ++it) {
        const MPlanEvent& event = it->second;
        const int type = event.planEventType;
        if (type != 1 && type != 3 && type != 4 && type != 5 && type != 6) continue;
        // Both ends are inclusive: an event is listed from its show start date up to and including
        // its end date.
        if (DateUtil::timeValueOf(event.planEventShowStartDate) > now ||
            now > DateUtil::timeValueOf(event.planEventEndDate))
            continue;
        // Stays 0 when no quest group belongs to the event. The event is listed all the same, and
        // its predicate then passes 0 as the group.
        std::int64_t groupId = 0;
        auto [g, gEnd] = MQuestGroupDao::selectAll();
        for (; g != gEnd; ++g) {
            const MQuestGroup& group = g->second;
            // A non-zero planEventId decides alone; eventCoinId is consulted only when it is 0.
            // For event 40, a group with planEventId 41 and eventCoinId 40 does not belong, but
            // one with planEventId 0 and eventCoinId 40 does. The first such group in table order
            // is taken.
            const bool belongs = group.planEventId != 0 ? group.planEventId == event.planEventId
                                                        : group.eventCoinId == event.planEventId;
            if (!belongs) continue;
            groupId = group.questGroupId;
            break;
        }
        list.push_back(storyRow(
            event.planEventName, "",
            [groupId, hidden, skills](const TUserCardStoryStatusInfo& entry) {
                return CardSkillLogic::hasEnableEventSkill(entry.cardId, groupId, hidden, skills);
            },
            event.planEventId));
    }
    return list;
}

CardStorySelectCondition CardSelectLogic::findSelectedEventNameConditionByStoryStautsInfo(
    const std::vector<TUserCardStoryStatusInfo>& entries, const std::string& label,
    const StoryEntryFilter& filter) {
    // Once an event is over, its name is no longer in the rebuilt list, so a saved choice of it
    // turns into the match-all caption condition.
    return findByLabel(createEventNameConditionListByStoryStautsInfo(entries, false, filter), label,
                       kStoryEventCaption);
}

std::vector<CardStorySelectCondition> CardSelectLogic::createCvNameConditionListByStoryStautsInfo(
    const std::vector<TUserCardStoryStatusInfo>& entries, bool withAll, const StoryEntryFilter& filter) {
    std::vector<CardStorySelectCondition> list;
    if (withAll) list.push_back(createStoryDefaultCondition(textOf("01605")));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const MCv& actor : actorsByKana()) {
        bool qualifies = false;
        for (const MCvInside& link : MCvInsideCustomDao::selectByCvId(actor.cvId)) {
            const MCard& card = MCardDao::selectById(link.cardId);
            // Links the voice actor's card to the player's story list; a card without an entry
            // cannot qualify the actor. If a card has several entries, only the first is shown to
            // the filter.
            auto entry = std::find_if(entries.begin(), entries.end(), [&](const TUserCardStoryStatusInfo& e) {
                return e.cardId == card.cardId;
            });
            if (entry == entries.end()) continue;
            if (filter && !filter(*entry)) continue;
            if (DateUtil::timeValueOf(card.releaseDate) >= now) continue;
            // Set only after a link has passed the entry, filter and release checks, so failed
            // links leave it false and the search goes on with the next one.
            qualifies = true;
            break;
        }
        if (!qualifies) continue;
        const std::string name = actor.cvName;
        list.push_back(storyRow(
            name, actor.cvKanaName,
            [name](const TUserCardStoryStatusInfo& entry) {
                // The test depends on the card of the entry alone, so the row also works on
                // entries that were not in the list it was built from.
                return voicedBy(MCardDao::selectById(entry.cardId), name);
            },
            actor.cvId));
    }
    return list;
}

CardStorySelectCondition CardSelectLogic::findSelectedCvNameConditionByStoryStautsInfo(
    const std::vector<TUserCardStoryStatusInfo>& entries, const std::string& label,
    const StoryEntryFilter& filter) {
    return findByLabel(createCvNameConditionListByStoryStautsInfo(entries, false, filter), label,
                       kStoryCvNameCaption);
}
