/*
 * Shows a small prince thumbnail and picks its one-line status by the sort order of a list.
 * setPrinceImg stores the card's master data in m_card, which isMaterial() and getCost() read for
 * the status line, so it has to run before a status is set. setEmptyPrince turns the same
 * thumbnail into an empty slot, and the next setPrinceImg brings the picture and background back.
 */
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"

#include <map>
#include <string>

#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"

namespace {

// Attributes outside 1 to 5 keep the frame the layout gives.
std::string attrFrame(int attr) {
    static const std::map<int, std::string> frames = {
        {1, "images/ui/fra_passion.png"}, {2, "images/ui/fra_cool.png"}, {3, "images/ui/fra_gentle.png"},
        {4, "images/ui/fra_cute.png"},    {5, "images/ui/fra_sexy.png"},
    };
    auto it = frames.find(attr);
    return it == frames.end() ? std::string() : it->second;
}

} // namespace

PrinceFaceMini::PrinceFaceMini()
    : FaceMini({"img_prince", lookup::PrinceFaceMini::IMAGE_KINDS, "01822", "01823", 4.2f}) {}

PrinceFaceMini* PrinceFaceMini::create() {
    return engine::createAutoreleased<PrinceFaceMini>();
}

void PrinceFaceMini::setPrinceImg(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                                  bool showAttr) {
    m_card = MCardDao::selectById(cardId);
    setImg("bg_tmb_s", "images/ui/bg_tmb_s.png");
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    // Undoes setEmptyPrince, which hides the picture.
    setNodeVisible("img_prince", true);
    if (!showAttr) {
        // Hides the frame, stars and heart together, so their images need no update.
        setAttrVisible(false);
        return;
    }
    setImg("img_frame", attrFrame(m_card.attr));
    showRarityStars(m_card.rare, isMaxLimitBreak);
    setAttrVisible(true);
    // Has to follow setAttrVisible(true), which turns the heart on whether or not the prince is
    // loved.
    setNodeVisible("img_heart", isLove);
    setNodeVisible("_dearnessPlusImage", dearnessLevel > 0);
}

void PrinceFaceMini::setEmptyPrince() {
    setNodeVisible("img_prince", false);
    setAttrVisible(false);
    setImg("bg_tmb_s", "images/ui/btn_00207.png");
    setNodeVisible("img_rea", false);
}

void PrinceFaceMini::setCardAttrFrame(int attr) {
    setNodeVisible("node_frame", true);
    // Shows the frame alone, as an attribute without a card has no rarity.
    setNodeVisible("node_rarity", false);
    setImg("img_frame", attrFrame(attr));
}

void PrinceFaceMini::setAttrVisible(bool visible) {
    setNodeVisible("node_frame", visible);
    setNodeVisible("node_rarity", visible);
    setNodeVisible("img_heart", visible);
}

void PrinceFaceMini::setPrinceImgColor(const engine::Color3B& colour) {
    setNodeColor("img_frame", colour);
    setNodeColor("img_prince", colour);
    setRarityColor(colour);
}

void PrinceFaceMini::setBeforeEvolutionBadge(CharacterType type, int sunPoints, int moonPoints) {
    // The badge is for Twinkle princes that lean to one side; equal points show none.
    if (type != CharacterType::Twinkle || sunPoints == moonPoints) {
        setNodeVisible("img_rea", false);
        return;
    }
    setNodeVisible("img_rea", true);
    setNodeVisible("_reaimage01", sunPoints > moonPoints);
    // Equal points have returned above, so this means fewer sun than moon points: 10 against 30
    // shows _reaimage02, 30 against 10 shows _reaimage01.
    setNodeVisible("_reaimage02", sunPoints <= moonPoints);
    setNodeVisible("_reaimage03", false);
}

void PrinceFaceMini::setStatusToSkillCount(int skillCount, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", skillCount), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusForSort(int sortType, const TUserCard& c, std::int64_t dearnessBonus, int level,
                                      int maxLevel, int levelCount, int count) {
    // Adds the dearness bonus to attack, recovery and HP; the other orders show their values
    // without it.
    auto boosted = [dearnessBonus](int value) {
        return DearnessBonusWork::getDearnessBonusStatus(value, dearnessBonus);
    };
    switch (sortType) {
    case 0:
        // Uses the level handed in by the caller, which may differ from the card's own level shown
        // by orders 5, 6, 7 and 10.
        setStatusToLevel(level, maxLevel, levelCount);
        break;
    case 1:
        setStatusToAttack(boosted(c.attackPoint), count);
        break;
    case 2:
        setStatusToRecovery(boosted(c.recoveryPoint), count);
        break;
    case 3:
        setStatusToHP(boosted(c.hp), count);
        break;
    case 4:
        // No cost is passed: getCost() supplies it from m_card, not from c.
        setStatusToCost(count);
        break;
    case 5:
    case 6:
    case 7:
    case 10:
        setStatusToLevel(c.cardLevel, c.maxCardLevel, count);
        break;
    case 8:
        // The count reached belongs to the user's card, while the maximum comes from the master
        // data of the same card id.
        setStatusToLimitBreak(c.limitBreakCount, MCardDao::selectById(c.cardId).maxLimitBreakCount, count);
        break;
    case 9: {
        const std::vector<TUserCardSkill> skills = CardSkillLogic::findSpecificSkill(c);
        if (skills.empty()) {
            // A card without a specific skill is shown as level 1 of 1.
            setStatusToSkillLevel(1, 1, count);
        } else {
            // When several skills are found, the first one stands for the card.
            const TUserCardSkill& skill = skills.front();
            setStatusToSkillLevel(skill.skillLevel,
                                  CardSkillLogic::getMaxSkillLevel(skill.skillId, skill.skillLevel), count);
        }
        break;
    }
    case 11:
        setStatusToSkillCount(CardSkillLogic::getSkillCount(c), c.cardCount);
        break;
    default:
        break; // the line stays as it was
    }
}
