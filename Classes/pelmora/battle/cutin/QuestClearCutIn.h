#pragma once
// The quest is cleared: QUEST CLEAR pops in letter by letter with sparkles; ends by itself after 3.2 s,
// leaves, then reports. A missing letter picture is left out.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestClearCutIn : public CutInLayer {
public:
    static QuestClearCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestClearCutIn"; }
    void buildViews() override;
    void startAnimation() override;
    void endAnimation() override;
    void timeUpActionHandle(engine::Node*) { finish(); }
    void removeEffectAction(engine::Node* node);
    void showKiraKiraEffect(int effectKind, const engine::Vec2& position, float delay, bool flip);

protected:
    QuestClearCutIn();
    bool _built = false;
    std::vector<engine::Sprite*> _letters; // children, in reading order

private:
    friend struct testsupport::TestAccess;

    static const std::vector<std::string>& letterPaths();
};
