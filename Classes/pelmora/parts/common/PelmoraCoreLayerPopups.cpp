// The standard popups of the base screen layer: one at a time, named by the caller.
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Builds the standard popups of a screen layer and takes them from creation to removal. The view
// methods get a popup from createPopup or fillPopup, add texts and buttons, then put it on the
// layer and open it; a null popup, because popups are not allowed or one is still open, ends the
// call with nothing shown. They share currentPopup, set on creation and cleared when the close
// callback arrives. Two back-key flags, raised on opening, decide in hidePopup whether the key is
// refused or also leads to the title scene.
constexpr const char* kHintPopupLayout = "ccbi/parts/common/PelmoraHintPopup";

} // namespace

using engine::CallFunc;

namespace {

constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
// References rather than copies: binding one does not read the colour, so it does not matter
// whether the palette's globals are initialised before or after this file's. The values are read
// when a popup is built.
const engine::Color3B& kMainColour = palette::PartsBaseObj::_color3BMain;
const engine::Color3B& kAttentionColour = palette::PartsBaseObj::_color3BAttention;
const engine::Size& kRowButton = shared::kDefaultPopupButtonSize;
const engine::Size kDefaultButton(PelmoraPopupBase::kDefaultButtonWidth, PelmoraPopupBase::kButtonHeight);
// Used only when all three buttons of a treble popup are shown; three of them take 300 units of
// width before any gap.
const engine::Size kTrebleButton(100, 43);

PelmoraPopupBase* readPopup(const char* layout) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The library is shared, so the loader is registered by the first popup and found by later
    // ones.
    if (!library->hasNodeLoader("PelmoraPopupBase"))
        library->registerNodeLoader("PelmoraPopupBase", PelmoraPopupBaseLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    // The cast gives null both for a layout that did not load and for one whose root is of another
    // class, so both cases reach the bare popup below.
    auto* popup = dynamic_cast<PelmoraPopupBase*>(root);
    if (popup) return popup;
    // Without its layout the popup is built bare rather than not at all: with nothing shown
    // the notice could not be dismissed, and a screen that goes on only from its popup's
    // button (a master update, a date change, a load failure) could not be left.
    engine::log(engine::LogLevel::Error, "PelmoraCoreLayer: no popup from %s; built without it", layout);
    return PelmoraPopupBase::create();
}

// Backslash-n becomes a line break, then CR LF becomes LF.
std::string normaliseEscapes(std::string text) {
    // Two characters shrink to one at position at, so at + 1 is the first one not yet looked at.
    // In a, backslash, n, b the match is at 1, the text becomes a, LF, b, and the search goes on
    // from 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    // Has to run second: a carriage return followed by a written-out backslash-n only turns into
    // CR LF in the first loop, and is then reduced to a single LF here.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// A button row without a button: what a treble popup with none of its three shown has.
bool hasEmptyButtonRow(const PelmoraPopupBase& popup) {
    // Only a row that exists and holds no button counts. A popup with no row at all, such as the
    // one from viewNoButtonPopup, gives false and stays with the screen's own key handling.
    for (PopupItemBase* item : popup.getItems())
        if (auto* row = dynamic_cast<PopupItemButtonGroup*>(item))
            if (row->getButtonList().empty()) return true;
    return false;
}

} // namespace

void PelmoraCoreLayer::installPopupCallbacks(PelmoraPopupBase* popup) {
    // The close callback is what detaches the popup and clears currentPopup, so each way of making
    // a popup current has to install it.
    popup->setCallback(CallFunc::create([this] { popupCompleteOpen(); }),
                       CallFunc::create([this] { popupCompleteClose(); }));
}

void PelmoraCoreLayer::dropCurrentPopup() {
    if (!currentPopup) return;
    // A closing or closed popup is replaced at once, without its close hook.
    currentPopup->removeAllChildren();
    // The removal may drop the last reference to the popup, so the pointer is cleared right after
    // it and not used in between.
    currentPopup->removeFromParentAndCleanup(true);
    currentPopup = nullptr;
}

// The popup returned is already currentPopup but not yet a child of the layer; openPopup adds it
// once it is filled. Null means that none was made, and callers must test for it before adding
// items.
PelmoraPopupBase* PelmoraCoreLayer::createPopup() {
    if (!popupAllowed) return nullptr;
    // An open popup wins over a new one: the request is dropped, not queued. One that exists but
    // no longer reports itself open does not block and is removed by the next step.
    if (currentPopup && currentPopup->isOpen()) return nullptr;
    dropCurrentPopup();
    PelmoraPopupBase* popup = readPopup(kPopupLayout);
    if (!popup) return nullptr;
    // Recorded before it is filled, because doubleButtonPopupCommonSetting adds its buttons to
    // currentPopup and takes no popup of its own.
    currentPopup = popup;
    popup->initPopup();
    installPopupCallbacks(popup);
    return popup;
}

// Follows the steps of createPopup, but has no bare popup to fall back on: if the layout does not
// load, the result is null. Whatever else it returns is a PelmoraHintPopup in spite of the base
// return type, and viewHintPopup relies on that.
PelmoraPopupBase* PelmoraCoreLayer::createHintPopup() {
    if (!popupAllowed) return nullptr;
    if (currentPopup && currentPopup->isOpen()) return nullptr;
    dropCurrentPopup();
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    if (!library->hasNodeLoader("PelmoraHintPopup"))
        library->registerNodeLoader("PelmoraHintPopup", PelmoraHintPopupLoader::loader());
    auto* popup = dynamic_cast<PelmoraHintPopup*>(PartsBase::loadUI(kHintPopupLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PelmoraCoreLayer: no hint popup from %s", kHintPopupLayout);
        return nullptr;
    }
    currentPopup = popup;
    popup->initPopup();
    installPopupCallbacks(popup);
    return popup;
}

// Takes a popup the caller has already built, so initPopup is not called here. If another popup is
// open the call returns without adopting the new one. popupAllowed is not consulted, unlike in
// createPopup.
void PelmoraCoreLayer::viewCustomPopup(PelmoraPopupBase* popup, std::string name) {
    if (!popup) return;
    if (currentPopup && currentPopup->isOpen()) return;
    dropCurrentPopup();
    currentPopup = popup;
    installPopupCallbacks(popup);
    popup->setName(name);
    openPopup(popup);
}

void PelmoraCoreLayer::viewHintPopup(std::string title, std::string hint, std::string centerText,
                                     CallFunc* action) {
    // The static_cast holds because createHintPopup yields only a hint popup or null, and a null
    // pointer stays null through the cast.
    auto* popup = static_cast<PelmoraHintPopup*>(createHintPopup());
    if (!popup) return;
    // The hint layout's labels take the texts; its button runs the action once.
    if (popup->title) popup->title->setString(title);
    // Each label is tested on its own, so a layout that lacks one loses only that text.
    if (popup->hint) popup->hint->setString(hint);
    if (popup->centre) popup->centre->setString(centerText);
    popup->setCallbackAction(action);
    openPopup(popup);
}

// Makes the popup and adds the title, then the message, but does not open it, so the caller can
// still append buttons. A null title leaves the title line out; a null name leaves the naming to
// the caller, as viewDoubleButtonPopup does through doubleButtonPopupCommonSetting.
PelmoraPopupBase* PelmoraCoreLayer::fillPopup(const std::string* title, const engine::Color3B& titleColor,
                                              const std::string& message, const std::string* name) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return nullptr;
    if (name) popup->setName(*name);
    if (title) popup->addTitleString(*title, titleColor, kFont, 16);
    popup->addItemString(message, kMainColour, kFont, 12);
    return popup;
}

void PelmoraCoreLayer::openPopup(PelmoraPopupBase* popup, PopupBackKey backKey) {
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    // The flags are raised before open(), so a back key pressed as soon as the popup is open
    // already meets them. Other values of backKey raise neither flag.
    if (backKey == PopupBackKey::Disabled) backKeyDisabled = true;
    if (backKey == PopupBackKey::ReturnsToTitle) backKeyReturnsToTitle = true;
    popup->open();
}

void PelmoraCoreLayer::openSingleButtonPopup(PelmoraPopupBase* popup, const PopupCustomBtnSetting& button,
                                             const engine::Size& size, PopupBackKey backKey) {
    // Null is accepted here so that callers can pass the result of fillPopup straight in without a
    // test of their own.
    if (!popup) return;
    popup->addItemButtonGroupSettings({button}, size);
    openPopup(popup, backKey);
}

void PelmoraCoreLayer::openDefaultButtonPopup(PelmoraPopupBase* popup, const std::string& label,
                                              CallFunc* action, std::optional<float> width,
                                              PopupBackKey backKey) {
    if (!popup) return;
    const PopupCustomBtnSetting setting{label, "", action}; // the picture is the popup's default
    // Tests whether a width was given, not its value: a width of 0 would still take the first
    // branch.
    if (width)
        popup->addItemButtonGroupSettingsWidth(setting, *width);
    else
        popup->addItemButtonGroupSettingsDefault(setting);
    openPopup(popup, backKey);
}

void PelmoraCoreLayer::viewSingleButtonPopup(std::string message, std::string buttonLabel, CallFunc* action,
                                             std::string name) {
    // With a null title the colour is not used and only fills its parameter.
    openDefaultButtonPopup(fillPopup(nullptr, kMainColour, message, &name), buttonLabel, action);
}

void PelmoraCoreLayer::viewSingleButtonPopup(std::string message, std::string buttonLabel, float buttonWidth,
                                             CallFunc* action, std::string name) {
    openDefaultButtonPopup(fillPopup(nullptr, kMainColour, message, &name), buttonLabel, action, buttonWidth);
}

void PelmoraCoreLayer::viewSingleButtonPopup(std::string title, std::string message, std::string buttonLabel,
                                             CallFunc* action, std::string name, engine::Color3B titleColor) {
    // fillPopup reads the title during the call only, so the address of this local parameter is
    // good enough.
    openDefaultButtonPopup(fillPopup(&title, titleColor, message, &name), buttonLabel, action);
}

void PelmoraCoreLayer::viewSingleButtonPopupWithTitleImage(std::string title, std::string message,
                                                           std::string buttonLabel, CallFunc* action,
                                                           engine::Sprite* leftImage, engine::Vec2 leftOffset,
                                                           engine::Sprite* rightImage,
                                                           engine::Vec2 rightOffset, std::string name,
                                                           engine::Color3B titleColor) {
    // Goes to createPopup directly because the pictures hang on the title item, which fillPopup
    // does not hand back.
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    PopupItemString* titleItem = popup->addTitleString(title, titleColor, kFont, 16);
    if (titleItem && leftImage) {
        // The picture's width is taken off a distance of 150, so a wider picture sits further in.
        // At width 40 with no offset, x is 40 - 150 = -110; the right picture mirrors it at 150 -
        // 40 = 110. A positive x offset moves either one to the right.
        leftImage->setPosition(
            engine::Vec2(leftImage->getContentSize().width - 150 + leftOffset.x, leftOffset.y));
        titleItem->addChild(leftImage);
    }
    if (titleItem && rightImage) {
        rightImage->setPosition(
            engine::Vec2(150 - rightImage->getContentSize().width + rightOffset.x, rightOffset.y));
        // Added to the title item, not to the popup, so the position is relative to the title and
        // the picture moves with it.
        titleItem->addChild(rightImage);
    }
    popup->addItemString(message, kMainColour, kFont, 12);
    openDefaultButtonPopup(popup, buttonLabel, action);
}

void PelmoraCoreLayer::viewSingleButtonPopupCustom(std::string title, std::string message,
                                                   engine::TextHAlignment alignment, std::string buttonLabel,
                                                   CallFunc* action, engine::Color3B titleColor) {
    // The message goes in empty because its alignment can only be set on the finished line, and
    // fillPopup returns the popup rather than that line.
    PelmoraPopupBase* popup = fillPopup(&title, titleColor, "", nullptr);
    if (!popup) return;
    // fillPopup added an empty message line; give it the text and the alignment.
    auto items = popup->getItems();
    // The message is the last item only as long as no button has been added. Were the button row
    // added first, back() would be that row, the cast would fail and the text would never be set.
    if (auto* line = dynamic_cast<PopupItemString*>(items.back())) {
        line->getLabelObj()->setString(message);
        line->setHorizontalAlignment(alignment);
    }
    openDefaultButtonPopup(popup, buttonLabel, action);
}

void PelmoraCoreLayer::viewSingleButtonPopupWithList(const std::string& message,
                                                     const std::string& buttonLabel,
                                                     const std::vector<std::string>& lines, CallFunc* action,
                                                     const std::string& name) {
    PelmoraPopupBase* popup = fillPopup(nullptr, kMainColour, message, &name);
    if (!popup) return;
    // Each line becomes an item of its own below the message, in the order given and in a smaller
    // size, 10 against 12. An empty list leaves just the message and the button.
    for (const std::string& line : lines) {
        PopupItemString* item = popup->addItemString(line, kMainColour, kFont, 10);
        if (!item) continue;
        // Read before the item's box is changed, so that setDimensions can fix the width and keep
        // this height: an item 14 high gets a box of 270 by 14. The shared width gives the
        // left-aligned lines a common edge.
        const float height = item->getItemContentSize().height;
        item->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        item->setTopSpacing(2);
        item->setDimensions(engine::Size(270, height));
    }
    openDefaultButtonPopup(popup, buttonLabel, action);
}

void PelmoraCoreLayer::viewNoButtonPopup(std::string title, std::string message, std::string name,
                                         engine::Color3B titleColor) {
    PelmoraPopupBase* popup = fillPopup(&title, titleColor, message, &name);
    if (!popup) return;
    // With no button to press, the caller has to end this popup, for example through hidePopup.
    // While it is open, createPopup returns null and further popups are not shown.
    openPopup(popup);
}

void PelmoraCoreLayer::viewNoButtonPopup_SysBtnDisable(std::string title, std::string message,
                                                       std::string name, engine::Color3B titleColor) {
    PelmoraPopupBase* popup = fillPopup(&title, titleColor, message, &name);
    if (!popup) return;
    // Only the back key is shut out: hidePopup(false) still closes the popup and lifts the block
    // as it does so.
    openPopup(popup, PopupBackKey::Disabled);
}

void PelmoraCoreLayer::viewSingleButtonPopup_SysBtnDisable(std::string title, std::string message,
                                                           std::string buttonLabel, CallFunc* action,
                                                           std::string name, engine::Color3B titleColor) {
    // nullopt keeps the default button width; it is passed only to reach the back-key argument
    // behind it.
    openDefaultButtonPopup(fillPopup(&title, titleColor, message, &name), buttonLabel, action, std::nullopt,
                           PopupBackKey::Disabled);
}

void PelmoraCoreLayer::viewSingleButtonPopup_SysBtnDisable2(std::string message, std::string buttonLabel,
                                                            CallFunc* action, std::string name) {
    openDefaultButtonPopup(fillPopup(nullptr, kMainColour, message, &name), buttonLabel, action, std::nullopt,
                           PopupBackKey::Disabled);
}

void PelmoraCoreLayer::viewSingleButtonPopup_SysBtnReturnTop(std::string message, std::string buttonLabel,
                                                             CallFunc* action, std::string name) {
    // The back key closes this popup and also changes to the kSceneAppTop scene, in hidePopup. The
    // button does whatever its action does, so that action has to make any scene change of its
    // own.
    openSingleButtonPopup(fillPopup(nullptr, kMainColour, message, &name),
                          {buttonLabel, PelmoraPopupBase::kDefaultButtonImage, action}, kDefaultButton,
                          PopupBackKey::ReturnsToTitle);
}

void PelmoraCoreLayer::viewSingleButtonPopupNegative(std::string message, std::string buttonLabel,
                                                     CallFunc* action, std::string name) {
    openSingleButtonPopup(fillPopup(nullptr, kMainColour, message, &name),
                          {buttonLabel, kNegativeButtonImage, action}, kRowButton);
}

void PelmoraCoreLayer::viewSingleButtonPopupNegative(const std::string& title, const std::string& message,
                                                     const std::string& buttonLabel, CallFunc* action,
                                                     engine::Color3B titleColor, const std::string& name) {
    openSingleButtonPopup(fillPopup(&title, titleColor, message, &name),
                          {buttonLabel, kNegativeButtonImage, action}, kRowButton);
}

void PelmoraCoreLayer::viewSingleButtonPopupAddAttention(std::string title, std::string message,
                                                         std::string buttonLabel, CallFunc* action,
                                                         std::string name, engine::Color3B titleColor,
                                                         std::string attention, std::string buttonImage) {
    // Built by hand instead of through fillPopup, since the title is set at 18 here and fillPopup
    // uses 16.
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    popup->addTitleString(title, titleColor, kFont, 18);
    popup->addItemString(message, kMainColour, kFont, 12);
    // An empty attention text adds no item, rather than an empty line above the button.
    if (!attention.empty()) popup->addAttentionString(attention, kAttentionColour, kFont, 10);
    openSingleButtonPopup(popup, {buttonLabel, buttonImage, action}, kRowButton);
}

void PelmoraCoreLayer::viewSingleButtonPopupWithImageAddAttention(std::string title, std::string text1,
                                                                  std::string text2, std::string image,
                                                                  std::string text3, std::string buttonLabel,
                                                                  CallFunc* action, std::string name,
                                                                  std::string attention) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    // All parts but the button are optional, and an empty string leaves its part out. The calls
    // fix the order of the items: title, two texts, picture, third text, attention, button.
    if (!title.empty()) popup->addTitleString(title, kMainColour, kFont, 16);
    if (!text1.empty()) popup->addItemString(text1, kMainColour, kFont, 12);
    if (!text2.empty()) popup->addItemString(text2, kMainColour, kFont, 12);
    if (!image.empty()) popup->addSprites({image});
    if (!text3.empty()) popup->addItemString(text3, kMainColour, kFont, 12);
    if (!attention.empty()) popup->addAttentionString(attention, kAttentionColour, kFont, 12);
    openSingleButtonPopup(popup, {buttonLabel, PelmoraPopupBase::kDefaultButtonImage, action},
                          kDefaultButton);
}

