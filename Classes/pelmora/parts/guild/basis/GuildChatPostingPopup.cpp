#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"

#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

namespace {
const GuildTextEditPopupBase::Texts kTexts{
    "_commentField", "_commentLabel", "02103", {"10359", "10360", "10361"}, false};
} // namespace

GuildChatPostingPopup::GuildChatPostingPopup() : GuildTextEditPopupBase(kTexts) {}

GuildChatPostingPopup* GuildChatPostingPopup::create() {
    return engine::createAutoreleased<GuildChatPostingPopup>();
}

GuildChatPostingPopup* GuildChatPostingPopup::createFromFile() {
    return createGuildPopupFromFile<GuildChatPostingPopup>(kLayout);
}
