/*
 * Passes a suggestion record from the list to a detail view by way of callbacks. The owner creates
 * the list view for a given size, sets its detail callback and hands it the records; a tap on a
 * row brings the record back through that callback. The owner can then load the popup and start it
 * with setCallBackPopupAnimation, which fills it when the opening is done. The popup reports its
 * opening and its return button through callbacks too, so these classes need not know the screen
 * that uses them.
 */
#pragma once
// The suggestion box list's pieces: the scrolling list, one row per suggestion (title, date,
// the new badge) and the detail popup with the suggestion's body in a web view.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
class ZelkWebView;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

using SuggestionDetailCallback = std::function<void(const MSuggestionbox&)>;

// The height of a row depends on its title: setDispData moves the header and separator apart and
// updates the content size.
class SuggestionboxCellNode : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/SuggestionboxCellNode";

    static SuggestionboxCellNode* create();
    // Null when the layout's root is of another class.
    static SuggestionboxCellNode* createFromFile();
    ~SuggestionboxCellNode() override;
    const char* getTypeName() const override { return "SuggestionboxCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onClickedDetailButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnDetailButton(SuggestionDetailCallback f) { _onDetail = std::move(f); }
    // Call it before the row is stacked in a list, because it sets the height the row finally has.
    void setDispData(const MSuggestionbox& record);

private:
    // A copy, handed to the detail callback on a tap, so the row does not depend on the list that
    // was passed in.
    MSuggestionbox _record;
    SuggestionDetailCallback _onDetail;
    engine::Node* _headerBaseNode = nullptr;        // retained
    engine::Node* _separatorBaseNode = nullptr;     // retained
    engine::Node* _bottomBaseNode = nullptr;        // retained
    engine::Sprite* _paddingSprite = nullptr;       // retained
    engine::Label* _titleLabel = nullptr;           // retained
    engine::Label* _startDateLabel = nullptr;       // retained
    engine::Node* _newBadgeNode = nullptr;          // retained
    engine::ControlButton* _detailButton = nullptr; // retained
};

// The view is its scroll view's delegate and passes scroll events on to the scroll bar. Unlike the
// row and the popup, it is built in code without a layout.
class SuggestionboxListView : public engine::Node, public engine::ScrollViewDelegate {
public:
    // Null when the node or its scroll view cannot be set up; otherwise the view is autoreleased
    // and the caller must add or retain it.
    static SuggestionboxListView* create(const engine::Size& size);
    ~SuggestionboxListView() override;
    const char* getTypeName() const override { return "SuggestionboxListView"; }

    // Called by create after init. It adds a scroll view as a child, so it is meant to run once
    // per view.
    bool initWithViewSize(const engine::Size& size);
    void setCallbackOnDetailButton(SuggestionDetailCallback f) { _onDetail = std::move(f); }
    // Expects a view made by create, whose scroll view is already in place.
    void setDispDataList(const std::vector<MSuggestionbox>& list);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    engine::ScrollView* getScrollView() const { return _scrollView; }

private:
    engine::ScrollView* _scrollView = nullptr;    // child
    // Null until setDispDataList has stacked the rows.
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child
    SuggestionDetailCallback _onDetail;
};

// Filled late on purpose: the record's contents, including the web view, arrive through the
// opening action and not at loading.
class SuggestionboxDetailPopup : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/SuggestionboxDetailPopup";

    static SuggestionboxDetailPopup* create();
    static SuggestionboxDetailPopup* createFromFile();
    ~SuggestionboxDetailPopup() override;
    const char* getTypeName() const override { return "SuggestionboxDetailPopup"; }

    // Takes the web view down before the base class handles the start of the exit.
    void onExitTransitionDidStart() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void onClickedReturnButton(engine::Ref* sender, unsigned int event);

    // Prepares both the opening and the closing action. The opened callback is looked up when they
    // run, so it may still be set after this call.
    void setCallBackPopupAnimation(const MSuggestionbox& record);
    void setCallbackOnReturnButton(std::function<void()> f) { _onReturn = std::move(f); }
    // Run once the popup has opened and is filled.
    void setCallbackOnOpened(std::function<void()> f) { _onOpened = std::move(f); }
    // Replaces the web view each time, so a pointer obtained earlier from getWebView is no longer
    // current afterwards.
    void setDispData(const MSuggestionbox& record);
    // Empty for a status outside 0 to 3.
    static std::string statusEnumToText(int status);
    // Does nothing when there is no web view.
    void removeWebView();
    // Null before the popup is filled and again after removeWebView.
    ZelkWebView* getWebView() const { return _webView; }

private:
    std::function<void()> _onReturn;
    // The list's lock release once opened and filled: a part may not name its screen's class.
    std::function<void()> _onOpened;
    // Retained in setDispData and released only in removeWebView, which also resets it to null.
    ZelkWebView* _webView = nullptr;             // owned
    engine::Node* _headerBaseNode = nullptr;     // retained
    engine::Node* _bodyPaddingTopNode = nullptr; // retained
    engine::Node* _newBadgeNode = nullptr;       // retained
    engine::Label* _statusLabel = nullptr;       // retained
    engine::Label* _startDateLabel = nullptr;    // retained
    engine::Label* _titleLabel = nullptr;        // retained
    engine::Node* _webviewArea = nullptr;        // retained
    engine::Node* _bottomButtonArea = nullptr;   // retained
};