void PelmoraCoreLayer::viewSingleButtonPopupWithImage(std::string title, std::string text1, std::string text2,
                                                      std::string image, std::string text3,
                                                      std::string buttonLabel, CallFunc* action,
                                                      std::string name) {
    // The empty attention text makes the callee leave that line out.
    viewSingleButtonPopupWithImageAddAttention(title, text1, text2, image, text3, buttonLabel, action, name,
                                               "");
}

// Names currentPopup and gives it the button pair. Call it after a successful create and before
// openPopup; it does not open anything itself.
void PelmoraCoreLayer::doubleButtonPopupCommonSetting(std::string leftLabel, CallFunc* leftAction,
                                                      std::string rightLabel, CallFunc* rightAction,
                                                      std::string name) {
    if (!currentPopup) return;
    currentPopup->setName(name);
    // The left button gets the negative picture and the right one the positive, so callers pass
    // the declining choice first.
    currentPopup->addItemButtonGroupSettings(
        {{leftLabel, kNegativeButtonImage, leftAction}, {rightLabel, kPositiveButtonImage, rightAction}},
        kRowButton);
}

void PelmoraCoreLayer::viewDoubleButtonPopup(std::string message, std::string leftLabel, CallFunc* leftAction,
                                             std::string rightLabel, CallFunc* rightAction,
                                             std::string name) {
    // The name is left null because doubleButtonPopupCommonSetting sets it two steps later.
    PelmoraPopupBase* popup = fillPopup(nullptr, kMainColour, message, nullptr);
    if (!popup) return;
    doubleButtonPopupCommonSetting(leftLabel, leftAction, rightLabel, rightAction, name);
    openPopup(popup);
}

