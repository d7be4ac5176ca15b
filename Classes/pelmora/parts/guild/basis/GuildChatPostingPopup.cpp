#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/actions/ActionInstant.h"

namespace {
const GuildTextEditPopupBase::Texts kTexts{
    "_commentField", "_commentLabel", "02103", {"10359", "10360", "10361"}, false};
} // namespace

GuildChatPostingPopup::GuildChatPostingPopup() : GuildTextEditPopupBase(kTexts) {}

GuildChatPostingPopup* GuildChatPostingPopup::create() {
    return engine::createAutoreleased<GuildChatPostingPopup>();
}

GuildChatPostingPopup* GuildChatPostingPopup::createFromFile() {
    auto* popup = dynamic_cast<GuildChatPostingPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}
