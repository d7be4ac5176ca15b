/*
 * Declares a common base for popup body items and three kinds of item over it. The base supplies
 * do-nothing defaults, so a caller can fade, measure or enable an item without knowing its kind,
 * while each kind overrides what it can answer. Rows report their size from a stored value that
 * their layout step updates, not from the node's content size. Items start disabled, and the child
 * pointers they hold are kept alive by the node tree alone.
 */
#pragma once
// The pieces of a composed popup body: a text line, a centred row of icons and a
// centred row of popup buttons. The popup base stacks them one under the other.
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PopupButton.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Stored only; nothing lays items out by it.
enum DialogItemAlignment {
    kDialogItemAlignmentCenter = 0,
    kDialogItemAlignmentLeft = 1,
    kDialogItemAlignmentRight = 2
};

// An item that overrides nothing reports the node's own content size and an empty rectangle, and
// ignores fades and text.
class PopupItemBase : public engine::Node {
public:
    const char* getTypeName() const override { return "PopupItemBase"; }
    void onEnter() override { engine::Node::onEnter(); }
    void onExit() override { engine::Node::onExit(); }
    // Resets the content centre and insets, then attaches to the parent if one is given; returns
    // this item for chaining.
    virtual PopupItemBase* initWithNode(engine::Node* parent);
    virtual void myUpdate(float) {}
    virtual void off() { setVisible(false); }
    virtual void setFadeTo(unsigned char, unsigned char, float) {}
    virtual engine::Size getItemContentSize() const { return getContentSize(); }
    virtual engine::Rect getItemContentRect() const { return engine::Rect::ZERO; }
    virtual void setString(const char*) {}
    virtual void setDialogAlignment(DialogItemAlignment alignment) { m_alignment = alignment; }
    virtual void setInsetSpade(int a, int b, int c, int d);
    virtual void setEnable(bool enabled) { m_enabled = enabled; }

    bool isEnable() const { return m_enabled; }
    const int* getInsets() const { return m_insets; }
    // The gap the popup leaves above this item.
    float getTopSpacing() const { return m_topSpacing; }
    void setTopSpacing(float spacing) { m_topSpacing = spacing; }

protected:
    // The point the content rectangles are built around; initWithNode sets it to zero.
    engine::Vec2 m_contentCentre;
    // PopupItemButtonGroup::setButtonSize reads entries 2 and 3 as the side margins of the row and
    // overwrites both.
    int m_insets[4] = {0, 0, 0, 0};
    DialogItemAlignment m_alignment = kDialogItemAlignmentCenter;
    bool m_enabled = false;
    float m_topSpacing = 0;
};

class PopupItemString : public PopupItemBase {
public:
    static PopupItemString* create();
    PopupItemString() { m_topSpacing = 15; }
    const char* getTypeName() const override { return "PopupItemString"; }
    using PopupItemBase::initWithNode;
    // Creates the label. The one-argument overload, kept visible by the using line, attaches the
    // item without one, and the text setters then do nothing.
    PopupItemString* initWithNode(engine::Node* parent, std::string font, int size);

    void onEnter() override { PopupItemBase::onEnter(); }
    void onExit() override { PopupItemBase::onExit(); }
    void setFadeTo(unsigned char from, unsigned char to, float duration) override;
    engine::Size getItemContentSize() const override;
    engine::Rect getItemContentRect() const override;
    engine::Vec2 getItemContentAnchor() const;
    void setString(const char* text) override;
    // Passes through a C string, so the text ends at the first zero byte.
    void setString(std::string text) { setString(text.c_str()); }
    const std::string& getString() const;
    void setFontColor(const engine::Color3B& colour);
    void setDimensions(const engine::Size& size);
    void setHorizontalAlignment(engine::TextHAlignment alignment);
    engine::Label* getLabelObj() const { return m_label; }

private:
    // Null until the three-argument initWithNode runs; not retained here.
    engine::Label* m_label = nullptr; // a child
};

class PopupItemImgGroup : public PopupItemBase {
public:
    static PopupItemImgGroup* create();
    const char* getTypeName() const override { return "PopupItemImgGroup"; }
    void onEnter() override { PopupItemBase::onEnter(); }
    void onExit() override { PopupItemBase::onExit(); }
    PopupItemBase* initWithNode(engine::Node* parent) override { return PopupItemBase::initWithNode(parent); }
    void addIconImg(std::string path);
    void setFadeTo(unsigned char from, unsigned char to, float duration) override;
    engine::Size getItemContentSize() const override { return m_rowSize; }
    engine::Rect getItemContentRect() const override;
    const std::vector<engine::Sprite*>& getIcons() const { return m_icons; }

private:
    void formationUpdate();
    // Not retained: removing an icon from the group elsewhere would leave a dangling pointer here
    // for the next layout or fade.
    std::vector<engine::Sprite*> m_icons; // children
    engine::Size m_rowSize;
};

class PopupItemButtonGroup : public PopupItemBase {
public:
    static PopupItemButtonGroup* create();
    PopupItemButtonGroup() { m_topSpacing = 25; }
    const char* getTypeName() const override { return "PopupItemButtonGroup"; }
    void onEnter() override { PopupItemBase::onEnter(); }
    void onExit() override { PopupItemBase::onExit(); }
    PopupItemBase* initWithNode(engine::Node* parent) override { return PopupItemBase::initWithNode(parent); }
    void setFadeTo(unsigned char from, unsigned char to, float duration) override;
    engine::Size getItemContentSize() const override { return m_rowSize; }
    engine::Rect getItemContentRect() const override;
    void setEnable(bool enabled) override;
    virtual void pressedDialogButton(PopupButton*) {}

    // Null (and nothing added) when the button's layout cannot be read.
    PopupButton* addButton(std::string caption, engine::CallFunc* callback, engine::Size size,
                           std::string image);
    // Lays the row out by the screen width and rewrites the side insets; a later addButton lays
    // the row out again with the fixed gaps.
    void setButtonSize(engine::Size size);
    void setTouchEnabled(bool enabled);
    PopupButton* searchBtnByTag(int tag) const;
    // Returns a copy of the list, so changing it does not alter the row; the buttons themselves
    // are shared.
    std::vector<PopupButton*> getButtonList() const { return m_buttons; }

private:
    void formationUpdate();
    std::vector<PopupButton*> m_buttons; // children
    engine::Size m_rowSize;
};
