/*
 * Predicts what feeding material cards to a base card yields: gold cost, experience, limit breaks,
 * level cap, level reached and skill raises. simulateEnhance chains the level steps in a fixed
 * order, because limit breaks raise the cap, the cap bounds the level, and the level decides what
 * the next one needs. The getSkillUpCount overloads work apart from that chain and compare the
 * material's battle skill with the base's. getMaxNeededMaterialCardCount draws on both to replay
 * copies of a material one by one. Cards are only read here; the results are returned as numbers
 * and no card is changed.
 */
#include "Classes/pelmora/logic/CardEnhanceLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/LevelUpCurve.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

constexpr int kSpecificSkill = 1;  // skill division of a card's battle skill
constexpr int kAnySkillFamily = 5; // the classification that raises any skill

// Looks one step back in the evolution table; null means that no card evolves into this one.
const MCardEvolution* firstEvolutionInto(std::int64_t cardId) {
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId))
        return &row;
    return nullptr;
}

// The forms a card evolves into that are real cards.
void appendExistingForms(std::int64_t cardId, std::vector<std::int64_t>& ids) {
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(cardId))
        if (MCardDao::isById(row.evoAfterCardId)) ids.push_back(row.evoAfterCardId);
}

// The level comes in 64 bits because callers add pending raises to it. One beyond an int counts as
// not existing; narrowing it first could turn it into a different level.
bool hasSkillLevel(std::int64_t skillId, std::int64_t level) {
    if (level < std::numeric_limits<int>::min() || level > std::numeric_limits<int>::max()) return false;
    return MCardSkillLevelDao::isById(skillId, static_cast<int>(level));
}

// The pointer leads into the card's own skill list, so it must not outlive that card. Null when
// the card has no battle skill.
const TUserCardSkill* firstSpecificSkill(const TUserCard& card) {
    for (const TUserCardSkill& s : card.skillJson)
        if (s.skillDivision == kSpecificSkill) return &s;
    return nullptr;
}

// Levels up to the card's normal maximum lie on its ordinary curve, those above on the limit-break
// curve. With a maxCardLevel of 60, level 60 uses levelUpId and level 61 limitBreakLevelUpId.
int curveOf(std::int64_t cardId, int level) {
    const MCard& card = MCardDao::selectById(cardId);
    return card.maxCardLevel >= level ? card.levelUpId : card.limitBreakLevelUpId;
}

} // namespace

const MCardLevelUpExp& CardEnhanceLogic::getCardLevelUpExp(std::int64_t cardId, int level) {
    return MCardLevelUpExpDao::selectById(curveOf(cardId, level), level);
}

int CardEnhanceLogic::getCardLevelUpTotalExp(std::int64_t cardId, int level) {
    return getCardLevelUpExp(cardId, level).totalExp;
}

int CardEnhanceLogic::getSameMaterialCount(std::int64_t userCardId,
                                           const std::vector<std::int64_t>& materialIds) {
    return static_cast<int>(std::count(materialIds.begin(), materialIds.end(), userCardId));
}

// Each material costs the base's level plus its own, times the rate. A level 10 base with
// materials of levels 5 and 20 pays 100 * (2 * 10 + 25) = 4500, or 1125 if 10 is its cap.
std::int64_t CardEnhanceLogic::calcNeedGold(std::int64_t baseUserCardId,
                                            const std::vector<std::int64_t>& materialIds) {
    if (baseUserCardId == 0 || materialIds.empty()) return 0;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    // Summed in 64 bits: many materials of high levels would overflow an int sum and show a
    // negative price.
    std::int64_t levels = 0;
    for (std::int64_t id : materialIds)
        levels += TUserCardDao::selectById(id).cardLevel;
    // A base at its cap is fed for its skill only and pays the lower rate.
    const std::int64_t rate = base.cardLevel == base.maxCardLevel ? 25 : 100;
    return rate * (static_cast<std::int64_t>(materialIds.size()) * base.cardLevel + levels);
}

// A material gives 0.4 of its collected experience plus its master's base value, and half as much
// again when its attribute matches the base's. With 1000 collected and a base value of 500 that is
// 900, or 1350 on a match.
std::int64_t CardEnhanceLogic::calcGetExp(std::int64_t baseUserCardId,
                                          const std::vector<std::int64_t>& materialIds) {
    if (baseUserCardId == 0) return 0;
    const int baseAttr = MCardDao::selectById(TUserCardDao::selectById(baseUserCardId).cardId).attr;
    std::int64_t result = 0;
    for (std::int64_t id : materialIds) {
        const TUserCard& material = TUserCardDao::selectById(id);
        const MCard& master = MCardDao::selectById(material.cardId);
        // fma rounds once, where a separate multiply and add would round twice. Since the sum is
        // truncated below, such a difference could change the result by a point.
        const float value =
            std::fma(static_cast<float>(material.totalExp), 0.4f, static_cast<float>(master.baseEnhanceExp));
        const float factor = master.attr == baseAttr ? 1.5f : 1.0f;
        // Truncated after every material, as the server counts.
        result = static_cast<std::int64_t>(std::fma(value, factor, static_cast<float>(result)));
    }
    return result;
}

