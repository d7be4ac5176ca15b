#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase.h"

// The guild's name as typed; the box is limited to app-config entry 16 while typing.
class GuildNameEditPopup : public GuildTextEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildNameEditPopup";
    GuildNameEditPopup();
    static GuildNameEditPopup* create();
    static GuildNameEditPopup* createFromFile();
    const char* getTypeName() const override { return "GuildNameEditPopup"; }

protected:
    int maxLength() const override;
};
