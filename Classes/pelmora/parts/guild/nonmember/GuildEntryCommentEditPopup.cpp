#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"

#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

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
    return createGuildPopupFromFile<GuildEntryCommentEditPopup>(kLayout);
}
