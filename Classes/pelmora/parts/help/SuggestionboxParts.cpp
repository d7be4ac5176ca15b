/*
 * Fills and lays out the rows of the suggestion list and the popup that shows one suggestion in
 * full. The list view makes a row per record, and a tapped row sends its stored record through the
 * list's callback. The popup receives a record through setCallBackPopupAnimation and fills itself
 * only when its opening action runs. Title heights vary with the text, so both the row and the
 * popup set the title first and then place the other nodes by its measured size. The web view has
 * its own lifetime: it is made in setDispData and taken down when the popup exits, is destroyed or
 * is filled again.
 */
#include "Classes/pelmora/parts/help/SuggestionboxParts.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/help/SuggestionboxScroll.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// The end moment itself no longer counts: with newMarkEndDate 1000 the badge shows at 999 and is
// gone at 1000.
bool isNew(const MSuggestionbox& record) {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime() < record.newMarkEndDate;
}

// Month, day, hour and minute without the year, in the form 04/09 18:05.
std::string dateText(std::int64_t time) {
    return DateUtil::format("%m/%d %H:%M", time);
}

} // namespace

// SuggestionboxCellNode

SuggestionboxCellNode* SuggestionboxCellNode::create() {
    return engine::createAutoreleased<SuggestionboxCellNode>();
}

SuggestionboxCellNode* SuggestionboxCellNode::createFromFile() {
    return dynamic_cast<SuggestionboxCellNode*>(PartsBase::loadUI(kLayout));
}

SuggestionboxCellNode::~SuggestionboxCellNode() {
    // Goes through the members' addresses, so release works on the members themselves and not on
    // copies of the pointers.
    for (engine::Node** n : {&_headerBaseNode, &_separatorBaseNode, &_bottomBaseNode, &_newBadgeNode})
        memberbinding::release(*n);
    memberbinding::release(_paddingSprite);
    memberbinding::release(_titleLabel);
    memberbinding::release(_startDateLabel);
    memberbinding::release(_detailButton);
}

bool SuggestionboxCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // Only the row's own names are bound; the rest are answered with false and not passed to a
    // base class.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_headerBaseNode", _headerBaseNode)
    PELMORA_BIND_MEMBER("_separatorBaseNode", _separatorBaseNode)
    PELMORA_BIND_MEMBER("_bottomBaseNode", _bottomBaseNode)
    PELMORA_BIND_MEMBER("_paddingSprite", _paddingSprite)
    PELMORA_BIND_MEMBER("_titleLabel", _titleLabel)
    PELMORA_BIND_MEMBER("_startDateLabel", _startDateLabel)
    PELMORA_BIND_MEMBER("_newBadgeNode", _newBadgeNode)
    PELMORA_BIND_MEMBER("_detailButton", _detailButton)
    return false;
}