int CardEnhanceLogic::calcLimitBreakCount(std::int64_t baseUserCardId,
                                          const std::vector<std::int64_t>& materialIds) {
    if (baseUserCardId == 0) return 0;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    int count = 0;
    for (std::int64_t id : materialIds) {
        const TUserCard& material = TUserCardDao::selectById(id);
        // A material brings its own limit breaks plus one for itself, so one already broken twice
        // counts as 3.
        if (CardLimitBreakLogic::isLimitBreakMaterial(base, material))
            saturate::addTo(count, saturate::add(material.limitBreakCount, 1));
    }
    const int maxBreaks = MCardDao::selectById(base.cardId).maxLimitBreakCount;
    // Clips the gain to the breaks the base has left: with a maximum of 4, a base at 3 and
    // materials worth 3, the result is 1. calcMaxLevel relies on this, as it does not clip the
    // gain itself.
    if (maxBreaks < saturate::add(base.limitBreakCount, count))
        return saturate::sub(maxBreaks, base.limitBreakCount);
    return count;
}

// Each gained break lifts the cap by the master's limitBreakLevelUpCount: a cap of 60 with two
// breaks worth 5 levels each becomes 70.
int CardEnhanceLogic::calcMaxLevel(std::int64_t baseUserCardId, int limitBreakGain) {
    if (baseUserCardId == 0) return 0;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    // Master and reply numbers: the cap is taken in 64 bits and kept within an int.
    return saturate::add(base.maxCardLevel,
                         saturate::mul<std::int64_t>(
                             limitBreakGain, MCardDao::selectById(base.cardId).limitBreakLevelUpCount));
}

int CardEnhanceLogic::calcLevelUp(std::int64_t baseUserCardId, int maxLevel, std::int64_t gainedExp) {
    if (baseUserCardId == 0) return 0;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    // The level table holds running totals, so the gain is added to what the card already has
    // before the two are compared.
    const std::int64_t available = saturate::add(gainedExp, base.totalExp);
    const std::int64_t cardId = base.cardId;
    // The curve is asked for per level because a climb past the normal maximum changes curve on
    // the way.
    return levelupcurve::climb(base.cardLevel, maxLevel, available,
                               [cardId](int level) { return curveOf(cardId, level); });
}

std::int64_t CardEnhanceLogic::calcLevelUpNeedExp(std::int64_t baseUserCardId, int level, int maxLevel,
                                                  std::int64_t gainedExp) {
    if (baseUserCardId == 0) return 0;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    // At the cap there is no next level, so the level's own total is used and the result can be
    // zero or negative. Below it, a next total of 5000 with 4200 owned and 300 gained leaves 500.
    const int target = level < maxLevel ? level + 1 : level;
    return saturate::sub(static_cast<std::int64_t>(getCardLevelUpTotalExp(base.cardId, target)),
                         saturate::add(gainedExp, base.totalExp));
}

void CardEnhanceLogic::simulateEnhance(std::int64_t baseUserCardId,
                                       const std::vector<std::int64_t>& materialIds, int& currentLevel,
                                       int& resultLevel, int& resultMaxLevel, std::int64_t& gainedExp,
                                       int& limitBreakGain, std::int64_t& nextLevelExp) {
    // All outputs are cleared before the id is tested, so a call without a base leaves no numbers
    // of an earlier simulation behind.
    currentLevel = resultLevel = resultMaxLevel = limitBreakGain = 0;
    gainedExp = nextLevelExp = 0;
    if (baseUserCardId == 0) return;
    currentLevel = TUserCardDao::selectById(baseUserCardId).cardLevel;
    gainedExp = calcGetExp(baseUserCardId, materialIds);
    // Must come before the cap, which must come before the level; each step takes the previous
    // result.
    limitBreakGain = calcLimitBreakCount(baseUserCardId, materialIds);
    resultMaxLevel = calcMaxLevel(baseUserCardId, limitBreakGain);
    resultLevel = calcLevelUp(baseUserCardId, resultMaxLevel, gainedExp);
    nextLevelExp = calcLevelUpNeedExp(baseUserCardId, resultLevel, resultMaxLevel, gainedExp);
}

