/*
 * Builds GuildOption values for selection lists and for showing the name of a stored id. A list
 * holds the option table's rows first and, for the favourite card group, then the cards that pass
 * the filters of selectableCards. Looking up a single id applies none of those filters, so a
 * stored card still gets its name after it has dropped out of the list.
 */
#include "Classes/pelmora/logic/GuildOptionLogic.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGuildOptionCustomDao.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"

namespace {

GuildOption optionOf(const MGuildOption& row) {
    return GuildOption(row.guildOptionGroupId, row.guildOptionId, std::string(row.guildOptionName),
                       row.wildCard);
}

// Yields pointers to the table's own rows, so sorting moves pointers and not cards. Cards with the
// same kanaName stay in table order.
std::vector<const MCard*> selectableCards() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Ids that some evolution leads to are gathered first, so each card needs one lookup to be
    // left out as an evolved form.
    std::unordered_set<std::int64_t> evolvedForms;
    auto [evoBegin, evoEnd] = MCardEvolutionDao::selectAll();
    for (auto it = evoBegin; it != evoEnd; ++it)
        evolvedForms.insert(it->second.evoAfterCardId);

    std::vector<const MCard*> cards;
    auto [begin, end] = MCardDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MCard& card = it->second;
        if (DateUtil::timeValueOf(card.releaseDate) > now) continue;
        if (card.archiveViewType == 3 || card.deckAssignType == 0) continue;
        // An archiveViewType of 1 excludes a card only while its meet status is 1.
        if (card.archiveViewType == 1 && CardMeetLogic::getMeetStatus(card.cardId) == 1) continue;
        if (evolvedForms.count(card.cardId)) continue;
        cards.push_back(&card);
    }
    // std::string compares byte by byte, a prefix first.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const MCard* a, const MCard* b) { return a->kanaName < b->kanaName; });
    return cards;
}

} // namespace

std::vector<GuildOption> GuildOptionLogic::findGuildOptionList(GuildOptionGroupType group) {
    std::vector<GuildOption> list;
    for (const MGuildOption& row : MGuildOptionCustomDao::selectByOptionGroupType(group))
        list.push_back(optionOf(row));
    if (group == GUILD_OPTION_GROUP_FAVORITE_CARD)
        for (const MCard* card : selectableCards())
            list.emplace_back(GUILD_OPTION_GROUP_FAVORITE_CARD, static_cast<int>(card->cardId), card->name,
                              0);
    return list;
}

GuildOption GuildOptionLogic::findGuildOption(GuildOptionGroupType group, int optionId) {
    // A table row wins over a card with the same id.
    if (MGuildOptionDao::isById(group, optionId))
        return optionOf(MGuildOptionDao::selectById(group, optionId));
    if (group == GUILD_OPTION_GROUP_FAVORITE_CARD) {
        const MCard& card = MCardDao::selectById(optionId);
        return GuildOption(GUILD_OPTION_GROUP_FAVORITE_CARD, static_cast<int>(card.cardId), card.name, 0);
    }
    return GuildOption();
}
