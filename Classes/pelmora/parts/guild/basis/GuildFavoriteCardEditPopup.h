#pragma once
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"

// The favourite prince: a scrolling list of every option of group 3; a touched row hands
// back its id, a touch that began outside the list cancels.
class GuildFavoriteCardEditPopup : public GuildOptionEditPopupBase<false> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildFavoriteCardEditPopup";
    static GuildFavoriteCardEditPopup* create() {
        return engine::createAutoreleased<GuildFavoriteCardEditPopup>();
    }
    static GuildFavoriteCardEditPopup* createFromFile() {
        return createGuildPopupFromFile<GuildFavoriteCardEditPopup>(kLayout);
    }
    const char* getTypeName() const override { return "GuildFavoriteCardEditPopup"; }
    void setupSelectList() override;
};