engine::SEL_CCControlHandler SuggestionboxCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<SuggestionboxCellNode> kButtons[] = {
        {"onClickedDetailButton", &SuggestionboxCellNode::onClickedDetailButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SuggestionboxCellNode::onClickedDetailButton(engine::Ref*, unsigned int) {
    // The copy keeps the function alive if the receiver replaces the row's callback during the
    // call.
    if (auto detail = _onDetail) detail(_record);
}

// Stores the record for the detail tap, then grows the row to fit its title. The texts come first
// because the title's height is measured below.
void SuggestionboxCellNode::setDispData(const MSuggestionbox& record) {
    _record = record;
    if (_startDateLabel) _startDateLabel->setString(dateText(record.startDate));
    if (_titleLabel) _titleLabel->setString(record.title);
    // The layout sums need these four nodes. If one is missing, the row keeps the layout's
    // positions and size, and the steps below are skipped.
    if (!_headerBaseNode || !_separatorBaseNode || !_bottomBaseNode || !_titleLabel) return;
    const float bottom = _bottomBaseNode->getPositionY() + _bottomBaseNode->getContentSize().height;
    const float titleLow = _titleLabel->getPositionY() - _titleLabel->getContentSize().height;
    const float separatorTop =
        _separatorBaseNode->getPositionY() + _separatorBaseNode->getContentSize().height;
    // A long title reaches below the separator's top, so the separator goes down and the header up
    // by the overlap. With bottom 10, titleLow -10 and separatorTop 20, d is 30: the separator
    // lands at -30 and the header at 40.
    if (titleLow < separatorTop) {
        const float d = separatorTop - titleLow;
        _separatorBaseNode->setPositionY(-d);
        _headerBaseNode->setPositionY(bottom + d);
    } else {
        _separatorBaseNode->setPositionY(0);
        _headerBaseNode->setPositionY(bottom);
    }
    if (_newBadgeNode) _newBadgeNode->setVisible(isNew(record));
    // The height test also guards the division below.
    if (_paddingSprite && _paddingSprite->getContentSize().height > 0) {
        _paddingSprite->setPositionY(bottom - 1);
        // Stretches the padding over the gap that opened, with a point to spare at both ends. With
        // bottom 10, the header at 40 and a sprite 8 high, it sits at 9 and is scaled by (40 - 9 +
        // 1) / 8 = 4, which makes 32 points.
        _paddingSprite->setScaleY((_headerBaseNode->getPositionY() - _paddingSprite->getPositionY() + 1) /
                                  _paddingSprite->getContentSize().height);
    }
    // Must follow the header's move: a header at 40 that is 50 high makes the row 90 high.
    setContentSize(engine::Size(getContentSize().width,
                                _headerBaseNode->getPositionY() + _headerBaseNode->getContentSize().height));
}

// SuggestionboxListView

SuggestionboxListView* SuggestionboxListView::create(const engine::Size& size) {
    auto* view = new SuggestionboxListView();
    // On failure the view has not been autoreleased yet, so it is deleted directly.
    if (!view->init() || !view->initWithViewSize(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

SuggestionboxListView::~SuggestionboxListView() {
    // Runs before the base class lets go of its children, so the pointer is still valid and the
    // scroll view cannot report to a dead list.
    if (_scrollView) _scrollView->setDelegate(nullptr);
}

bool SuggestionboxListView::initWithViewSize(const engine::Size& size) {
    _scrollView = engine::ScrollView::create(size, nullptr);
    if (!_scrollView) return false;
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setDelegate(this);
    addChild(_scrollView);
    return true;
}

// Builds a filled row for each record and then stacks them. A row whose layout fails to load is
// left out and the others still appear.
void SuggestionboxListView::setDispDataList(const std::vector<MSuggestionbox>& list) {
    std::vector<engine::Node*> rows;
    for (const MSuggestionbox& record : list) {
        SuggestionboxCellNode* row = SuggestionboxCellNode::createFromFile();
        if (!row) continue;
        // The row calls back through the list, which looks up _onDetail at tap time, so the list's
        // callback may be set or changed after the rows are built.
        row->setCallbackOnDetailButton([this](const MSuggestionbox& r) {
            if (auto detail = _onDetail) detail(r);
        });
        // Sets the row's final height, so it has to come before the stacking.
        row->setDispData(record);
        rows.push_back(row);
    }
    _scrollBar = suggestionbox::stackRows(_scrollView, rows, this);
}

void SuggestionboxListView::scrollViewDidScroll(engine::ScrollView* view) {
    // No bar exists until setDispDataList has run, though the delegate is set from the start.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// SuggestionboxDetailPopup

SuggestionboxDetailPopup* SuggestionboxDetailPopup::create() {
    return engine::createAutoreleased<SuggestionboxDetailPopup>();
}

SuggestionboxDetailPopup* SuggestionboxDetailPopup::createFromFile() {
    auto* popup = dynamic_cast<SuggestionboxDetailPopup*>(PartsBase::loadUI(kLayout));
    // The popup is set up only after its layout has loaded; a failed load returns null.
    if (popup) popup->initPopup();
    return popup;
}

SuggestionboxDetailPopup::~SuggestionboxDetailPopup() {
    // Covers a popup that is destroyed without an exit transition; if the web view is already
    // gone, this does nothing.
    removeWebView();
    for (engine::Node** n :
         {&_headerBaseNode, &_bodyPaddingTopNode, &_newBadgeNode, &_webviewArea, &_bottomButtonArea})
        memberbinding::release(*n);
    memberbinding::release(_statusLabel);
    memberbinding::release(_startDateLabel);
    memberbinding::release(_titleLabel);
}

bool SuggestionboxDetailPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_headerBaseNode", _headerBaseNode)
        PELMORA_BIND_MEMBER("_bodyPaddingTopNode", _bodyPaddingTopNode)
        PELMORA_BIND_MEMBER("_newBadgeNode", _newBadgeNode)
        PELMORA_BIND_MEMBER("_statusLabel", _statusLabel)
        PELMORA_BIND_MEMBER("_startDateLabel", _startDateLabel)
        PELMORA_BIND_MEMBER("_titleLabel", _titleLabel)
        PELMORA_BIND_MEMBER("_webviewArea", _webviewArea)
        PELMORA_BIND_MEMBER("_bottomButtonArea", _bottomButtonArea)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SuggestionboxDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<SuggestionboxDetailPopup> kButtons[] = {
        {"onClickedReturnButton", &SuggestionboxDetailPopup::onClickedReturnButton},
    };
    if (target == this) {
        // The popup handles only its return button itself and leaves other names to the base.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Only reports the press; closing the popup is up to the callback.
void SuggestionboxDetailPopup::onClickedReturnButton(engine::Ref*, unsigned int) {
    if (auto back = _onReturn) back();
}

void SuggestionboxDetailPopup::onExitTransitionDidStart() {
    // The web view goes as soon as the exit begins, not when the popup is finally destroyed.
    removeWebView();
    PelmoraPopupBase::onExitTransitionDidStart();
}

// Maps status 0 to 3 to a text id and looks up its wording, so 2 reads "02112". Other values give
// an empty string, which also keeps the index inside the table.
std::string SuggestionboxDetailPopup::statusEnumToText(int status) {
    static const char* const kTexts[] = {"02110", "02111", "02112", "02113"};
    if (status < 0 || status > 3) return "";
    return CCINIParserManager::getInstance()->getCNLang(kTexts[status]);
}

// May be called repeatedly: the pointer is cleared at the end, so a second call returns at once.
// The release matches the retain in setDispData.
void SuggestionboxDetailPopup::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    _webView->release();
    _webView = nullptr;
}

void SuggestionboxDetailPopup::setCallBackPopupAnimation(const MSuggestionbox& record) {
    // The first action runs after opening, the second on closing. The record is captured by value
    // because the caller's may be gone by then.
    setCallback(engine::CallFunc::create([this, record] {
                    setDispData(record);
                    // The screen below takes detail taps again.
                    if (auto opened = _onOpened) opened();
                }),
                engine::CallFunc::create([this] {
                    // A close during the opening drops its completion: without this the screen
                    // below would stay locked and take no detail tap again.
                    if (auto opened = _onOpened) opened();
                    // Kept last, since leaving the parent may destroy the popup along with this
                    // action.
                    removeFromParent();
                }));
}

// Fills the popup and builds a new web view for the body. The order matters: title text, then the
// area's size, then the web view's frame taken from that area.
void SuggestionboxDetailPopup::setDispData(const MSuggestionbox& record) {
    if (_newBadgeNode) _newBadgeNode->setVisible(isNew(record));
    if (_statusLabel) _statusLabel->setString(statusEnumToText(record.status));
    if (_startDateLabel) _startDateLabel->setString(dateText(record.startDate));
    if (_titleLabel) _titleLabel->setString(record.title);
    if (_webviewArea && _titleLabel) {
        // The web area gives up the height that the title and the padding take. With ah 400, th 50
        // and ph 10 it becomes 340 high and is placed 400 below the title's position, so the full
        // original height is still spanned from there.
        const float th = _titleLabel->getContentSize().height;
        const float ph = _bodyPaddingTopNode ? _bodyPaddingTopNode->getContentSize().height : 0.f;
        const float ah = _webviewArea->getContentSize().height;
        _webviewArea->setContentSize(engine::Size(_webviewArea->getContentSize().width, ah - (th + ph)));
        _webviewArea->setPositionY(_titleLabel->getPositionY() - ((ah - (th + ph)) + (th + ph)));
    }
    // A web view from an earlier record is taken down before its pointer is overwritten.
    removeWebView();
    _webView = ZelkWebView::create();
    // Held by the popup itself until removeWebView releases it.
    _webView->retain();
    // Read after the resizing above, so the frame matches the shrunken area. Without an area the
    // frame is empty.
    const engine::Rect frame = _webviewArea ? WebViewUtil::calcWebViewRect(_webviewArea) : engine::Rect();
    _webView->showWebView(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height, false);
    // The body is the server's html: with the cache folder as its base its relative links
    // would reach files on the device (outside input choosing a path), so it gets no base.
    if (!record.body.empty())
        _webView->loadHTMLString(WebViewUtil::convertHtmlString(record.body, false), "");
    // Header and title are shown at the end, once their contents are in place.
    if (_headerBaseNode) _headerBaseNode->setVisible(true);
    if (_titleLabel) _titleLabel->setVisible(true);
}
