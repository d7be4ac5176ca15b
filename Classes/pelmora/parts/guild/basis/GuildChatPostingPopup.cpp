/*
 * Creates the chat post popup, either bare or from its layout file; the editing behaviour comes
 * from the base template.
 */
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"

#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

GuildChatPostingPopup* GuildChatPostingPopup::create() {
    return engine::createAutoreleased<GuildChatPostingPopup>();
}

GuildChatPostingPopup* GuildChatPostingPopup::createFromFile() {
    return createGuildPopupFromFile<GuildChatPostingPopup>(kLayout);
}
