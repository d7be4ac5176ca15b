#pragma once
// The small prince thumbnail of the prince lists and grids: picture, attribute frame,
// up to seven stars, heart, dearness mark, the evolution-leaning badge and a one-line
// status chosen by the list's sort order.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/parts/common/FaceMini.h"

class TUserCard;

class PrinceFaceMini : public FaceMini {
public:
    PrinceFaceMini();
    static PrinceFaceMini* create();
    const char* getTypeName() const override { return "PrinceFaceMini"; }

    void setPrinceImg(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                      bool showAttr);
    void setEmptyPrince();
    void setCardAttrFrame(int attr);
    void setAttrVisible(bool visible);
    void setPrinceImgColor(const engine::Color3B& colour);
    void setBeforeEvolutionBadge(CharacterType type, int sunPoints, int moonPoints);
    void setStatusToSkillCount(int skillCount, int count);
    // The status line for a list's sort order (orders above 11 leave it as it was). Order 0
    // shows `level` of `maxLevel` with `levelCount`; the others read the card and end with
    // `count`, the skill count always with the card's own count.
    void setStatusForSort(int sortType, const TUserCard& card, std::int64_t dearnessBonus, int level,
                          int maxLevel, int levelCount, int count);

    const MCard& getCard() const { return m_card; }

protected:
    bool isMaterial() const override { return m_card.enhanceType != 0; }
    int getCost() const override { return m_card.cost; }

private:
    MCard m_card;
};
