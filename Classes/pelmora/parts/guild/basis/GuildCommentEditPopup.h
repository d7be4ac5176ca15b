#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase.h"

// The guild's profile comment; its maximum is app-config entry 17.
class GuildCommentEditPopup : public GuildTextEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildCommentEditPopup";
    GuildCommentEditPopup();
    static GuildCommentEditPopup* create();
    static GuildCommentEditPopup* createFromFile();
    const char* getTypeName() const override { return "GuildCommentEditPopup"; }

protected:
    int maxLength() const override;
};
