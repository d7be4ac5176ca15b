#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"

#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

GuildEntryCommentEditPopup* GuildEntryCommentEditPopup::create() {
    return engine::createAutoreleased<GuildEntryCommentEditPopup>();
}

GuildEntryCommentEditPopup* GuildEntryCommentEditPopup::createFromFile() {
    return createGuildPopupFromFile<GuildEntryCommentEditPopup>(kLayout);
}
