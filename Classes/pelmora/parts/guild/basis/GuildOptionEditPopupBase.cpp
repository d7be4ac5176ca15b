#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"

#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/Touch.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase";
}

GuildOptionEditPopupBase::~GuildOptionEditPopupBase() {
    if (_listboxArea) _listboxArea->release();
}

bool GuildOptionEditPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name && std::string(name) == "_listboxArea")
        return guildcell::bindRetained(_listboxArea, node, name, kSource, __LINE__);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void GuildOptionEditPopupBase::onEnter() {
    PelmoraPopupBase::onEnter();
    setupSelectList();
}

bool GuildOptionEditPopupBase::startedOutsideList(engine::Touch* touch) const {
    if (!touch || !_listboxArea) return false;
    engine::Node* parent = _listboxArea->getParent();
    const engine::Vec2 start =
        parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
    return !_listboxArea->getBoundingBox().containsPoint(start);
}

bool GuildOptionEditPopupBase::cancelsOn(engine::Touch* touch) const {
    return startedOutsideList(touch);
}

void GuildOptionEditPopupBase::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_onCancel && cancelsOn(touch)) _onCancel();
}

void GuildPolicyEditPopupBase::setupSelectList() {
    if (!_listboxArea) return;
    GuildOptionSelectLayout* layout = GuildOptionSelectLayout::create(_listboxArea->getContentSize());
    if (!layout) return;
    for (const GuildOption& option : GuildOptionLogic::findGuildOptionList(optionGroup())) {
        if (!_allowWildCard && option.wildCard == 1) continue;
        GuildOptionCellNode* cell = GuildOptionCellNode::createFromFileWithButton();
        if (!cell) continue;
        cell->setDispData(option);
        cell->setCallbackOnSelected([this](const GuildOption& chosen) { select(chosen.optionId); });
        layout->addCellNode(cell);
    }
    _listboxArea->addChild(layout);
}

bool openGuildOptionPopup(engine::Node* parent, GuildOptionEditPopupBase* popup, const char* name,
                          std::function<void(int)> chosen) {
    if (!parent || !popup || parent->getChildByName(name)) return false;
    popup->setName(name);
    popup->setCallbackOnSelect([popup, chosen = std::move(chosen)](int id) {
        if (!popup->isOpen()) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        popup->close();
        if (chosen) chosen(id);
    });
    popup->setCallbackOnCancel([popup] {
        if (!popup->isOpen()) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
        popup->close();
    });
    popup->open();
    parent->addChild(popup, 2147483647);
    return true;
}