void PelmoraCoreLayer::viewDoubleButtonPopup(std::string title, std::string message, std::string leftLabel,
                                             CallFunc* leftAction, std::string rightLabel,
                                             CallFunc* rightAction, std::string name,
                                             engine::Color3B messageColor) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->addTitleString(title, kMainColour, kFont, 16);
    // This is the one view method that converts written-out line breaks; the others show their
    // message as it was passed.
    popup->addItemString(normaliseEscapes(message), messageColor, kFont, 12);
    doubleButtonPopupCommonSetting(leftLabel, leftAction, rightLabel, rightAction, name);
    openPopup(popup);
}

void PelmoraCoreLayer::viewDoubleButtonPopupAddAttention(std::string title, std::string message,
                                                         std::string attention, std::string leftLabel,
                                                         CallFunc* leftAction, std::string rightLabel,
                                                         CallFunc* rightAction, std::string name,
                                                         engine::Color3B messageColor,
                                                         engine::Color3B titleColor) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->addTitleString(title, titleColor, kFont, 16);
    popup->addItemString(message, messageColor, kFont, 12);
    if (!attention.empty()) popup->addAttentionString(attention, kAttentionColour, kFont, 10);
    doubleButtonPopupCommonSetting(leftLabel, leftAction, rightLabel, rightAction, name);
    openPopup(popup);
}

