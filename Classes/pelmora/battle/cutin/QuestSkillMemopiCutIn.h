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
    // Centres the first n of the row's nodes on the origin; the rest follow to the right.
    static void layoutRow(const std::vector<engine::Node*>& nodes, std::size_t n);

private:
    QuestSkillMemopiCutIn();

    std::vector<std::int64_t> _ids;
};
