#pragma once
// One relation story group of the relation story list: its title, key prince, up to four of
// its princes, and whether every story of the group is read.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MCorrelationStoryGroup;

class PrinceCorrelativeItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceCorrelativeItem";
    static constexpr int kPrinceSlots = 4;

    static PrinceCorrelativeItem* create();
    ~PrinceCorrelativeItem() override = default;
    const char* getTypeName() const override { return "PrinceCorrelativeItem"; }

    void setDispData(const MCorrelationStoryGroup& group);
    std::int64_t getCardGroupId() const { return cardGroupId; }

private:
    std::int64_t cardGroupId = 0;
};
