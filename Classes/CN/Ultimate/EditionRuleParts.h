#pragma once
// Two small parts of the edition's own features: the rules popup of the daily-theme score
// challenge, closed by any touch through its opener's callback, and the part that composes the
// confirmation text of a draw or an exchange in three colours under a title chosen by mode.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class PelmoraCustomLabelParts;

class RulePopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/scoremode/NewRulePopup";
    using Callback = std::function<void(RulePopup*)>;
    static RulePopup* create() { return engine::createAutoreleased<RulePopup>(); }
    // Closed and hidden; null (logged) when the layout does not load as this popup.
    static RulePopup* createPopup();
    const char* getTypeName() const override { return "RulePopup"; }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    // The layout carries the rules itself: the text is taken and not shown.
    void setProfileText(const std::string&) {}
    void setCallbackOnClose(Callback f) { callbackOnClose = std::move(f); }

private:
    Callback callbackOnClose;
};

class GachaPopupConfirmZaDu : public PartsBase {
public:
    static GachaPopupConfirmZaDu* create() { return engine::createAutoreleased<GachaPopupConfirmZaDu>(); }
    const char* getTypeName() const override { return "GachaPopupConfirmZaDu"; }

    void setDispData(const std::string& text, int mode);
    void setDispData(const std::string& text1, const std::string& text2, const std::string& text3,
                     const std::string& text4, const std::string& text5, int expendType,
                     std::int64_t expendId, const std::string& text6, int mode);
    void setDispDataExchange(const std::string& text1, const std::string& text2, const std::string& text3,
                             const std::string& text4, const std::string& text5, const std::string& text6,
                             const std::string& text7, int expendType, std::int64_t expendId,
                             const std::string& text8);
    // Mode 8 stands for the gacha object's own mode; modes without a title keep the layout's.
    void setTitle(int mode);
    void setIconImage(int expendType, std::int64_t expendId);
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    PelmoraCustomLabelParts* newText();
    void place(PelmoraCustomLabelParts* text);
};
