#pragma once
// The fixed ids that the beginner-lesson guides point to (areas, quests, key quests,
// quest groups, cards), read once from the app's "pelmora/data/beginnerLessonFixedId.json".
// A missing file or group leaves its ids at 0 (lists empty).
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigBeginnerLessonFixedId : public ConfigBase {
public:
    static constexpr const char* kFile = "pelmora/data/beginnerLessonFixedId.json";

    struct AreaIds {
        std::int64_t startingForest = 0, arusutoriaCastle = 0, road4 = 0, arusutoriaDowntown = 0;
    };
    struct AreaGroupIds {
        std::int64_t arusutoria = 0;
    };
    struct QuestIds {
        std::int64_t distantMemory = 0, road4 = 0;
    };
    struct QuestGroupIds {
        std::int64_t lessonQuest = 0, downtownMainStory = 0;
    };
    struct CardIds {
        std::int64_t avi = 0, exTrainer = 0, gold = 0;
    };

    static ConfigBeginnerLessonFixedId* getInstance();
    // Tests: the next getInstance reads the file again.
    static void destroyInstance();

    void setup(const engine::ValueMap& map) override;

    virtual AreaIds getAreaIds() const { return _areaIds; }
    virtual AreaGroupIds getAreaGroupIds() const { return _areaGroupIds; }
    virtual QuestIds getQuestIds() const { return _questIds; }
    virtual std::vector<int> getKeyquestIds() const { return _trainingKeyquestIdList; }
    virtual QuestGroupIds getQuestGroupIds() const { return _questGroupIds; }
    virtual CardIds getCardIds() const { return _cardIds; }

private:
    AreaIds _areaIds;
    AreaGroupIds _areaGroupIds;
    QuestIds _questIds;
    std::vector<int> _trainingKeyquestIdList;
    QuestGroupIds _questGroupIds;
    CardIds _cardIds;
};
