/*
 * Shows suggestion categories as radio rows in a popup and keeps track of the one picked.
 * setScrollViewData rebuilds the scroll view, makes a row for each category and gives each row a
 * callback that stores the tapped id in the popup and moves the lit radio image. The OK button
 * only reports the press, so its receiver reads the pending id from the popup. Rows, scroll view
 * and scroll bar are plain pointers into the node tree under _scrollArea and are renewed together.
 */
#include "Classes/pelmora/parts/help/SuggestionboxCategoryParts.h"

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/help/SuggestionboxScroll.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace names::SuggestionboxCategoryCellNode {
const std::string RADIO_ON_IMAGE = "images/ui/tab_00214.png";
const std::string RADIO_OFF_IMAGE = "images/ui/tab_00215.png";
} // namespace names::SuggestionboxCategoryCellNode

// SuggestionboxCategoryCellNode

SuggestionboxCategoryCellNode* SuggestionboxCategoryCellNode::create() {
    return engine::createAutoreleased<SuggestionboxCategoryCellNode>();
}

// Null when the load fails or the layout's root is of another class; setScrollViewData skips such
// a row.
SuggestionboxCategoryCellNode* SuggestionboxCategoryCellNode::createFromFile() {
    return dynamic_cast<SuggestionboxCategoryCellNode*>(PartsBase::loadUI(kLayout));
}

SuggestionboxCategoryCellNode::~SuggestionboxCategoryCellNode() {
    memberbinding::release(_radioSprite);
    memberbinding::release(_titleLabel);
    memberbinding::release(_descriptionLabel);
    memberbinding::release(_radioButton);
}

bool SuggestionboxCategoryCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    // A foreign target or a null name is refused at once, without asking a base class.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_radioSprite", _radioSprite)
    PELMORA_BIND_MEMBER("_titleLabel", _titleLabel)
    PELMORA_BIND_MEMBER("_descriptionLabel", _descriptionLabel)
    PELMORA_BIND_MEMBER("_radioButton", _radioButton)
    return false;
}

engine::SEL_CCControlHandler SuggestionboxCategoryCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<SuggestionboxCategoryCellNode> kButtons[] = {
        {"onClickedRadioButton", &SuggestionboxCategoryCellNode::onClickedRadioButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SuggestionboxCategoryCellNode::onClickedRadioButton(engine::Ref*, unsigned int) {
    // The callback is copied before the call, so replacing _onRadio while it runs does not destroy
    // the function being executed.
    if (auto radio = _onRadio) radio(_category);
}

// Has to run before refreshRadioButton, which compares against the category stored here.
void SuggestionboxCategoryCellNode::setDispData(const MSuggestionCategory& category) {
    _category = category;
    if (_titleLabel) _titleLabel->setString(category.categoryName);
    if (_descriptionLabel) _descriptionLabel->setString(category.categoryDescription);
}

// Lights the radio when the given id is this row's own, and puts it out otherwise. For a row with
// category 3, passing 3 shows the on image and passing 5 the off image.
void SuggestionboxCategoryCellNode::refreshRadioButton(int categoryId) {
    if (!_radioSprite) return;
    const bool on = categoryId == _category.categoryId;
    // If the image cannot be loaded, the sprite keeps the texture it has.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(on ? kRadioOn : kRadioOff))
        _radioSprite->setTexture(texture);
}

// SuggestionboxCategoryPopup

SuggestionboxCategoryPopup* SuggestionboxCategoryPopup::create() {
    return engine::createAutoreleased<SuggestionboxCategoryPopup>();
}

SuggestionboxCategoryPopup* SuggestionboxCategoryPopup::createFromFile() {
    auto* popup = dynamic_cast<SuggestionboxCategoryPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    // Done here and not in create, because it has to act on the popup that the layout loader
    // produced.
    popup->initRemovedOnClose();
    return popup;
}

SuggestionboxCategoryPopup::~SuggestionboxCategoryPopup() {
    // The delegate goes first: releasing _scrollArea may free the scroll view, and a scroll view
    // that outlives the popup must not call back into it.
    if (_scrollView) _scrollView->setDelegate(nullptr);
    memberbinding::release(_scrollArea);
}

bool SuggestionboxCategoryPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name) PELMORA_BIND_MEMBER("_scrollArea", _scrollArea)
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SuggestionboxCategoryPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<SuggestionboxCategoryPopup> kButtons[] = {
        // The layout's selector is spelt so.
        {"onClickedOkutton", &SuggestionboxCategoryPopup::onClickedOkButton},
    };
    if (target == this) {
        // Names missing from the table go to the popup base, which may have handlers of its own.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The popup neither closes itself nor passes the choice here; both are left to the callback's
// owner.
void SuggestionboxCategoryPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (auto ok = _onOk) ok();
}

void SuggestionboxCategoryPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is null until the rows have been stacked, and the view may already report scrolling
    // by then.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Can be called again to show another set: the old content is dropped and the choice starts over
// at initialId.
void SuggestionboxCategoryPopup::setScrollViewData(const std::vector<MSuggestionCategory>& categories,
                                                   int initialId) {
    if (!_scrollArea) return;
    _scrollArea->removeAllChildren();
    // The old row and bar went with the children just removed, so these pointers must not be used
    // again.
    _selected = nullptr;
    _scrollBar = nullptr;
    _scrollView = engine::ScrollView::create(_scrollArea->getContentSize(), nullptr);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setDelegate(this);
    _scrollArea->addChild(_scrollView);
    // Kept even when no category has this id; getTmpCategoryId then returns it until a row is
    // tapped.
    _tmpCategoryId = initialId;
    std::vector<engine::Node*> rows;
    for (const MSuggestionCategory& category : categories) {
        SuggestionboxCategoryCellNode* row = SuggestionboxCategoryCellNode::createFromFile();
        if (!row) continue;
        // Switches the choice to the tapped row. With category 1 selected, a tap on category 2
        // stores 2, lights its row, calls refreshRadioButton(2) on the row of category 1, which
        // puts it out, and remembers the new row. A repeated tap on the same row skips the putting
        // out, and so does the first tap when no row was selected.
        row->setCallbackOnRadioButton([this, row](const MSuggestionCategory& c) {
            _tmpCategoryId = c.categoryId;
            row->refreshRadioButton(c.categoryId);
            if (_selected && _selected != row) _selected->refreshRadioButton(c.categoryId);
            _selected = row;
        });
        row->setDispData(category);
        // Comes after setDispData, since the row needs its category to know whether it is the
        // initial one.
        row->refreshRadioButton(initialId);
        rows.push_back(row);
        if (category.categoryId == initialId) _selected = row;
    }
    // Stacked once all rows are filled; the scroll bar returned is the one that
    // scrollViewDidScroll feeds.
    _scrollBar = suggestionbox::stackRows(_scrollView, rows, _scrollArea);
}
