#pragma once
// The small prince thumbnail of the prince lists and grids: picture, attribute frame,
// up to seven stars, heart, dearness mark, the evolution-leaning badge and a one-line
// status chosen by the list's sort order.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceFaceMini : public PartsBase {
public:
    static PrinceFaceMini* create();
    const char* getTypeName() const override { return "PrinceFaceMini"; }
    void onExit() override;

    void setPrinceImg(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                      bool showAttr);
    void setEmptyPrince();
    void setCardAttrFrame(int attr);
    void setAttrVisible(bool visible);
    void setStatusVisible(bool visible);
    void setPrinceImgColor(const engine::Color3B& colour);
    void setBeforeEvolutionBadge(CharacterType type, int sunPoints, int moonPoints);

    // A count of -1 means none; a material prince shows the count instead.
    void setStatusToLevel(int level, int maxLevel, int count);
    void setStatusToAttack(int attack, int count);
    void setStatusToHP(int hp, int count);
    void setStatusToRecovery(int recovery, int count);
    void setStatusToCost(int count);
    void setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count);
    void setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count);
    void setStatusToSkillCount(int skillCount, int count);
    void setStatusToItemAmount(int amount, int unused);
    void repositionStatusLabel();

    const MCard& getCard() const { return m_card; }

private:
    bool isMaterial() const { return m_card.enhanceType != 0; }

    MCard m_card;
};
