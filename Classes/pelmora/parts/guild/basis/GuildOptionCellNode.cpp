/*
 * Provides an option cell and the centred column that holds such cells. The cell keeps a copy of
 * its option, and a tap on its button hands that copy to the selection callback; the sprite
 * variant comes from another layout but uses the same class. The column places each cell below the
 * earlier ones in a container, then moves the container so that the whole stack is centred.
 */
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kButtonLayout = "ccbi/parts/guild/basis/GuildOptionCellNode_button";
constexpr const char* kSpriteLayout = "ccbi/parts/guild/basis/GuildOptionCellNode_sprite";

} // namespace

GuildOptionCellNode* GuildOptionCellNode::create() {
    return engine::createAutoreleased<GuildOptionCellNode>();
}

GuildOptionCellNode* GuildOptionCellNode::createFromFileWithButton() {
    return dynamic_cast<GuildOptionCellNode*>(PartsBase::loadUI(kButtonLayout));
}

GuildOptionCellNode* GuildOptionCellNode::createFromFileWithSprite() {
    return dynamic_cast<GuildOptionCellNode*>(PartsBase::loadUI(kSpriteLayout));
}

GuildOptionCellNode::~GuildOptionCellNode() {
    if (_selectButtonLabel) _selectButtonLabel->release();
}

bool GuildOptionCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target == this && name && std::string(name) == "_selectButtonLabel")
        return guildcell::bindRetained(_selectButtonLabel, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler GuildOptionCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<GuildOptionCellNode> kButtons[] = {
        {"onClickedSelectButton", &GuildOptionCellNode::onClickedSelectButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildOptionCellNode::setDispData(const GuildOption& option) {
    // The whole option is kept, not just the name, because the callback and getDispData both give
    // it out later.
    _option = option;
    if (_selectButtonLabel) _selectButtonLabel->setString(_option.name);
}

void GuildOptionCellNode::onClickedSelectButton(engine::Ref* sender, unsigned int event) {
    // Only a touch released inside or outside a ControlButton counts as a selection; other senders
    // and events are ignored.
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) &&
         event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_OUTSIDE)))
        return;
    if (_onSelected) _onSelected(_option);
}

GuildOptionSelectLayout* GuildOptionSelectLayout::create(const engine::Size& viewSize) {
    auto* layout = new GuildOptionSelectLayout();
    if (!layout->initWithViewSize(viewSize)) {
        // Not yet autoreleased at this point, so a failed layout is deleted directly.
        delete layout;
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool GuildOptionSelectLayout::initWithViewSize(const engine::Size& viewSize) {
    if (!engine::Node::init()) return false;
    _viewSize = viewSize;
    _container = engine::Node::create();
    if (!_container) return false;
    addChild(_container);
    return true;
}

void GuildOptionSelectLayout::addCellNode(engine::Node* cell) {
    if (!cell || !_container) return;
    const float height = _container->getContentSize().height;
    const engine::Size size = cell->getContentSize();
    // The y value places the cell's lower edge, which holds when its position means its lower left
    // corner; the anchor is not set here. In a view 300 wide, a cell of 200 by 80 gets x 50 and y
    // -80, and the next one of that size y -160.
    cell->setPosition(engine::Vec2((_viewSize.width - size.width) * 0.5f, -height - size.height));
    _container->addChild(cell);
    const float grown = height + size.height;
    _container->setContentSize(engine::Size(_viewSize.width, grown));
    // In a view 400 high, a column of 160 puts the container at 280, so the cells cover 120 to
    // 280. A column of 500 puts it at 450 and sticks out by 50 at both ends.
    _container->setPosition(engine::Vec2(0, (_viewSize.height + grown) * 0.5f));
}
