#pragma once
// The older training flow's selection and result. Nothing sends or fills it any more: the
// training list item reads its empty selection, and screens clear it when they let go of
// their state.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/zelklib/network/ConfigBase.h"

using CardEnhanceSuccessType = int;

// A skill level planned by the older flow.
struct SkillUpInfoDto {
    std::int64_t skillId = 0;
    int beforeLevel = 0;
    int afterLevel = 0;
};

class ConfigPrinceEnhance_old : public ConfigBase {
public:
    // Created on first use, kept for the run (tests drop it between cases).
    static ConfigPrinceEnhance_old* getInstance();
    static void destroyInstance();

    virtual engine::ValueMap& getBuildupCardResult() { return buildupCardResult; }
    virtual CardEnhanceSuccessType getSuccessType() const { return successType; }
    virtual void setSuccessType(CardEnhanceSuccessType type) { successType = type; }
    virtual CardListViewSortType getSortType() const { return sortType; }
    virtual void setSortType(CardListViewSortType type) { sortType = type; }
    virtual bool getIsOpenStory() const { return isOpenStory; }
    virtual TUserCard getPreTUserCard() const { return preTUserCard; }
    virtual void setPreTUserCard(const TUserCard& card) { preTUserCard = card; }
    virtual bool getIsSkillUp() const { return isSkillUp; }
    virtual void setIsSkillUp(bool on) { isSkillUp = on; }
    virtual bool getIsLimitBreak() const { return isLimitBreak; }
    virtual void setIsLimitBreak(bool on) { isLimitBreak = on; }
    virtual std::vector<TUserCard> getTUserCardBase() const { return tUserCardBase; }
    virtual void setTUserCardBase(const std::vector<TUserCard>& cards) { tUserCardBase = cards; }
    virtual std::vector<TUserCard> getTUserCardList() const { return tUserCardList; }
    virtual void setTUserCardList(const std::vector<TUserCard>& cards) { tUserCardList = cards; }
    virtual int getMaterialNum() const { return materialNum; }
    virtual int getSkillLevelUpCount() const { return skillLevelUpCount; }
    virtual void setSkillLevelUpCount(int count) { skillLevelUpCount = count; }
    virtual std::vector<std::int64_t> getSkillLevelUpCardIdList() const { return skillLevelUpCardIdList; }
    virtual void setSkillLevelUpCardIdList(const std::vector<std::int64_t>& ids) {
        skillLevelUpCardIdList = ids;
    }
    virtual std::vector<SkillUpInfoDto> getSkillUpInfoList() const { return skillUpInfoList; }
    virtual void setSkillUpInfoList(const std::vector<SkillUpInfoDto>& list) { skillUpInfoList = list; }
    virtual bool getIsEnhanceExcuted() const { return isEnhanceExcuted; }
    virtual void setIsEnhanceExcuted(bool on) { isEnhanceExcuted = on; }

    // Drops the result, the selection lists and the skill plan; flags and counts stay.
    void clearUnusedData();

private:
    ConfigPrinceEnhance_old() = default;

    engine::ValueMap buildupCardResult;
    CardEnhanceSuccessType successType = 0;
    CardListViewSortType sortType = CardListViewSortType::Rarity;
    bool isOpenStory = false;
    TUserCard preTUserCard;
    bool isSkillUp = false;
    bool isLimitBreak = false;
    std::vector<TUserCard> tUserCardBase;
    std::vector<TUserCard> tUserCardList;
    int materialNum = 0;
    int skillLevelUpCount = 0;
    std::vector<std::int64_t> skillLevelUpCardIdList;
    std::vector<SkillUpInfoDto> skillUpInfoList;
    bool isEnhanceExcuted = false;
};
