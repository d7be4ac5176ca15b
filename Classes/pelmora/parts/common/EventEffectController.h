#pragma once
// Decides which event bonus ("up") effects a prince or memory piece gives to the events
// running now, and draws the bonus mark on a thumbnail's effect node.
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Node;
}

class EventEffectController {
public:
    using UpEffectMap = std::map<int, int>; // special-up type -> rate

    static EventEffectController* getInstance();
    // Tests: start from a fresh controller.
    static void destroyInstance();

    void setShowEventEffect(bool show, std::int64_t questGroupId);
    void checkEventUpEffect(std::int64_t cardId, engine::Node* node);
    void checkMemoryPieceEventUpEffect(std::int64_t userMemoryPieceId, engine::Node* node);
    std::vector<std::int64_t> getSkillIdListByCardId(std::int64_t cardId);
    std::vector<std::int64_t> getSkillIdListByUserMemoryPieceId(std::int64_t userMemoryPieceId);
    UpEffectMap getCurrentEventUpEffect(const std::vector<std::int64_t>& skillIds);
    void setSpecialUpEffectDisp(UpEffectMap effects, engine::Node* node);
    void setSpecialUpImageDisp(int value, engine::Node* node);

private:
    EventEffectController() = default;
    bool enabled() const;
    void check(std::map<std::int64_t, UpEffectMap>& cache, std::int64_t id, engine::Node* node,
               std::vector<std::int64_t> (EventEffectController::*skills)(std::int64_t));

    bool m_show = false;
    std::int64_t m_questGroupId = -1;
    std::map<std::int64_t, UpEffectMap> m_princeCache;
    std::map<std::int64_t, UpEffectMap> m_memoryPieceCache;
};
