#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

namespace {
const GuildTextEditPopupBase::Texts kTexts{
    "_guildNameField", nullptr, "02105", {"10253", "10254", "10255"}, true};
} // namespace

GuildNameEditPopup::GuildNameEditPopup() : GuildTextEditPopupBase(kTexts) {}

GuildNameEditPopup* GuildNameEditPopup::create() {
    return engine::createAutoreleased<GuildNameEditPopup>();
}

GuildNameEditPopup* GuildNameEditPopup::createFromFile() {
    return createGuildPopupFromFile<GuildNameEditPopup>(kLayout);
}

int GuildNameEditPopup::maxLength() const {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_NAME_MAX_LENGTH, 0);
}
