#pragma once
// The dressed prince figure of the hideout.
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

class HideoutUICharacterViewController : public engine::Node {
public:
    // The figure in those clothes, or null when it cannot be made.
    static HideoutUICharacterViewController* createSelectedClothes(const std::string& characterId,
                                                                   std::int64_t hideoutClothesId);
    const char* getTypeName() const override { return "HideoutUICharacterViewController"; }
    void playMotionByTriggerNode(const std::map<std::string, engine::Value>& properties);
    void pauseMotion();
};