// Gathers the cards around this one in its evolution line, then each one's battle skill. For B in
// the line A to B to C the cards are A, B, B, C, C. Repeats do no harm, since getSkillUpCount only
// searches the list for a skill.
std::vector<std::int64_t> CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(std::int64_t cardId) {
    std::vector<std::int64_t> cardIds;
    std::int64_t prev = cardId;
    if (const MCardEvolution* into = firstEvolutionInto(cardId)) prev = into->cardId;
    cardIds.push_back(prev);
    appendExistingForms(prev, cardIds);
    // Two forms back; without a second step back it falls to the card itself.
    std::int64_t prev2 = cardId;
    if (const MCardEvolution* into = firstEvolutionInto(prev)) prev2 = into->cardId;
    cardIds.push_back(prev2);
    appendExistingForms(prev2, cardIds);
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(cardId)) {
        cardIds.push_back(row.evoAfterCardId); // the first form it evolves into
        break;
    }

    std::vector<std::int64_t> skillIds;
    for (std::int64_t id : cardIds) {
        auto [it, end] = MCardHaveSkillDao::selectAll();
        // Only a card's first battle skill is taken. A card without one adds nothing, so positions
        // in skillIds do not match those in cardIds.
        for (; it != end; ++it)
            if (it->second.cardId == id && it->second.skillDivision == kSpecificSkill) {
                skillIds.push_back(it->second.skillId);
                break;
            }
    }
    return skillIds;
}

// Rates one material against the base. A raise is sure when the material's skill belongs to the
// base's evolution line, or when a skill-up card fits by classification; another card that fits by
// classification is only possible. Both outputs stay 0 when nothing fits, and at most one of them
// is filled.
void CardEnhanceLogic::getSkillUpCount(std::int64_t materialUserCardId, std::int64_t baseUserCardId,
                                       int alreadyRaised, int& sureCount, int& possibleCount) {
    sureCount = possibleCount = 0;
    if (materialUserCardId == 0 || baseUserCardId == 0) return;
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    const TUserCard& material = TUserCardDao::selectById(materialUserCardId);

    // The base's first battle skill that can still rise one level, also after the
    // levels the other materials already add.
    const TUserCardSkill* baseSkill = nullptr;
    for (const TUserCardSkill& s : base.skillJson) {
        if (s.skillDivision != kSpecificSkill) continue;
        const std::int64_t next = static_cast<std::int64_t>(s.skillLevel) + 1;
        // Both levels must exist: for a skill at level 4 with 3 raises already counted, that means
        // 5 and 8. A maxed skill fails the first test, one that the other materials will max fails
        // the second.
        if (hasSkillLevel(s.skillId, next) && hasSkillLevel(s.skillId, next + alreadyRaised)) {
            baseSkill = &s;
            break;
        }
    }
    if (!baseSkill) return;

    const std::vector<std::int64_t> related = getEvolutionRelatedCardSpecificSkillIdList(base.cardId);
    const TUserCardSkill* materialSkill = firstSpecificSkill(material);
    if (!materialSkill) return;

    // The evolution line is tested first, so a relative's raise is sure whatever its
    // classification.
    if (std::find(related.begin(), related.end(), materialSkill->skillId) != related.end()) {
        saturate::addTo(sureCount, materialSkill->skillLevel);
        return;
    }
    const int family = MCardSkillDao::selectById(materialSkill->skillId).classificationId;
    // The material must share the base skill's classification, unless it has the one that fits any
    // skill.
    if (family != MCardSkillDao::selectById(baseSkill->skillId).classificationId && family != kAnySkillFamily)
        return;
    // Skill levels of the reply's rows: the sums saturate.
    if (CardTypeLogic::isEducationSkillUpCard(material.cardId))
        saturate::addTo(sureCount, materialSkill->skillLevel);
    else
        saturate::addTo(possibleCount, materialSkill->skillLevel);
}

// Each material is rated as if it were the only one, so the sums are not clipped to the levels
// left: two materials worth one raise each report 2 even when one level remains.
void CardEnhanceLogic::getSkillUpCount(std::int64_t baseUserCardId,
                                       const std::vector<std::int64_t>& materialIds, int& sureCount,
                                       int& possibleCount) {
    sureCount = possibleCount = 0;
    for (std::int64_t materialId : materialIds) {
        int sure = 0, possible = 0;
        getSkillUpCount(materialId, baseUserCardId, 0, sure, possible);
        saturate::addTo(sureCount, sure);
        saturate::addTo(possibleCount, possible);
    }
}

