/*
 * Binds the nodes of a large prince face to members, rebuilds part of the tree so that the picture
 * is clipped, and fills the face from a card. The layout loader first hands over the nodes by name
 * through onAssignCCBMemberVariable, then onNodeLoaded moves the picture under a clipping node,
 * and after that setDispData can write to the bound nodes. The dearness label takes another way:
 * it is registered with PartsBaseObj and addressed by name.
 */
#include "Classes/pelmora/parts/common/PrinceFaceBig.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// Replaces the layout's star picture at maximum limit break.
constexpr const char* kSpecialStar = "images/ui/ico_00177.png";

void reportMember() {
    layoutmembers::reportAssertion("Classes/pelmora/parts/common/PrinceFaceBig", __LINE__);
}

// Keeps the node as T; a null or mistyped node is reported and binding goes on.
template <class T> void bind(engine::RefPtr<T>& slot, const char* name, engine::Node* node) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) reportMember();
    // A failed cast clears the slot, which is why the stars, the heart and the button are tested
    // for null before use.
    slot = typed;
}

} // namespace

PrinceFaceBig* PrinceFaceBig::create() {
    return engine::createAutoreleased<PrinceFaceBig>();
}

PrinceFaceBig* PrinceFaceBig::createFromFile() {
    // The cast gives null when the loaded root is of another type.
    return dynamic_cast<PrinceFaceBig*>(PartsBase::loadUI(kLayout));
}

PrinceFaceBig::~PrinceFaceBig() = default;

void PrinceFaceBig::onEnter() {
    CoreCCBNode::onEnter();
}

void PrinceFaceBig::onExit() {
    CoreCCBNode::onExit();
    // The large picture is not kept in the cache once the face is gone.
    if (m_princeSprite && m_princeSprite->getTexture())
        engine::TextureCache::getInstance()->removeTexture(m_princeSprite->getTexture());
}

engine::SEL_CCControlHandler PrinceFaceBig::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<PrinceFaceBig> kButtons[] = {
        {"onClickedInfoButton", &PrinceFaceBig::onClickedInfoButton},
    };
    // Buttons aimed at another target are not resolved here, and there is no fallback to a base
    // class as in PrinceFace.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PrinceFaceBig::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_princeNode") {
        if (!node) reportMember();
        m_princeNode = node;
    } else if (n == "_maskNode") {
        if (!node) reportMember();
        m_maskNode = node;
    } else if (n == "_princeSprite") {
        bind(m_princeSprite, name, node);
    } else if (n == "_attrSprite") {
        bind(m_attrSprite, name, node);
    } else if (n == "_heartSprite") {
        bind(m_heartSprite, name, node);
    } else if (n == "_rarityNode") {
        if (!node) reportMember();
        m_rarityNode = node;
    } else if (n == "_infoButton") {
        bind(m_infoButton, name, node);
    } else if (n == "_dearnessLevelLabel") {
        // Reached by name like the labels of the other faces.
        return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    } else if (n.size() == std::strlen("_raritySprite") + 1 &&
               n.compare(0, n.size() - 1, "_raritySprite") == 0 && n.back() >= '1' && n.back() <= '6') {
        // The digit in the name counts from 1 and the array from 0: "_raritySprite4" gives '4' -
        // '1' = 3.
        bind(m_raritySprites[static_cast<std::size_t>(n.back() - '1')], name, node);
    } else {
        return false;
    }
    return true;
}

void PrinceFaceBig::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Without all three nodes the tree stays as the layout built it and the picture is shown
    // unclipped.
    if (!m_princeNode || !m_maskNode || !m_princeSprite) return;
    // Taking a node from its parent drops the parent's reference; these references keep both nodes
    // alive until the clipping node holds them.
    engine::RefPtr<engine::Node> mask = m_maskNode;
    engine::RefPtr<engine::Sprite> picture = m_princeSprite;
    mask->removeFromParent();
    picture->removeFromParent();
    // The mask becomes the stencil: its shape limits where the picture is drawn. The clipping node
    // then goes under _princeNode, so the face still moves and hides with that node.
    auto* clip = engine::ClippingNode::create(mask.get());
    clip->addChild(picture.get());
    m_princeNode->addChild(clip);
}

void PrinceFaceBig::setDispData(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                                bool showInfoButton) {
    const MCard& card = MCardDao::selectById(cardId);
    setImg(m_princeSprite.get(), PelmoraResourceUtil::getCardImagePath(cardId, 1).c_str());
    setImg(m_attrSprite.get(), PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1).c_str());
    for (std::size_t i = 0; i < m_raritySprites.size(); ++i) {
        engine::Sprite* star = m_raritySprites[i].get();
        if (!star) continue;
        if (isMaxLimitBreak) setImg(star, kSpecialStar);
        // With a rarity of 4, indexes 0 to 3 are shown, which are _raritySprite1 to
        // _raritySprite4, and the last two are hidden.
        star->setVisible(static_cast<int>(i) < card.rare);
    }
    if (m_heartSprite) m_heartSprite->setVisible(isLove);
    setNodeVisible("_dearnessLevelLabel", dearnessLevel > 0);
    // The text is written at level 0 too, but the line above has hidden the label by then.
    setText("_dearnessLevelLabel", facestatus::format("%d", dearnessLevel));
    if (m_infoButton) m_infoButton->setVisible(showInfoButton);
}

void PrinceFaceBig::onClickedInfoButton(engine::Ref*, unsigned int) {
    // The callback gets no argument, so an owner with several faces has to capture which one it
    // belongs to.
    if (m_callbackInfoButton) m_callbackInfoButton();
}
