#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"

#include <string>

#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"

namespace {
constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode";

// A twice-evolved form has no figure of its own: it walks as the card two steps before it,
// when both steps are in the table.
std::int64_t figureCardId(std::int64_t cardId) {
    if (CharacterTypeUtil::getType(cardId) != CharacterType::Twinkle) return cardId;
    const auto last = MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId);
    if (last.begin() == last.end()) return cardId;
    const auto first = MCardEvolutionCustomDao::selectByEvolutionedCardId((*last.begin()).cardId);
    if (first.begin() == first.end()) return cardId;
    return (*first.begin()).cardId;
}
} // namespace

GuildTopSelfyNode* GuildTopSelfyNode::create() {
    return engine::createAutoreleased<GuildTopSelfyNode>();
}

GuildTopSelfyNode::~GuildTopSelfyNode() {
    if (_selfyBase) _selfyBase->release();
    if (_emoionIcon) _emoionIcon->release();
}

engine::SEL_CCControlHandler GuildTopSelfyNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<GuildTopSelfyNode> kButtons[] = {
        {"onClickedSerifButton", &GuildTopSelfyNode::onClickedSerifButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GuildTopSelfyNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_selfyBase") return guildcell::bindRetained(_selfyBase, node, name, kSourcePath, __LINE__);
    if (n == "_emoionIcon") return guildcell::bindRetained(_emoionIcon, node, name, kSourcePath, __LINE__);
    return false;
}

void GuildTopSelfyNode::setDispData(const GuildMemberDto& member) {
    _member = member;
    if (_selfyBase) _selfyBase->removeAllChildren();
    _selfy = nullptr;
    if (!_selfyBase) return;
    ChibiSelfy* selfy = ChibiSelfy::create();
    if (!selfy) return;
    selfy->setPosition(engine::Vec2(0, 0));
    selfy->setupView(figureCardId(member.princeStyleId != 0 ? member.princeStyleId : member.leaderCardId));
    _selfyBase->addChild(selfy);
    _selfy = selfy;
}

void GuildTopSelfyNode::setEmotionVisible(bool visible) {
    if (_emoionIcon) _emoionIcon->setVisible(visible);
}

void GuildTopSelfyNode::pauseAnimation() {
    if (_selfy) _selfy->pauseAnimation(); // the body's own motion, not the node
}

void GuildTopSelfyNode::startAnimation() {
    if (_selfy) _selfy->doWaitAction();
}

void GuildTopSelfyNode::onClickedSerifButton(engine::Ref*, unsigned int) {
    if (_onSerif) _onSerif(this);
}
