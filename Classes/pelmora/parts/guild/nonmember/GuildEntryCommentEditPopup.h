#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopup.h"

struct GuildEntryCommentEditTexts {
    static constexpr int kMaxLength = 30;
    static constexpr const char* kSource = "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup";
    static constexpr const char* kEditBoxMember = "_entryCommentField";
    static constexpr const char* kCounterFormat = "02107";
    static constexpr bool kCountsOnSetText = false;
    static int maxLength() { return kMaxLength; }
};

// The comment sent with a request to join a guild: at most 30 units, the edit box holds the
// text, and OK hands any text (an empty one too) to its callback: the comment is not checked.
class GuildEntryCommentEditPopup : public GuildTextEditPopup<GuildEntryCommentEditTexts> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/nonmember/GuildEntryCommentEditPopup";
    static constexpr int kMaxLength = GuildEntryCommentEditTexts::kMaxLength;
    static GuildEntryCommentEditPopup* create();
    static GuildEntryCommentEditPopup* createFromFile();
    const char* getTypeName() const override { return "GuildEntryCommentEditPopup"; }
};
