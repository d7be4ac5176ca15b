#pragma once
#include <functional>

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

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // In place of the base's checked OK.
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

protected:
    int maxLength() const override { return kMaxLength; }

private:
    std::function<void()> _onOk;
};