void PelmoraCoreLayer::viewDoubleButtonPopup_SysBtnDisable(std::string message, std::string leftLabel,
                                                           CallFunc* leftAction, std::string rightLabel,
                                                           CallFunc* rightAction, std::string name) {
    PelmoraPopupBase* popup = fillPopup(nullptr, kMainColour, message, &name);
    if (!popup) return;
    doubleButtonPopupCommonSetting(leftLabel, leftAction, rightLabel, rightAction, name);
    // Both buttons still work; it is hidePopup(true) that is refused while this popup is open.
    openPopup(popup, PopupBackKey::Disabled);
}

void PelmoraCoreLayer::viewDoubleButtonPopup_SysBtnReturnTop(std::string message, std::string leftLabel,
                                                             CallFunc* leftAction, std::string rightLabel,
                                                             CallFunc* rightAction, std::string name) {
    PelmoraPopupBase* popup = fillPopup(nullptr, kMainColour, message, &name);
    if (!popup) return;
    doubleButtonPopupCommonSetting(leftLabel, leftAction, rightLabel, rightAction, name);
    // Here the back key is a third way out: hidePopup closes the popup and changes to the
    // kSceneAppTop scene, and neither button's action is run by that unless the popup's name is on
    // hidePopup's list.
    openPopup(popup, PopupBackKey::ReturnsToTitle);
}

