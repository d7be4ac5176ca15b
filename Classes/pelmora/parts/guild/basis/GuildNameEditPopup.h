#pragma once
// The guild's name as typed: the edit box holds it, limited to app-config entry 16 while
// typing, and OK passes only a name the common check accepts, else says why in a small popup
// of its own.
#include <string>

#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopup.h"

struct GuildNameEditTexts {
    static constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildNameEditPopup";
    static constexpr const char* kEditBoxMember = "_guildNameField";
    static constexpr const char* kCounterFormat = "02105";
    static constexpr const char* kErrorTexts[3] = {"10253", "10254", "10255"};
    static constexpr bool kCountsOnSetText = true;
    static int maxLength();
};

class GuildNameEditPopup : public GuildTextEditPopup<GuildNameEditTexts> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildNameEditPopup";
    static GuildNameEditPopup* create();
    static GuildNameEditPopup* createFromFile();
    ~GuildNameEditPopup() override;
    const char* getTypeName() const override { return "GuildNameEditPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onEnter() override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    PelmoraPopupBase* createErrorPopup();
    void viewSingleButtonPopup(const std::string& message, const std::string& buttonLabel,
                               engine::CallFunc* action);
    bool hideErrorPopup();
    PelmoraPopupBase* getErrorPopup() const { return _errorPopup; }

private:
    PelmoraPopupBase* _errorPopup = nullptr; // a child of this popup
};
