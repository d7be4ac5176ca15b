#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/actions/ActionInstant.h"

namespace {
const GuildTextEditPopupBase::Texts kTexts{
    "_profileCommentField", "_profileCommentLabel", "02104", {"10261", "10262", "10263"}, true};
} // namespace

GuildCommentEditPopup::GuildCommentEditPopup() : GuildTextEditPopupBase(kTexts) {}

GuildCommentEditPopup* GuildCommentEditPopup::create() {
    return engine::createAutoreleased<GuildCommentEditPopup>();
}

GuildCommentEditPopup* GuildCommentEditPopup::createFromFile() {
    auto* popup = dynamic_cast<GuildCommentEditPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

int GuildCommentEditPopup::maxLength() const {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_PROFILE_MAX_LENGTH, 0);
}
