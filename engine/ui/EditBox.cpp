/*
 * Runs a text field that shows its text, bullets or a placeholder in a single label over up to
 * three background sprites. Changes to text, font or colour are stored first and then pushed to
 * the label by refreshLabel, which decides afresh between text and placeholder. Input comes
 * through the simulate functions, is filtered and cut to the maximum length, and a change is
 * reported to the delegate. The editing state is kept twice, in the box's own flag and in the
 * file-wide g_editing pointer, and the two have to change together.
 */
#include "engine/ui/EditBox.h"

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
// The box being edited, or null. It is a plain pointer that holds no reference, so closing,
// leaving the stage and destruction each clear it.
EditBox* g_editing = nullptr;
constexpr float kTextMarginLeft = 5.f;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// Counts the bytes that start a character: "aéb" is the four bytes 61 C3 A9 62, A9 is a
// continuation, and the result is 3.
int EditBox::countUtf8Chars(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        if (!isContinuation(c)) ++n;
    }
    return n;
}

std::string EditBox::truncateUtf8(const std::string& text, int maxChars) {
    if (maxChars <= 0) return std::string();
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Stops at the lead byte of the first character too many, so the cut falls between
        // characters. For "aéb" and a limit of 2, that is the byte at index 3, and the first three
        // bytes, "aé", are returned.
        if (seen == maxChars) return text.substr(0, i);
        ++seen;
    }
    return text;
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
    if (g_editing == this) g_editing = nullptr;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    // The size has already been handed out by the init call, so the two optional backgrounds are
    // sized here by hand. They share z order -1 with the normal one, behind the label at 1.
    if (pressedBackground) {
        box->_backgroundPressed = pressedBackground;
        pressedBackground->setAnchorPoint(Vec2::ZERO);
        pressedBackground->setContentSize(size);
        box->addChild(pressedBackground, -1);
    }
    if (disabledBackground) {
        box->_backgroundDisabled = disabledBackground;
        disabledBackground->setAnchorPoint(Vec2::ZERO);
        disabledBackground->setContentSize(size);
        box->addChild(disabledBackground, -1);
    }
    box->setBackgroundVisible();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground) {
    if (!Widget::init()) return false;
    _label = Label::createWithSystemFont("", _fontName, static_cast<float>(_fontSize));
    if (!_label) return false;
    _label->setAnchorPoint(Vec2(0.f, 0.5f));
    addChild(_label, 1);
    if (normalBackground) {
        _backgroundNormal = normalBackground;
        normalBackground->setAnchorPoint(Vec2::ZERO);
        addChild(normalBackground, -1);
    }
    // Comes after the label and the normal background are stored, because the override sizes and
    // places just those that exist by then.
    setContentSize(size);
    setTouchEnabled(true);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    for (Scale9Sprite* bg : {_backgroundNormal, _backgroundPressed, _backgroundDisabled}) {
        if (bg) bg->setContentSize(size);
    }
    if (_label) _label->setPosition(kTextMarginLeft, size.height / 2.f);
}

// Disabled wins over pressed, and a state without its own sprite falls back to the normal
// background. With no normal background either, nothing is shown.
void EditBox::setBackgroundVisible() {
    Scale9Sprite* shown = _backgroundNormal;
    if (!_enabled && _backgroundDisabled) shown = _backgroundDisabled;
    if (_enabled && _highlighted && _backgroundPressed) shown = _backgroundPressed;
    for (Scale9Sprite* bg : {_backgroundNormal, _backgroundPressed, _backgroundDisabled}) {
        if (bg) bg->setVisible(bg == shown);
    }
}

void EditBox::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // Editing ends with the usual notice to the delegate, since a disabled box takes no typing.
    if (!enabled && _editing) closeKeyboard();
    setBackgroundVisible();
}

// --- text and look ---

void EditBox::setText(const std::string& text) {
    _text = _maxLength > 0 ? truncateUtf8(text, _maxLength) : text;
    refreshLabel();
}

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    // Passing the current text through setText cuts it: "hello" with a new limit of 3 becomes
    // "hel". Raising the limit later does not bring the lost characters back.
    if (_maxLength > 0 && countUtf8Chars(_text) > _maxLength) setText(_text);
}

void EditBox::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, int size) {
    _fontName = name;
    _fontSize = size;
    refreshLabel();
}
void EditBox::setFontName(const std::string& name) {
    setFont(name, _fontSize);
}
void EditBox::setFontSize(int size) {
    setFont(_fontName, size);
}
void EditBox::setFontColor(const Color3B& color) {
    setFontColor(Color4B(color.r, color.g, color.b, 255));
}
void EditBox::setFontColor(const Color4B& color) {
    _fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    _placeHolder = text;
    refreshLabel();
}
void EditBox::setPlaceholderFont(const std::string& name, int size) {
    _placeholderFontName = name;
    _placeholderFontSize = size;
    refreshLabel();
}
void EditBox::setPlaceholderFontName(const std::string& name) {
    setPlaceholderFont(name, _placeholderFontSize);
}
void EditBox::setPlaceholderFontSize(int size) {
    setPlaceholderFont(_placeholderFontName, size);
}
void EditBox::setPlaceholderFontColor(const Color3B& color) {
    setPlaceholderFontColor(Color4B(color.r, color.g, color.b, 255));
}
void EditBox::setPlaceholderFontColor(const Color4B& color) {
    _placeholderFontColor = color;
    refreshLabel();
}

