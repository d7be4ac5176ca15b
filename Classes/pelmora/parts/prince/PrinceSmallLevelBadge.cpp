/*
 * Binds a sprite and a label from the layout and fills them from a card. The loader offers each
 * member through onAssignCCBMemberVariable, bindRetained takes a reference to it, and the
 * destructor gives that back. setUserCard must run after loading; a member that was not bound is
 * skipped.
 */
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {
template <class T> bool bindRetained(T*& field, engine::Node* node, const char* name, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion(PrinceSmallLevelBadge::kSourcePath, line);
        return true; // the name is ours; the member stays empty
    }
    // Retained before the old node is released: if the same node is offered twice, releasing first
    // could destroy it.
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}
} // namespace

PrinceSmallLevelBadge* PrinceSmallLevelBadge::create() {
    return engine::createAutoreleased<PrinceSmallLevelBadge>();
}

PrinceSmallLevelBadge* PrinceSmallLevelBadge::createNode() {
    return dynamic_cast<PrinceSmallLevelBadge*>(PartsBase::loadUI(kLayout));
}

PrinceSmallLevelBadge::~PrinceSmallLevelBadge() {
    if (_attrSprite) _attrSprite->release();
    if (_levelLabel) _levelLabel->release();
}

bool PrinceSmallLevelBadge::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // False leaves the name to whoever else may want it; a known name returns true even when its
    // node is of the wrong kind.
    if (target != this || !name) return false;
    const std::string n = name;
    // The line is passed from here, so a report tells the two members apart.
    if (n == "_attrSprite") return bindRetained(_attrSprite, node, name, __LINE__);
    if (n == "_levelLabel") return bindRetained(_levelLabel, node, name, __LINE__);
    return false;
}

void PrinceSmallLevelBadge::setUserCard(const TUserCard& card) {
    if (_levelLabel) {
        _levelLabel->setString(PelmoraFormat::format("%d", card.cardLevel));
        // Level 49 of 50 is white, 50 of 50 green, and so is a level above the maximum.
        const engine::Color3B& c =
            card.cardLevel < card.maxCardLevel ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGreen;
        _levelLabel->setTextColor(engine::Color4B(c.r, c.g, c.b, 255));
    }
    if (_attrSprite) {
        const std::string path =
            PelmoraResourceUtil::getCardAttrImagePath(MCardDao::selectById(card.cardId).attr, 0);
        // Without a path the sprite keeps the picture it had.
        if (!path.empty()) _attrSprite->setTexture(path);
    }
}