void PelmoraCoreLayer::viewTrebleButtonPopup(std::string message, std::string firstLabel,
                                             CallFunc* firstCallback, bool showFirst, std::string secondLabel,
                                             CallFunc* secondCallback, bool showSecond,
                                             std::string thirdLabel, CallFunc* thirdCallback, bool showThird,
                                             std::string name, bool returnToTitle) {
    PelmoraPopupBase* popup = fillPopup(nullptr, kMainColour, message, &name);
    if (!popup) return;
    std::vector<PopupCustomBtnSetting> buttons;
    // Hidden buttons are left out of the list, so the shown ones stand together without a gap. The
    // first carries the positive picture and the other two the negative one.
    if (showFirst) buttons.push_back({firstLabel, kPositiveButtonImage, firstCallback});
    if (showSecond) buttons.push_back({secondLabel, kNegativeButtonImage, secondCallback});
    if (showThird) buttons.push_back({thirdLabel, kNegativeButtonImage, thirdCallback});
    // First and third shown make two buttons, so they get kRowButton; only all three get the
    // kTrebleButton size. With none shown the list is empty but is still handed over, which is the
    // case hasEmptyButtonRow looks for.
    popup->addItemButtonGroupSettings(buttons, buttons.size() == 3 ? kTrebleButton : kRowButton);
    // openPopup is not used because it can only raise the back-key flags, and this popup has to
    // lower them as well.
    addChild(popup, kPopupZOrder);
    // An assignment, so false also clears a flag left by an earlier popup.
    backKeyReturnsToTitle = returnToTitle;
    // A key-disabled popup closed other than by hidePopup leaves the flag set; with no button this
    // popup is left only by the back key, so the stale flag would hold the player for good.
    backKeyDisabled = false;
    popup->open();
}