std::string EditBox::getDisplayedText() const {
    if (_text.empty()) return _placeHolder;
    // The placeholder was returned above, so it stays readable in a password field. Bullets are
    // counted per character, not per byte.
    if (_inputFlag != InputFlag::PASSWORD) return _text;
    std::string bullets;
    for (int i = countUtf8Chars(_text); i > 0; --i)
        bullets += PASSWORD_BULLET;
    return bullets;
}

void EditBox::refreshLabel() {
    // The setters may run before init has made the label; the values wait in the fields until init
    // calls this.
    if (!_label) return;
    bool placeholder = _text.empty();
    const std::string& font = placeholder ? _placeholderFontName : _fontName;
    int size = placeholder ? _placeholderFontSize : _fontSize;
    const Color4B& color = placeholder ? _placeholderFontColor : _fontColor;
    if (_label->getSystemFontName() != font) _label->setSystemFontName(font);
    if (_label->getSystemFontSize() != static_cast<float>(size))
        _label->setSystemFontSize(static_cast<float>(size));
    // The label takes colour and alpha apart, so the fourth component goes in as opacity.
    _label->setColor(Color3B(color.r, color.g, color.b));
    _label->setOpacity(color.a);
    _label->setString(getDisplayedText());
}

// --- editing ---

EditBox* EditBox::getEditingBox() {
    return g_editing;
}

void EditBox::openKeyboard() {
    if (_editing || !_enabled) return;
    // The other box's end notice goes out before this box's begin notice, and g_editing is free
    // again when it is set below.
    if (g_editing && g_editing != this) g_editing->closeKeyboard();
    _editing = true;
    g_editing = this;
    retain(); // the delegate may remove the box
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    release();
}

void EditBox::closeKeyboard() {
    if (!_editing) return;
    // Both marks are cleared before the delegate is called, so it sees the editing as over, and a
    // second close from inside the notice returns at once.
    _editing = false;
    if (g_editing == this) g_editing = nullptr;
    retain();
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    release();
}

// Filters byte by byte. In the numeric, decimal and phone modes the bytes of a multi-byte
// character all fail the test, so it is dropped whole; the other modes pass them all. For example,
// "1a2" in NUMERIC gives "12".
std::string EditBox::filterInput(const std::string& text) const {
    std::string out;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        switch (_inputMode) {
        case InputMode::NUMERIC:
            if (digit) out += c;
            break;
        case InputMode::DECIMAL:
            if (digit || c == '.' || c == '-') out += c;
            break;
        case InputMode::PHONE_NUMBER:
            if (digit || std::string("+*#(),-. ").find(c) != std::string::npos) out += c;
            break;
        case InputMode::ANY:
            out += c;
            break;
        default: // one line
            if (c != '\n' && c != '\r') out += c;
            break;
        }
    }
    return out;
}

void EditBox::simulateTyping(const std::string& text) {
    if (!_enabled) return;
    openKeyboard();
    // The delegate may have ended the editing again during its begin notice.
    if (!_editing) return;
    std::string next = _text + filterInput(text);
    if (_maxLength > 0) next = truncateUtf8(next, _maxLength);
    // Nothing is reported when the filter dropped all the input or the text was already full. With
    // a limit of 3, typing "cd" after "ab" gives "abc" and one notice; typing more gives none.
    if (next == _text) return;
    _text = next;
    refreshLabel();
    retain();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    release();
}

void EditBox::simulateBackspace() {
    if (!_editing || _text.empty()) return;
    // Steps back from the last byte to the lead byte of the last character, then erases from
    // there. For "aé", cut goes from 2 to 1 and "a" is left.
    std::size_t cut = _text.size() - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(_text[cut])))
        --cut;
    _text.erase(cut);
    refreshLabel();
    retain();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    release();
}

void EditBox::simulateReturn() {
    if (!_editing) return;
    // closeKeyboard gives back its own reference before it returns, so this one keeps the box
    // alive between the end notice and the return notice.
    retain();
    closeKeyboard();
    if (_delegate) _delegate->editBoxReturn(this);
    release();
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base handler runs, so the decision rests on the highlight as it was at the
    // release.
    bool inside = _highlighted;
    Widget::onTouchEnded(touch, event);
    setBackgroundVisible();
    if (inside) openKeyboard();
}

void EditBox::onExit() {
    // Leaving the stage hides the keyboard without a notice.
    if (_editing) {
        _editing = false;
        if (g_editing == this) g_editing = nullptr;
    }
    Widget::onExit();
}

void EditBox::dumpProperties(DumpWriter& out) const {
    Widget::dumpProperties(out);
    // Writes the displayed form, so a password appears in the dump as bullets.
    out.add("text", getDisplayedText());
    if (_text.empty() && !_placeHolder.empty()) out.add("placeholder", true);
    if (_editing) out.add("editing", true);
}

} // namespace engine
