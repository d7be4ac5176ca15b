#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

namespace {
const GuildTextEditPopupBase::Texts kTexts{
    "_profileCommentField", "_profileCommentLabel", "02104", {"10261", "10262", "10263"}, true};
} // namespace

GuildCommentEditPopup::GuildCommentEditPopup() : GuildTextEditPopupBase(kTexts) {}

GuildCommentEditPopup* GuildCommentEditPopup::create() {
    return engine::createAutoreleased<GuildCommentEditPopup>();
}

GuildCommentEditPopup* GuildCommentEditPopup::createFromFile() {
    return createGuildPopupFromFile<GuildCommentEditPopup>(kLayout);
}

int GuildCommentEditPopup::maxLength() const {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_PROFILE_MAX_LENGTH, 0);
}