void PelmoraCoreLayer::onKeyReleased(int keyCode, engine::Event* event) {
    const bool backKey = keyCode == static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK);
    // While a popup is closing, the back key is swallowed, so a quick second press does not reach
    // the screen behind it.
    if (backKey && currentPopup && currentPopup->getState() == PelmoraPopupBase::kClosing) return;
    // A popup whose button row is empty (a reply that allows neither the title, nor closing, nor
    // a retry) is left only by the back key. Left to the screen's own back-key handling, a screen
    // that does not close popups there would hold the player for good; so the base closes it.
    if (backKey && currentPopup && currentPopup->isOpen() && hasEmptyButtonRow(*currentPopup)) {
        // Goes through hidePopup so that a return to the title asked for by viewTrebleButtonPopup
        // is carried out too. The return keeps the base class from handling the same press again.
        hidePopup(true);
        return;
    }
    CoreCCBLayer::onKeyReleased(keyCode, event);
}

void PelmoraCoreLayer::hidePopup(bool byBackKey) {
    // Once closing has begun the popup no longer counts as open, so a repeated call does not run
    // the button action or the scene change twice.
    if (!currentPopup || !currentPopup->isOpen()) return;
    if (byBackKey && backKeyDisabled) {
        engine::log(engine::LogLevel::Info, "安卓系统键已被禁用");
        return;
    }
    // Lowered only after the refusal above, so a refused press leaves the block in place for the
    // next one.
    backKeyDisabled = false;
    // For popups with these names, closing counts as pressing their one button, whether the back
    // key or code closes them. Names are compared letter for letter, so a popup must be given its
    // name exactly as spelled here.
    static const char* const pressedOnClose[] = {"ApplicationUpdate",      "ResouceUpdate",
                                                 "MasterDataUpdate",       "PopupGoTitle",
                                                 "PopupLoadGameDataError", "PopupResponseHashCheckError"};
    // The button's action may lead to currentPopup being removed or replaced. This reference keeps
    // the popup alive until close() has been called on it.
    engine::RefPtr<PelmoraPopupBase> popup(currentPopup);
    for (const char* n : pressedOnClose) {
        if (popup->getName() == n) {
            popup->execSingleButtonPressed();
            break;
        }
    }
    // Only the back key leads to the title scene; closing from code does not, even with the flag
    // set. The flag has to be read here, before the next step clears it for both cases.
    if (byBackKey && backKeyReturnsToTitle)
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kSceneAppTop, nullptr));
    backKeyReturnsToTitle = false;
    // Only starts the closing. The popup stays current until its close callback runs
    // popupCompleteClose.
    popup->close();
}

