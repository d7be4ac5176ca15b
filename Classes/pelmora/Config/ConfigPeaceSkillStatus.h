#pragma once
// The statuses that skills laid on board pieces (strengthening, heart, poison), by piece
// id, with the rates they add when the piece is erased. Kept by the battle configuration
// and saved in its resume map; never sent.
#include <vector>

#include "engine/base/Value.h"

class ConfigPeaceSkillStatus {
public:
    using SkillSlotKind = int;
    enum SkillStatus : int { None = 0, Strengthening = 1, Heart = 2, Poison = 3 };
    // The battle keeps one list of erased piece ids per colour type.
    static constexpr int kColorListCount = 6;

    struct PeaceSkill {
        struct SkillData {
            SkillSlotKind slotKind = 0;
            bool isPlayer = false;
            int index = 0;
            int rateParam = 0;
        };
        int peaceId = 0;
        SkillStatus status = None;
        std::vector<SkillData> data;
    };

    ConfigPeaceSkillStatus() = default;

    // The last argument (a skill parameter or the stage index) is not kept.
    void applySkillStatus(int peaceId, SkillStatus status, int rateParam, SkillSlotKind slotKind,
                          bool isPlayer, int index, int);
    void applySkillStatus(const std::vector<int>& peaceIds, SkillStatus status, int rateParam,
                          SkillSlotKind slotKind, bool isPlayer, int index, int extra);
    void removeSkillStatus(int peaceId);
    void removeSkillStatus(const std::vector<int>& peaceIds);
    void removeSkillStatus(const std::vector<int>& peaceIds, SkillStatus status);
    // Removes the records of that status outside the exclusion list; returns their ids.
    std::vector<int> removeSkillStatusWithExclusionIdList(SkillStatus status,
                                                          const std::vector<int>& exclusionIds);
    void removeUnusedSkillStatus(const std::vector<int>& liveIds);

    SkillStatus getSkillStatus(int peaceId) const;
    bool isAbleToApply(int peaceId, SkillStatus status) const;
    bool hasSkillStatus(int peaceId) const;
    bool isAbleToStack(int peaceId, SkillStatus status, SkillSlotKind, bool, int, int) const;
    bool isAbleToApplyAllAtOnce(int peaceId, SkillStatus status) const;
    std::vector<int> getRateParams(int peaceId, SkillStatus status) const;
    std::vector<int> getRateParams(const std::vector<int>& peaceIds, SkillStatus status) const;
    // lists points to kColorListCount lists; the first form reads lists[index] only.
    int calcValue(int value, int index, const std::vector<int>* lists, SkillStatus status) const;
    int calcValue(int value, const std::vector<int>* lists, SkillStatus status) const;

    engine::ValueMap putBack() const;
    void loadFromData(const engine::ValueMap& map);

    const std::vector<PeaceSkill>& getList() const { return _list; }

private:
    const PeaceSkill* find(int peaceId) const;
    std::vector<PeaceSkill> _list;
};

// The status a piece-status skill lays: 65 hearts, 68 strengthens, any other type none.
inline ConfigPeaceSkillStatus::SkillStatus statusOfSkillType(int skillType) {
    return skillType == 65   ? ConfigPeaceSkillStatus::Heart
           : skillType == 68 ? ConfigPeaceSkillStatus::Strengthening
                             : ConfigPeaceSkillStatus::None;
}
