/*
 * Routes the layout's button event to one stored callback, and does nothing on a tap until a
 * callback has been set.
 */
#include "Classes/pelmora/parts/main/TrainingQuestAppearNode.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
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
    static constexpr handlertable::Button<TrainingQuestAppearNode> kButtons[] = {
        {"onClickedButton", &TrainingQuestAppearNode::onClickedButton},
    };
    // Answers only for this node as the target, and only for the name without a colon.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void TrainingQuestAppearNode::onClickedButton(engine::Ref*, unsigned int) {
    if (m_callback) {
        // Runs a copy, so a callback that replaces m_callback or frees this node does not destroy
        // the function while it is still running.
        std::function<void()> run = m_callback;
        run();
    }
}
