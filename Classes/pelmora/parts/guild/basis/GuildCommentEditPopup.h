/*
 * Configures the shared checked-text popup for the guild's profile comment, with a length limit
 * that comes from the app config.
 */
#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildCheckedTextEditPopup.h"

struct GuildCommentEditTexts {
    static constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup";
    // Must match the name in the layout exactly, as must the label's below, or the member is not
    // bound.
    static constexpr const char* kEditBoxMember = "_profileCommentField";
    static constexpr const char* kDisplayLabelMember = "_profileCommentLabel";
    static constexpr const char* kCounterFormat = "02104";
    // Chosen by position: check result 1 shows "10261", result 2 "10262" and result 3 "10263".
    static constexpr const char* kErrorTexts[3] = {"10261", "10262", "10263"};
    static constexpr bool kClosedSound = true;
    // App-config entry 17.
    static int maxLength();
};

// The guild's profile comment.
class GuildCommentEditPopup : public GuildCheckedTextEditPopup<GuildCommentEditTexts> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildCommentEditPopup";
    static GuildCommentEditPopup* create();
    static GuildCommentEditPopup* createFromFile();
    const char* getTypeName() const override { return "GuildCommentEditPopup"; }
};
