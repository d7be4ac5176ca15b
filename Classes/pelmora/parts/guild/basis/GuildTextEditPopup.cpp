/*
 * Free functions behind the guild's text popups: they prepare the edit box, write the counter and
 * judge the text on OK. okChecked either runs the opener's callback or passes a reason to
 * `explain`, which can show it through viewSingleButtonPopup. The error popup is kept in a slot
 * that the caller owns and passes by reference; createErrorPopup fills it and removeErrorPopup
 * empties it, so a slot holds at most one popup at a time.
 */
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopup.h"

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/StringUtils.h"

namespace guildtextpopup {
namespace {
constexpr const char* kErrorPopupLayout = "ccbi/parts/common/PelmoraPopupBase";
} // namespace

void setUpEditBox(engine::EditBox* box, engine::EditBoxDelegate* delegate, int maxLength) {
    if (!box) return;
    box->setDelegate(delegate);
    box->setFontSize(14);
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(maxLength);
}

// Length is counted in UTF-16 units, so a letter followed by one emoji beyond U+FFFF shows as 3. A
// layout without the label is accepted.
void showCount(engine::Label* label, const char* format, const std::string& text, int maxLength) {
    if (label)
        label->setString(
            PelmoraFormat::format(cnlang::lang(format), engine::StringUtils::utf16Length(text), maxLength));
}

// Takes the slot by reference in order to empty it: once detached, the popup may be freed, and a
// pointer left behind would dangle.
void removeErrorPopup(PelmoraPopupBase*& errorPopup) {
    if (!errorPopup) return;
    errorPopup->removeAllChildren();
    errorPopup->removeFromParentAndCleanup(true);
    errorPopup = nullptr;
}

// The old popup goes first, so a failed load leaves the slot null. The result is neither added to
// a parent nor opened; viewSingleButtonPopup does both.
PelmoraPopupBase* createErrorPopup(PelmoraPopupBase*& errorPopup, bool closedSound) {
    removeErrorPopup(errorPopup);
    auto* popup = dynamic_cast<PelmoraPopupBase*>(PartsBase::loadUI(kErrorPopupLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setPosition(engine::Vec2(0, 0));
    // The slot is the owner's member: the popup is the owner's child, gone before it.
    PelmoraPopupBase** slot = &errorPopup;
    popup->setCallback(
        engine::CallFunc::create([] { PelmoraSoundManager::getInstance()->playSE("11001", false, 0); }),
        engine::CallFunc::create([slot, popup, closedSound] {
            if (closedSound) PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
            // A popup that was replaced or removed before its closing ended must not take away
            // what the slot holds now.
            if (*slot != popup) return;
            removeErrorPopup(*slot);
        }));
    errorPopup = popup;
    return popup;
}

void viewSingleButtonPopup(engine::Node* owner, PelmoraPopupBase*& errorPopup, bool closedSound,
                           const std::string& message, const std::string& buttonLabel,
                           engine::CallFunc* action) {
    PelmoraPopupBase* popup = createErrorPopup(errorPopup, closedSound);
    if (!popup) return;
    popup->addItemString(message, PartsBaseObj::_color3BMain, "fonts/ModeMinAStd-B.ttf", 12);
    PopupCustomBtnSetting button;
    button.label = buttonLabel;
    button.action = action;
    popup->addItemButtonGroupSettingsDefault(button);
    owner->addChild(popup, 2147483647);
    popup->open();
}

bool hideErrorPopup(PelmoraPopupBase* errorPopup) {
    if (!errorPopup || !errorPopup->isOpen()) return false;
    errorPopup->close();
    return true;
}

void okChecked(const std::string& text, const std::function<void()>& onOk, const char* const (&errorTexts)[3],
               const std::function<void(const std::string&)>& explain) {
    if (!onOk) return;
    const int result = PartsBaseReader::Dastrel_CheckInputString(text.c_str(), kCheckLimit);
    if (result == 0) {
        onOk();
        return;
    }
    // Result 2 picks errorTexts[1]; a result outside 1 to 3 has no text, so neither callback runs.
    if (result < 1 || result > 3) return;
    explain(cnlang::lang(errorTexts[result - 1]));
}

} // namespace guildtextpopup
