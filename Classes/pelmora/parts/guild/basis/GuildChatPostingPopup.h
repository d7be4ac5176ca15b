/*
 * Configures the shared checked-text popup for writing a chat post, through a traits struct that
 * names the layout members, the texts and a fixed length limit.
 */
#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildCheckedTextEditPopup.h"

struct GuildChatPostingTexts {
    static constexpr int kMaxLength = 180;
    static constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup";
    static constexpr const char* kEditBoxMember = "_commentField";
    static constexpr const char* kDisplayLabelMember = "_commentLabel";
    static constexpr const char* kCounterFormat = "02103";
    // Chosen by position: check result 1 shows "10359", result 3 "10361".
    static constexpr const char* kErrorTexts[3] = {"10359", "10360", "10361"};
    static constexpr bool kClosedSound = false;
    // A function because the traits of the profile comment offer the same name but read their
    // limit at run time.
    static int maxLength() { return kMaxLength; }
};

// One chat post, at most 180 units as typed.
class GuildChatPostingPopup : public GuildCheckedTextEditPopup<GuildChatPostingTexts> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildChatPostingPopup";
    static constexpr int kMaxLength = GuildChatPostingTexts::kMaxLength;
    static GuildChatPostingPopup* create();
    static GuildChatPostingPopup* createFromFile();
    const char* getTypeName() const override { return "GuildChatPostingPopup"; }
};
