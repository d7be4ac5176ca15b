#pragma once
// What the small prince and memory-piece thumbnails share: the picture released on
// exit, the row of rarity stars and the one-line status chosen by the list's sort order.
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

class FaceMini : public PartsBase {
public:
    void onExit() override;
    void setStatusVisible(bool visible);

    // A count of -1 means none; a material face shows the count instead.
    void setStatusToLevel(int level, int maxLevel, int count);
    void setStatusToAttack(int attack, int count);
    void setStatusToHP(int hp, int count);
    void setStatusToRecovery(int recovery, int count);
    void setStatusToCost(int count);
    void setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count);
    void setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count);
    void setStatusToItemAmount(int amount, int unused);
    void repositionStatusLabel();

protected:
    // How one kind of face differs: its picture member, the rarities it has stars for,
    // the texts of its limit-break line and where its status line is centred.
    struct Look {
        const char* picture;
        const std::vector<int>& rarities;
        const char* limitBreakTextId;
        const char* noLimitBreakTextId;
        float statusCentreX;
    };
    explicit FaceMini(const Look& look) : m_look(look) {}

    virtual bool isMaterial() const = 0;
    virtual int getCost() const = 0;
    // Lights the first `rare` stars with the star picture of the limit-break state.
    void showRarityStars(int rare, bool isMaxLimitBreak);
    void setRarityColor(const engine::Color3B& colour);

private:
    Look m_look;
};
