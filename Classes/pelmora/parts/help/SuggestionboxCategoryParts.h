/*
 * Declares a radio row that knows its own category and a popup that holds the pending choice for a
 * list of such rows. The owner loads the popup with createFromFile, fills it through
 * setScrollViewData and sets an OK callback. Taps travel from a row's callback to the popup, which
 * changes the pending id; the owner reads it with getTmpCategoryId when OK is pressed.
 */
#pragma once
// The post screen's category choice: a popup of radio rows, one category each.
#include "Classes/pelmora/constants/NameConstants.h"
#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The row does not light itself when tapped: it only reports its category, and the popup then
// refreshes the rows concerned.
class SuggestionboxCategoryCellNode : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/SuggestionboxCategoryCellNode";
    // References to strings defined in the source file, so the paths are kept in one place.
    static inline const std::string& kRadioOn = names::SuggestionboxCategoryCellNode::RADIO_ON_IMAGE;
    static inline const std::string& kRadioOff = names::SuggestionboxCategoryCellNode::RADIO_OFF_IMAGE;

    static SuggestionboxCategoryCellNode* create();
    static SuggestionboxCategoryCellNode* createFromFile();
    ~SuggestionboxCategoryCellNode() override;
    const char* getTypeName() const override { return "SuggestionboxCategoryCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onClickedRadioButton(engine::Ref* sender, unsigned int event);
    void setDispData(const MSuggestionCategory& category);
    // Takes the selected category's id, not an on/off state; the row compares it with its own.
    void refreshRadioButton(int categoryId);
    void setCallbackOnRadioButton(std::function<void(const MSuggestionCategory&)> f) {
        _onRadio = std::move(f);
    }
    // Holds default values until setDispData has been called.
    const MSuggestionCategory& getCategory() const { return _category; }

private:
    // A copy, so the row does not depend on the vector passed to the popup.
    MSuggestionCategory _category;
    std::function<void(const MSuggestionCategory&)> _onRadio;
    engine::Sprite* _radioSprite = nullptr;        // retained
    engine::Label* _titleLabel = nullptr;          // retained
    engine::Label* _descriptionLabel = nullptr;    // retained
    engine::ControlButton* _radioButton = nullptr; // retained
};

// Acts as the scroll view's delegate so that the separate scroll bar can follow the scrolling. The
// destructor detaches it again.
class SuggestionboxCategoryPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/SuggestionboxCategoryPopup";

    static SuggestionboxCategoryPopup* create();
    static SuggestionboxCategoryPopup* createFromFile();
    ~SuggestionboxCategoryPopup() override;
    const char* getTypeName() const override { return "SuggestionboxCategoryPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    // Needs _scrollArea bound by the layout; without it the call does nothing and the pending id
    // stays unchanged.
    void setScrollViewData(const std::vector<MSuggestionCategory>& categories, int initialId);
    void setCallbackOnOkButton(std::function<void()> f) { _onOk = std::move(f); }
    int getTmpCategoryId() const { return _tmpCategoryId; }

private:
    // The choice not yet confirmed: it changes on each radio tap, before OK is pressed.
    int _tmpCategoryId = 0;
    // Null when no row matches the initial id. It is not retained, so it has to be reset whenever
    // the rows are removed.
    SuggestionboxCategoryCellNode* _selected = nullptr; // a row of the scroll view
    engine::ScrollView* _scrollView = nullptr;          // child of _scrollArea
    SpriteBuilderScrollBar* _scrollBar = nullptr;       // child of _scrollArea
    engine::Node* _scrollArea = nullptr;                // retained
    std::function<void()> _onOk;
};
