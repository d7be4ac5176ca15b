/*
 * Connects the shared guild text popup to the guild name: entering sets up the edit box and its
 * length label, and OK sends the typed text through the common check. A refused text comes back as
 * a reason, shown in a nested error popup that is created, shown and removed through the one
 * _errorPopup pointer. The guildtextpopup helpers do the work on that pointer, so each call here
 * passes it along.
 */
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"
#include "engine/actions/ActionInstant.h"

int GuildNameEditTexts::maxLength() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_NAME_MAX_LENGTH, 0);
}

GuildNameEditPopup* GuildNameEditPopup::create() {
    return engine::createAutoreleased<GuildNameEditPopup>();
}

GuildNameEditPopup* GuildNameEditPopup::createFromFile() {
    return createGuildPopupFromFile<GuildNameEditPopup>(kLayout);
}

GuildNameEditPopup::~GuildNameEditPopup() {
    guildtextpopup::removeErrorPopup(_errorPopup);
}

engine::SEL_CCControlHandler GuildNameEditPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<GuildNameEditPopup> kButtons[] = {
        {"onClickedOkButton", &GuildNameEditPopup::onClickedOkButton},
    };
    if (target == this) {
        // The popup's own button is looked up first; an unknown name or another target falls
        // through to the base class.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return GuildTextEditPopup::onResolveCCBCCControlSelector(target, name);
}

void GuildNameEditPopup::onEnter() {
    // Names PelmoraPopupBase directly, so an onEnter of the class in between would not run; the
    // steps below do the setup.
    PelmoraPopupBase::onEnter();
    guildtextpopup::removeErrorPopup(_errorPopup); // left from an earlier stay
    setUpEditBox();
    refreshTextLengthLabel();
}

void GuildNameEditPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    guildtextpopup::okChecked(
        getText(), _onOk, GuildNameEditTexts::kErrorTexts, [this](const std::string& reason) {
            // The button's action runs later and hides only the error popup, so the name popup
            // stays with its text for another try.
            viewSingleButtonPopup(reason, cnlang::lang("10001"),
                                  engine::CallFunc::create([this] { hideErrorPopup(); }));
        });
}

PelmoraPopupBase* GuildNameEditPopup::createErrorPopup() {
    return guildtextpopup::createErrorPopup(_errorPopup, true);
}

void GuildNameEditPopup::viewSingleButtonPopup(const std::string& message, const std::string& buttonLabel,
                                               engine::CallFunc* action) {
    guildtextpopup::viewSingleButtonPopup(this, _errorPopup, true, message, buttonLabel, action);
}

bool GuildNameEditPopup::hideErrorPopup() {
    return guildtextpopup::hideErrorPopup(_errorPopup);
}