void PelmoraCoreLayer::popupCompleteClose() {
    if (!currentPopup) return;
    // Copied before the removal, which may destroy the popup, because the name is still needed at
    // the end.
    const std::string name = currentPopup->getName();
    currentPopup->removeAllChildren();
    currentPopup->removeFromParentAndCleanup(true);
    currentPopup = nullptr;
    // While the application manager is locked, the flag stays set and the cover stays up; a later
    // popup close can then take it down.
    if (requestCoverLeft && !ApplicationManager::getInstance()->isLocked()) {
        // Closed without its retry: the cover would stay over the screen and take every touch.
        requestCoverLeft = false;
        if (LoadingLayerModule* loading = getLoadingLayerModule())
            loading->hideLoadingLayerWithDelay(0.0f, [] {});
    }
    // Comes last, when the popup is detached and currentPopup is null, so the scene change does
    // not meet a popup that is half removed.
    if (name == "ChangeDate")
        changeSceneWithRotationCheck([] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kSceneAppTop, nullptr));
        });
}

// Looks only at direct children and returns the first whose type name matches, or null. Wrapping
// the name in std::string compares the text and not the pointers.
engine::Node* PelmoraCoreLayer::getInformationPopup() {
    for (engine::Node* child : getChildren())
        if (std::string(child->getTypeName()) == "InformationPopup") return child;
    return nullptr;
}
