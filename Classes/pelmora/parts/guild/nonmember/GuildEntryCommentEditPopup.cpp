#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/actions/ActionInstant.h"

namespace {
// No display label (the edit box holds the text) and no check, so no error texts.
const GuildTextEditPopupBase::Texts kTexts{"_entryCommentField", nullptr, "02107",
                                           {"", "", ""},         false,   false};
} // namespace

GuildEntryCommentEditPopup::GuildEntryCommentEditPopup() : GuildTextEditPopupBase(kTexts) {}

GuildEntryCommentEditPopup* GuildEntryCommentEditPopup::create() {
    return engine::createAutoreleased<GuildEntryCommentEditPopup>();
}

GuildEntryCommentEditPopup* GuildEntryCommentEditPopup::createFromFile() {
    auto* popup = dynamic_cast<GuildEntryCommentEditPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}
