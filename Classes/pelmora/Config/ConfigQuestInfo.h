#pragma once
// Two small records read from and written to one map: an entry of a quest information
// list, and an object to display with its node, scale, anchor, position and timing.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Ref.h"

class ConfigQuestInfo : public ConfigBase {
public:
    // The id is read from "areaGroupId" and written as "questId".
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::int64_t questId = 0;
    std::string name;
    int level = 0;
    int effectiveAttr = 0;
    int strength = 0;
    int kind = 0;
    std::string iconPath;
};

// The reader and writer of a "questInfoList".
class ConfigQuestList : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::vector<engine::RefPtr<ConfigQuestInfo>> _questInfoList;
};

class ConfigDispObject : public ConfigBase {
public:
    // Absent keys read as 0, the anchors included.
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::string dispDataFile;
    std::string dispTargetName;
    int srcDataKind = 0;
    float dispScale = 0.0f;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    float locationX = 0.0f;
    float locationY = 0.0f;
    int locationBaseType = 0;
    float enterDelayTime = 0.0f;
    float enterAnimTime = 0.0f;

private:
    // The entrance time in whole units, from the same key; written after the float so the
    // map keeps the whole number there.
    int enterAnimTimeWhole = 0;
};
