#pragma once
// A campaign's paged information: one page per entry, an image or a title with a message,
// with next, back and OK. Its buttons and the back key act only while it is fully open.
#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class CampaingnTopInfoPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/cpPage/cpPagePopup";
    static constexpr const char* kSingleButtonImage = "images/ui/btn_00249.png";
    enum State : int { Opening = 0, Open = 1, Closing = 2, Closed = 3 };

    static CampaingnTopInfoPopup* create();
    // Null when the layout's root is of another class.
    static CampaingnTopInfoPopup* createPopup(const std::vector<ConfigCampaign::CampaignTopInfo>& entries);
    const char* getTypeName() const override { return "CampaingnTopInfoPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual std::function<void()> getCallbackOnClosed() const { return _onClosed; }
    virtual void setCallbackOnClosed(std::function<void()> f) { _onClosed = std::move(f); }

    void initialize(const std::vector<ConfigCampaign::CampaignTopInfo>& entries) { _entries = entries; }
    void firstPageDisp();
    void setDispData(const ConfigCampaign::CampaignTopInfo& entry);
    void playOpenAnimation();
    void playCloseAnimation();
    bool isClosed() const { return _state == Closed; }
    bool canChangeState() const { return _state == Open; }

    void onClickedNextButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedDummyButton(engine::Ref*, unsigned int) {}
    void pressedBack();

private:
    bool isImagePage() const;
    void showPage();

    std::vector<ConfigCampaign::CampaignTopInfo> _entries;
    int _state = Opening;
    int _page = 0;
    std::function<void()> _onClosed;
};
