#pragma once
// The content of a draw confirmation: title images by gacha mode, the cost icon and a
// centred message of coloured pieces naming the gacha, the price and the holdings.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraCustomLabelParts;

class GachaPopupConfirm : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPopupConfirm";
    static constexpr const char* kCustomLayout = "ccbi/parts/gacha/others/CustomGachaPopupConfirm";
    static constexpr const char* kNoGaugeLayout = "ccbi/parts/gacha/others/CustomGachaNoGaugePopupConfirm";
    // Stands for the gacha screen's current mode.
    static constexpr int kCurrentMode = 8;

    static GachaPopupConfirm* create();
    ~GachaPopupConfirm() override;
    const char* getTypeName() const override { return "GachaPopupConfirm"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // The free draw's message.
    void setDispData(const std::string& name, int mode);
    // The priced message: s4 the gacha name, s2 the price, s5 the holdings ("02013" separates).
    void setDispData(const std::string& s1, const std::string& s2, const std::string& s3,
                     const std::string& s4, const std::string& s5, int expendType, std::int64_t expendId,
                     int mode, bool shrink);
    engine::Size resetContentSize(float extra);
    void setTitle(int mode);
    void setIconImage(int expendType, std::int64_t id);

    PelmoraCustomLabelParts* getMessageLabel() const;

private:
    void finishMessage(PelmoraCustomLabelParts* label, bool shrink);
};

// One button, "btn_content", that calls its owner back.
class GachaBtnContent : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaBtnContent";
    static GachaBtnContent* create();
    ~GachaBtnContent() override;
    const char* getTypeName() const override { return "GachaBtnContent"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual std::function<void()> getCallbackContent() const { return _callbackContent; }
    virtual void setCallbackContent(std::function<void()> cb) { _callbackContent = std::move(cb); }

private:
    std::function<void()> _callbackContent;
};
