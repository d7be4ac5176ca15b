/*
 * Loads the rename dialog from its layout, keeps the typed name within a length limit and reports
 * the player's choice through callbacks. The text lives in the layout's edit box, and the length
 * label is recounted whenever it changes. OK or Cancel calls its callback, whose owner starts the
 * closing; when the "end" sequence finishes, the closed callback runs and the popup then removes
 * itself.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Utf16Text.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kDefaultMaxLength = 10;
}

// Gives null when the root read from the layout is not of this class, so callers test the result.
PrinceWarehouseNameEditPopup* PrinceWarehouseNameEditPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<PrinceWarehouseNameEditPopup*>(root);
    if (!popup)
        engine::log(engine::LogLevel::Error, "PrinceWarehouseNameEditPopup: no popup from %s", kLayout);
    return popup;
}

// The limit is read once per popup and counts UTF-16 units: an emoji outside the basic plane takes
// two, so a limit of 10 holds five of them.
PrinceWarehouseNameEditPopup::PrinceWarehouseNameEditPopup()
    : _maxLength(PelmoraAppConfig::getAsInt(
          PelmoraAppConfigKey::APP_CONFIG_CARD_WAREHOUSE_MAX_HOUSE_NAME_LENGTH, kDefaultMaxLength)) {}

// Null when the layout has no such control; the callers test for it.
engine::EditBox* PrinceWarehouseNameEditPopup::field() const {
    return getObjectAs<engine::EditBox>("_warehouseNameField");
}

void PrinceWarehouseNameEditPopup::onEnter() {
    PartsBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true); // modal
    // Returning true claims the touch, which is what makes swallowing take effect. The popup's own
    // controls are drawn above it, so scene graph priority asks them first.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (engine::EditBox* box = field()) {
        box->setDelegate(this);
        box->setFontSize(14);
        box->setFontColor(engine::Color3B(0, 0, 0));
        box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        box->setMaxLength(_maxLength);
    } else {
        engine::log(engine::LogLevel::Error, "PrinceWarehouseNameEditPopup: the layout has no name field");
    }
    refreshTextLengthLabel();
}

// onEnter adds a new listener each time, so without this removal they would pile up on re-entry.
void PrinceWarehouseNameEditPopup::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

void PrinceWarehouseNameEditPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // The null test comes first, because building a std::string from a null pointer is undefined.
    if (!sequence || std::string(sequence) != "end") return;
    retain(); // the closed callback may drop the host's last reference
    if (_onClosed) _onClosed(this);
    // Comes after the callback, which may still read the text, as openNameEditPopup does.
    removeFromParent();
    autorelease();
}

void PrinceWarehouseNameEditPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // A release outside the button counts as a press too.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    if (getIsMovePage()) return;
    setIsMovePage(true); // answered once
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    button->setEnabled(false);
    const std::string& name = button->getName();
    if (name == "_okButton") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (_onOk) _onOk(this);
    } else if (name == "_cancelButton") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (_onCancel) _onCancel(this);
    }
}

void PrinceWarehouseNameEditPopup::editBoxTextChanged(engine::EditBox*, const std::string&) {
    refreshTextLengthLabel();
}

void PrinceWarehouseNameEditPopup::editBoxReturn(engine::EditBox* box) {
    // A name from the player's table may hold bytes that are not UTF-8: counted as they were,
    // the name read as no length at all and was never cut, so any length reached the rename.
    if (box) {
        const std::string text = box->getText();
        // With a limit of 10, a name of 12 Latin letters is cut, and a short one with undecodable
        // bytes is rewritten as well. A valid name within the limit is left untouched.
        if (utf16text::utf16Length(text) > _maxLength || utf16text::decodable(text) != text)
            box->setText(utf16text::cutToUtf16Units(text, _maxLength));
    }
    refreshTextLengthLabel();
}

// Refreshes the label itself, so the count is right even if the box reports no change for text set
// by code.
void PrinceWarehouseNameEditPopup::setText(const std::string& text) {
    if (engine::EditBox* box = field()) box->setText(text);
    refreshTextLengthLabel();
}

// Without an edit box the text reads as empty, which openNameEditPopup treats as a refused name.
std::string PrinceWarehouseNameEditPopup::getText() const {
    engine::EditBox* box = field();
    return box ? box->getText() : std::string();
}

void PrinceWarehouseNameEditPopup::refreshTextLengthLabel() {
    auto* label = getObjectAs<engine::Label>("_inputLengthLabel");
    if (!label) return;
    // Counted in the same units as the limit: "Box" with a limit of 10 passes 3 and 10 to the
    // format, in that order.
    const int length = utf16text::utf16Length(getText());
    label->setString(
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02574"), length, _maxLength));
}
