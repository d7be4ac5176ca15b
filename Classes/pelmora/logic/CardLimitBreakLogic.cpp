/*
 * Answers limit-break, love-story and meeting questions by combining the player's cards with the
 * master tables, and changes neither. Much of it rests on the evolution table, walked backwards
 * through selectByEvolutionedCardId and forwards through selectByCardId: this supplies the stories
 * of earlier forms, tells evolved forms from others and widens which materials a base accepts.
 * Overloads taking a userCardId check that the copy exists, then pass it to the TUserCard version.
 * Reading state comes from the per-copy story records.
 */
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"

#include <vector>

#include "Classes/pelmora/data/card/CardRuleTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr int kLoveStory = static_cast<int>(CardStorySubType::Love);
constexpr int kRead = 2;

bool hasPreEvolution(std::int64_t cardId) {
    const MCardEvolutionCustomDao::View rows = MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId);
    return rows.begin() != rows.end();
}

// The card's own stories, then those of each card it evolved from (in evolution-table
// order): an evolved prince keeps the episodes of his earlier forms.
std::vector<MCardStory> storyList(std::int64_t cardId) {
    std::vector<MCardStory> list = MCardStoryCustomDao::selectByCardId(cardId);
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId)) {
        std::vector<MCardStory> earlier = MCardStoryCustomDao::selectByCardId(row.cardId);
        list.insert(list.end(), earlier.begin(), earlier.end());
    }
    return list;
}

// Seven stars, or six stars on a card that is no evolved form.
bool isRestrictedBase(const TUserCard& base, const MCard& master) {
    return master.rare == 7 ||
           (master.rare == 6 && CharacterTypeUtil::getType(base.cardId) == CharacterType::None);
}

// The material belongs to the base's evolution line: up to two forms back, every form
// its predecessor evolves into, and up to two forms forward.
bool isInEvolutionLine(std::int64_t baseCardId, std::int64_t materialCardId) {
    // Say A evolves into B and C, and B into D. For base B this matches A, C and D. For base C it
    // matches A and B but not D, since a sibling's later forms are not followed.
    for (const MCardEvolution& r1 : MCardEvolutionCustomDao::selectByEvolutionedCardId(baseCardId)) {
        if (r1.cardId == materialCardId) return true;
        for (const MCardEvolution& sibling : MCardEvolutionCustomDao::selectByCardId(r1.cardId))
            if (sibling.evoAfterCardId == materialCardId) return true;
        for (const MCardEvolution& back : MCardEvolutionCustomDao::selectByEvolutionedCardId(r1.cardId))
            if (back.cardId == materialCardId) return true;
    }
    for (const MCardEvolution& r4 : MCardEvolutionCustomDao::selectByCardId(baseCardId)) {
        if (r4.evoAfterCardId == materialCardId) return true;
        for (const MCardEvolution& forward : MCardEvolutionCustomDao::selectByCardId(r4.evoAfterCardId))
            if (forward.evoAfterCardId == materialCardId) return true;
    }
    return false;
}

} // namespace

bool CardLimitBreakLogic::isMaxLimitBreak(const TUserCard& card) {
    // The counts are compared by equality and all three tests must hold: a copy at its level cap
    // with one break missing is not fully grown.
    return hasPreEvolution(card.cardId) &&
           card.limitBreakCount == MCardDao::selectById(card.cardId).maxLimitBreakCount &&
           card.cardLevel == card.maxCardLevel;
}

bool CardLimitBreakLogic::isMaxLimitBreak(std::int64_t userCardId) {
    if (!TUserCardDao::isById(userCardId)) return false;
    return isMaxLimitBreak(TUserCardDao::selectById(userCardId));
}

bool CardLimitBreakLogic::isLove(const TUserCard& card) {
    for (const MCardStory& story : storyList(card.cardId)) {
        if (story.cardStorySubType != kLoveStory) continue;
        // The reading state is kept under the owned card's own id, also for the
        // stories of its earlier forms.
        if (!TUserCardStoryStatusDao::isById(card.userCardId, card.cardId, story.cardStorySeqNo)) continue;
        if (TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, story.cardStorySeqNo)
                .playStatus == kRead)
            return true;
    }
    return false;
}

bool CardLimitBreakLogic::isLove(std::int64_t userCardId) {
    if (!TUserCardDao::isById(userCardId)) return false;
    return isLove(TUserCardDao::selectById(userCardId));
}

bool CardLimitBreakLogic::isLimitBreakMaterial(const TUserCard& base, const TUserCard& material) {
    const MCard& baseMaster = MCardDao::selectById(base.cardId);
    // Tested before any match: a base with no breaks left takes no material, not even another copy
    // of the same card.
    if (base.limitBreakCount >= baseMaster.maxLimitBreakCount) return false;
    if (material.cardId == base.cardId) return true;
    if (isInEvolutionLine(base.cardId, material.cardId)) return true;
    const MCard& materialMaster = MCardDao::selectById(material.cardId);
    const bool restricted = isRestrictedBase(base, baseMaster);
    const bool same = materialMaster.attr == baseMaster.attr;
    // Reached only by materials outside the base's line. A restricted base refuses sub types 1 and
    // 2, accepts 3, and accepts 4 if attr matches. For other bases 1 and 3 ignore attr, while 2
    // and 4 need it to match.
    switch (materialMaster.enhanceSubType) {
    case 1:
        return !restricted;
    case 2:
        return !restricted && same;
    case 3:
        return true;
    case 4:
        return same;
    default:
        return false;
    }
}

int CardLimitBreakLogic::getCurrentMaxLimitBreak(std::int64_t cardId) {
    const int max = MCardDao::selectById(cardId).maxLimitBreakCount;
    int best = 0;
    auto [it, end] = TUserCardDao::selectAll();
    for (; it != end; ++it) {
        const TUserCard& card = it->second;
        if (card.cardId != cardId || card.limitBreakCount <= best) continue;
        // No later copy needs a look once one has reached the master maximum. Copies with 1, 4 and
        // 2 breaks under a maximum of 5 give 4; no copy at all gives 0.
        if (card.limitBreakCount >= max) return card.limitBreakCount;
        best = card.limitBreakCount;
    }
    return best;
}

int CardLimitBreakLogic::getSecretStoryStatus(const TUserCard& card, int subType) {
    bool any = false;
    // Once raised to 2 the state is never lowered, so one open story outweighs locked ones, and a
    // read story ends the loop with 3 whatever came before.
    int state = 1;
    for (const MCardStory& story : storyList(card.cardId)) {
        if (story.cardStorySubType != subType) continue;
        any = true;
        // Having a record means at least open, without a look at level or form; those matter only
        // for a story with no record yet.
        if (TUserCardStoryStatusDao::isById(card.userCardId, card.cardId, story.cardStorySeqNo)) {
            if (TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, story.cardStorySeqNo)
                    .playStatus == kRead)
                return 3;
            state = 2;
        } else if (card.cardLevel >= story.param) {
            // The twinkle form opens it only once broken.
            if (CharacterTypeUtil::getType(card.cardId) != CharacterType::Twinkle ||
                card.limitBreakCount != 0)
                state = 2;
        }
    }
    return any ? state : 0;
}

int CardMeetLogic::getMeetStatus(std::int64_t cardId) {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // The card book is asked first, so a listed card is met even if it has no master row. Only an
    // id without a master row is looked up as a style.
    if (TUserCardBookDao::isById(accountId, cardId)) return 0;
    if (!MCardDao::isById(cardId)) return TUserPrinceStyleDao::isById(accountId, cardId) ? 0 : 1;
    return hasPreEvolution(cardId) ? 2 : 1;
}
