/*
 * Declares clickable scene nodes that carry two flags, pressed and enabled, and one stored
 * callback. Input code drives an item through the virtual selected(), unselected() and activate(),
 * so a subclass can change how a state looks without changing how it is triggered. The text items
 * show one child node, while the sprite items choose between up to three. An action is given
 * either as a callback or as a target with a member selector.
 */
#pragma once
// Items of a menu: something that can be enabled, selected (pressed) and activated.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Label;

using ccMenuCallback = std::function<void(Ref*)>;

// The two flags are independent in this class: setEnabled(false) leaves _selected as it is, and
// selected() does not look at _enabled. isSelected() and isEnabled() read the flags, so an
// override that changes the looks must keep them up to date too.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    // Leaves the item without an action; one can be supplied later through setCallback or
    // setTarget.
    bool init() override { return initWithCallback(nullptr); }
    bool initWithCallback(const ccMenuCallback& callback);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    // The item's rectangle in its parent's space.
    Rect rect() const;
    // Runs the callback (or the target's selector) when enabled.
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    virtual bool isSelected() const { return _selected; }
    void setCallback(const ccMenuCallback& callback);
    // The target is not retained.
    void setTarget(Ref* target, SEL_MenuHandler selector);

    const char* getTypeName() const override { return "MenuItem"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    bool _selected = false;
    bool _enabled = true;
    // May be empty, and calling an empty std::function throws std::bad_function_call, so it has to
    // be tested before the call.
    ccMenuCallback _callback;
};

// A text item; grows a little while pressed and greys when disabled.
class MenuItemLabel : public MenuItem {
public:
    static constexpr int ZOOM_ACTION_TAG = 0x0CCB0002;
    // Declaring create here hides the overloads of MenuItem, so a text item cannot be made without
    // naming its label node.
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);
    bool initWithLabel(Node* label, const ccMenuCallback& callback);
    ~MenuItemLabel() override;

    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    void setString(const std::string& text);
    std::string getString() const;
    // Only stores the colour. This call does not repaint an item that is already disabled.
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "MenuItemLabel"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    // Null until a label is given. The init() inherited from MenuItem knows nothing of this field,
    // so code that uses it must expect null.
    Node* _label = nullptr; // child
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _originalScale = 1.f;
};

// A text item with the menu font.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, const ccMenuCallback& callback = nullptr);
    static MenuItemFont* create(const std::string& text, Ref* target, SEL_MenuHandler selector);
    bool initWithString(const std::string& text, const ccMenuCallback& callback);

    // Static, so the size and the name belong to the class and not to a single item.
    static void setFontSize(int size);
    static int getFontSize();
    static void setFontName(const std::string& name);
    static const std::string& getFontName();

    const char* getTypeName() const override { return "MenuItemFont"; }
};

// An item shown by one of three nodes: normal, selected (pressed) and disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const ccMenuCallback& callback = nullptr);
    // A lambda as third argument picks this overload, but a literal nullptr picks the one above:
    // null to Node* is a standard conversion and ranks before the user-defined conversion to
    // std::function.
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "MenuItemSprite"; }

protected:
    void updateImagesVisibility();
    // The slot is a reference to one of the three pointers below, so one routine can replace
    // whichever image is meant and update the member itself.
    void replaceImage(Node*& slot, Node* image, int z);
    Node* _normalImage = nullptr; // children
    Node* _selectedImage = nullptr;
    // Null when no disabled node was passed, which the default argument of create allows.
    Node* _disabledImage = nullptr;
};

// A sprite item made from image files.
class MenuItemImage : public MenuItemSprite {
public:
    // Has to be declared again, because the overloads below hide the create() of the base classes.
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SEL_MenuHandler selector);
    bool init() override { return initWithNormalImage("", "", "", nullptr); }
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, const ccMenuCallback& callback);
    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);
    void setDisabledImageFile(const std::string& file);

    const char* getTypeName() const override { return "MenuItemImage"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    std::string _normalFile, _selectedFile, _disabledFile;
};

} // namespace engine
