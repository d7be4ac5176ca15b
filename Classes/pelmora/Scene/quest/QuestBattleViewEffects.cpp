// The board's displacement node: it takes the place of the puzzle backdrop.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"

#include "Classes/pelmora/battle/RenderEffectNode.h"

// Does nothing once the node exists, or while the backdrop, the clip node or their parent is
// missing, so it can be called again later.
void QuestBattle::setupRenderEffectNode() {
    if (_renderEffectNode || !_puzzleBack || !_boardEffectClipNode) return;
    engine::Node* parent = _puzzleBack->getParent();
    if (!parent) return;
    RenderEffectNode* node = RenderEffectNode::create(0, kBoardFrameImage, kBoardFrameScale);
    if (!node) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // Fix the drawing order before two of the children leave.
    int index = 0;
    // Gives each child its own order, so the new node can take exactly the backdrop's place: a
    // backdrop third in the list gets 2, and so does the node. The loop runs over a copy of the
    // list.
    for (engine::Node* child : std::vector<engine::Node*>(parent->getChildren()))
        child->setLocalZOrder(index++);
    const int z = _puzzleBack->getLocalZOrder();
    // These references keep both nodes alive between leaving the parent and setNode.
    engine::RefPtr<engine::Node> back(_puzzleBack.get()), clip(_boardEffectClipNode.get());
    back->removeFromParentAndCleanup(false);
    clip->removeFromParentAndCleanup(false);
    const engine::Vec2 home = _peaceLayer ? _peaceLayer->getPosition() : engine::Vec2::ZERO;
    node->setPosition(home);
    node->setOrigPos(home);
    parent->addChild(node, z);
    if (!_effectRoot) _effectRoot = engine::Node::create();
    node->setNode(back.get(), _effectRoot.get(), clip.get());
    _renderEffectNode = node;
}