// Rates one material after the others in the selection have had their effect. Only their sure
// raises count; possible ones may fail and so do not use up levels.
void CardEnhanceLogic::getSkillUpCount(std::int64_t materialUserCardId, std::int64_t baseUserCardId,
                                       const std::vector<std::int64_t>& materialIds, int& sureCount,
                                       int& possibleCount) {
    int raisedByOthers = 0;
    for (std::int64_t other : materialIds) {
        // Skips every entry with this id, so further copies of the same user card do not count as
        // others.
        if (other == materialUserCardId) continue;
        int sure = 0, possible = 0;
        getSkillUpCount(other, baseUserCardId, 0, sure, possible);
        saturate::addTo(raisedByOthers, sure);
    }
    getSkillUpCount(materialUserCardId, baseUserCardId, raisedByOthers, sureCount, possibleCount);
}

// Replays up to copyCount copies of one material on top of what is already selected and counts
// those that still bring something. The running break total, skill raises and experience decide
// whether the next copy is useful, so the steps inside the loop depend on their order.
int CardEnhanceLogic::getMaxNeededMaterialCardCount(std::int64_t baseUserCardId, float currentTotalExp,
                                                    int limitBreakGain, int sureSkillUpCount,
                                                    std::int64_t materialUserCardId, int copyCount) {
    const TUserCard& base = TUserCardDao::selectById(baseUserCardId);
    const TUserCard& material = TUserCardDao::selectById(materialUserCardId);
    const MCard& baseMaster = MCardDao::selectById(base.cardId);
    const MCard& materialMaster = MCardDao::selectById(material.cardId);
    const bool same = baseMaster.attr == materialMaster.attr;
    // The formula of calcGetExp for a single copy, but kept as a float and not truncated.
    const float expPerCopy = std::fma(static_cast<float>(material.totalExp), 0.4f,
                                      static_cast<float>(materialMaster.baseEnhanceExp)) *
                             (same ? 1.5f : 1.0f);
    const bool lbMaterial = CardLimitBreakLogic::isLimitBreakMaterial(base, material);
    // The experience that fills the base up to its cap with the breaks gained so far; more than
    // this brings no further level.
    float targetExp =
        static_cast<float>(getCardLevelUpTotalExp(base.cardId, calcMaxLevel(baseUserCardId, limitBreakGain)));
    const int skillLevel = CardSkillLogic::getSpecificSkillLevel(base);
    const int skillMax = CardSkillLogic::getSpecificMaxSkillLevel(base);
    const bool edu = CardTypeLogic::isEducationSkillUpCard(material.cardId);
    const bool restricted =
        baseMaster.rare == 7 ||
        (baseMaster.rare == 6 && CharacterTypeUtil::getType(base.cardId) == CharacterType::None);
    const int sub = materialMaster.enhanceSubType;
    // Counts and levels of the reply's rows: the arithmetic below saturates.
    int lbTotal = saturate::add(limitBreakGain, base.limitBreakCount);
    int raised = sureSkillUpCount;
    float exp = currentTotalExp;
    int needed = 0;
    for (int copy = 0; copy < copyCount; ++copy) {
        // While breaks are left, only a restricted base turns copies away, by subtype 1 or by
        // subtype 2 with the same attribute. Once they are used up, every base refuses subtypes 1
        // and 3, and also 2 and 4 with the same attribute.
        if (lbTotal < baseMaster.maxLimitBreakCount) {
            if (restricted && (sub == 1 || (sub == 2 && same))) continue;
        } else if (sub == 1 || sub == 3 || ((sub == 2 || sub == 4) && same)) {
            continue;
        }
        // A skill-up card is passed over once the counted raises bring the skill to its maximum.
        if (edu && skillMax <= saturate::add(raised, skillLevel)) continue;
        bool lbStep = false;
        if (lbMaterial && lbTotal < baseMaster.maxLimitBreakCount) {
            lbStep = true;
            lbTotal = std::min(saturate::add(saturate::add(lbTotal, material.limitBreakCount), 1),
                               baseMaster.maxLimitBreakCount);
            // A break lifts the cap and with it the target, so a base that had enough experience
            // may need more again. calcMaxLevel wants only the gain, hence the subtraction: a base
            // at 1 break whose total is now 3 passes 2.
            targetExp = static_cast<float>(getCardLevelUpTotalExp(
                base.cardId, calcMaxLevel(baseUserCardId, saturate::sub(lbTotal, base.limitBreakCount))));
        }
        int sure = 0, possible = 0;
        getSkillUpCount(materialUserCardId, baseUserCardId, raised, sure, possible);
        if (sure > 0) {
            exp += expPerCopy;
            ++needed;
            saturate::addTo(raised, 1);
        } else if (possible > 0 || targetExp > exp || lbStep) {
            exp += expPerCopy;
            ++needed;
        }
    }
    return needed;
}
