#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase.h"

// One chat post, at most 180 units as typed.
class GuildChatPostingPopup : public GuildTextEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildChatPostingPopup";
    static constexpr int kMaxLength = 180;
    GuildChatPostingPopup();
    static GuildChatPostingPopup* create();
    static GuildChatPostingPopup* createFromFile();
    const char* getTypeName() const override { return "GuildChatPostingPopup"; }

protected:
    int maxLength() const override { return kMaxLength; }
};
