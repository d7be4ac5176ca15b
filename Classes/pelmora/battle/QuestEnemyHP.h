#pragma once
// An enemy's HP gauge: the bar jumps to the new value, a back bar follows after a pause.
#include "Classes/pelmora/parts/common/ObserverNode.h"

namespace engine {
class Sprite;
}

namespace testsupport {
struct TestAccess;
}

class QuestEnemyHP : public ObserverNode {
public:
    static QuestEnemyHP* create(int attribute, bool wide);
    const char* getTypeName() const override { return "QuestEnemyHP"; }
    virtual bool init(int attribute, bool wide);

    void setMaxValue(int v) { _maxValue = v; }
    int getMaxValue() const { return _maxValue; }
    int getValue() const { return _value; }
    void setValue(int v);
    void update(ISubject* subject, int eventId, void* data) override;
    using ObserverNode::update;
    void setColor(const engine::Color3B& colour) override;
    engine::Rect getBoundingBox() const override;

private:
    friend struct testsupport::TestAccess;

    void buildViews();

    int _value = 0;
    int _maxValue = 0;
    int _attribute = 0;
    bool _wide = false;
    engine::Sprite* _base = nullptr; // child
    engine::Sprite* _bar = nullptr;  // child
    engine::Sprite* _back = nullptr; // child
};
