#pragma once
// The first-run tutorial's stories and guide messages, shipped in
// "pelmora/data/tutorialStoryText.json", laid out per step of the tutorial's step table: 26
// step texts, each its story id (-1 without messages) and its message units.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/network/ConfigBase.h"

struct TutorialSceneText {
    std::vector<std::vector<MStoryText>> units;
    std::int64_t storyId = -1;
};

class ConfigTutorialTextLoad : public ConfigBase {
public:
    static constexpr const char* kFile = "pelmora/data/tutorialStoryText.json";
    static constexpr int kStepCount = 26;

    ConfigTutorialTextLoad() = default;
    ~ConfigTutorialTextLoad() override = default;

    // Fills the step texts from the file; `hasMessages(step)` says which steps take an element.
    void loadTutorialStoryText();
    static engine::ValueMap loadFromJson(const char* path);

    int getTextListSize() const { return static_cast<int>(sceneTextList.size()); }
    // -1 and no units for an index outside the list.
    std::int64_t getStoryIdByIndex(int i) const;
    std::vector<std::vector<MStoryText>> getStoryTextByIndex(int i) const;

    // A reply's "storyTextList" lines; the request form: {"unitId": decimal text}.
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::int64_t unitId = 0;
    std::vector<MStoryText> storyTextList;
    std::vector<TutorialSceneText> sceneTextList;
};
