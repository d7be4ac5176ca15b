/*
 * Creates the profile comment popup and supplies its length limit from the app config.
 */
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

// Looked up at each call and not cached here, so it follows the config's current value.
int GuildCommentEditTexts::maxLength() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_PROFILE_MAX_LENGTH, 0);
}

GuildCommentEditPopup* GuildCommentEditPopup::create() {
    return engine::createAutoreleased<GuildCommentEditPopup>();
}

GuildCommentEditPopup* GuildCommentEditPopup::createFromFile() {
    return createGuildPopupFromFile<GuildCommentEditPopup>(kLayout);
}
