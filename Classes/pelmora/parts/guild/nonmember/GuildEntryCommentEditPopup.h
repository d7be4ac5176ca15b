#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase.h"

// The comment sent with a request to join a guild: at most 30 units, the edit box holds the
// text, and OK hands any text (an empty one too) to its callback: the comment is not checked.
class GuildEntryCommentEditPopup : public GuildTextEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/nonmember/GuildEntryCommentEditPopup";
    static constexpr int kMaxLength = 30;
    GuildEntryCommentEditPopup();
    static GuildEntryCommentEditPopup* create();
    static GuildEntryCommentEditPopup* createFromFile();
    const char* getTypeName() const override { return "GuildEntryCommentEditPopup"; }

protected:
    int maxLength() const override { return kMaxLength; }
};
