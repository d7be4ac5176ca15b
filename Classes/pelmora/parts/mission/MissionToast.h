#pragma once
// The strip that slides in at the top of the quest result screen for each mission a battle
// advanced: title, reward, a bar growing from the old count to the new, the time left and,
// for a finished mission, a cleared stamp. Each next strip comes in as the previous leaves.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MissionResult.h"
#include "engine/scene/Node.h"

class PartsBase;

class MissionToast : public engine::Node {
public:
    static constexpr const char* kClearLayout = "ccbi/parts/mission/NoticeMissionClear";

    static MissionToast* create();
    const char* getTypeName() const override { return "MissionToast"; }

    void startShow(const std::vector<MissionResult>& results);
    void show();
    static std::string createRemainingTimeText(std::int64_t seconds);

private:
    void growBar(PartsBase* part, const MissionResult& result, float target);
    void leave();

    std::deque<MissionResult> _queue;
};
