/*
 * Ties the shared policy popup to the playing policy: the base class does the editing, and this
 * class supplies only the option group and the layout.
 */
#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"

// The guild's playing policy; a touch that began outside the column cancels.
class GuildPlayingPolicyEditPopup : public GuildPolicyEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildPlayingPolicyEditPopup";
    static GuildPlayingPolicyEditPopup* create() {
        // Gives a bare instance without reading kLayout; createFromFile is the one that reads it.
        return engine::createAutoreleased<GuildPlayingPolicyEditPopup>();
    }
    static GuildPlayingPolicyEditPopup* createFromFile() {
        return createGuildPopupFromFile<GuildPlayingPolicyEditPopup>(kLayout);
    }
    const char* getTypeName() const override { return "GuildPlayingPolicyEditPopup"; }

protected:
    GuildOptionGroupType optionGroup() const override { return GUILD_OPTION_GROUP_PLAYING_POLICY; }
};
