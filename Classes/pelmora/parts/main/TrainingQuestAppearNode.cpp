#include "Classes/pelmora/parts/main/TrainingQuestAppearNode.h"

#include <string>

#include "engine/base/Selectors.h"
#include "engine/layout/LayoutInterfaces.h"

TrainingQuestAppearNode* TrainingQuestAppearNode::create() {
    auto* node = new TrainingQuestAppearNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

engine::SEL_CCControlHandler TrainingQuestAppearNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    if (target != this || !name || std::string(name) != "onClickedButton") return nullptr;
    return cccontrol_selector(TrainingQuestAppearNode::onClickedButton);
}

void TrainingQuestAppearNode::onClickedButton(engine::Ref*, unsigned int) {
    if (m_callback) {
        std::function<void()> run = m_callback;
        run();
    }
}
