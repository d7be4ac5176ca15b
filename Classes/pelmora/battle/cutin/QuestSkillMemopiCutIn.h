#pragma once
// The party's memory pieces whose skills take effect: up to six thumbnails in a centred row.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class PartsBase;

class QuestSkillMemopiCutIn : public CutInLayer {
public:
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/avility/AbilityMp";

    static QuestSkillMemopiCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillMemopiCutIn"; }
    void startAnimation() override;
    void setDispData(std::vector<std::int64_t>&& memoryPieceIds) { _ids = std::move(memoryPieceIds); }

private:
    QuestSkillMemopiCutIn();

    std::vector<std::int64_t> _ids;
};
