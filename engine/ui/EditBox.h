#pragma once
// A one-line text field. A tap (release inside) opens the keyboard; typed text goes
// through the input mode's filter and the maximum length, counted in characters
// (UTF-8 sequences are never cut). One box edits at a time. On a phone the system
// keyboard types; here the host and tests type through simulateTyping and friends.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class EditBox;
class Label;
class Scale9Sprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // The return key; editing has already ended.
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Widget {
public:
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6,
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5,
    };
    static constexpr const char* PASSWORD_BULLET = "\xE2\x97\x8F"; // U+25CF

    EditBox();
    ~EditBox() override;
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground,
                           Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);

    // Cut to the maximum length; no delegate notice.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name);
    void setFontSize(int size);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const std::string& getFontName() const { return _fontName; }
    int getFontSize() const { return _fontSize; }
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(int size);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    int getPlaceholderFontSize() const { return _placeholderFontSize; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // In characters; 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // Editing begins (another box's editing ends first) / ends without return.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }
    // The box being edited, or null.
    static EditBox* getEditingBox();

    // Keyboard input: opens the keyboard when needed, filters by the input mode,
    // cuts at the maximum length, reports a change.
    void simulateTyping(const std::string& text);
    void simulateBackspace();
    // The return key: editing ends, then the delegate hears of the return.
    void simulateReturn();

    // What the field shows: the text (bullets for a password) or the placeholder.
    std::string getDisplayedText() const;
    Label* getTextLabel() const { return _label; }

    void setContentSize(const Size& size) override;
    void setEnabled(bool enabled) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;

    const char* getTypeName() const override { return "EditBox"; }
    void dumpProperties(DumpWriter& out) const override;

    // The first maxChars characters of UTF-8 text.
    static std::string truncateUtf8(const std::string& text, int maxChars);
    static int countUtf8Chars(const std::string& text);

protected:
    void refreshLabel();
    void setBackgroundVisible();
    std::string filterInput(const std::string& text) const;

    std::string _text;
    std::string _placeHolder;
    std::string _fontName;
    int _fontSize = 20;
    Color4B _fontColor = Color4B::WHITE;
    std::string _placeholderFontName;
    int _placeholderFontSize = 20;
    Color4B _placeholderFontColor{128, 128, 128, 255};
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    int _maxLength = -1;
    bool _editing = false;
    EditBoxDelegate* _delegate = nullptr;
    Label* _label = nullptr;                   // child
    Scale9Sprite* _backgroundNormal = nullptr; // children
    Scale9Sprite* _backgroundPressed = nullptr;
    Scale9Sprite* _backgroundDisabled = nullptr;
};

} // namespace engine
