#pragma once
// The paged help popup: one downloaded picture, a rule text and an optional action
// button per page. It opens and fills itself once every picture has arrived.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HowToInformation.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class HowToPlayLoader : public PelmoraDownloader {
public:
    // Each name from the download server into the download cache; names that would
    // leave the cache are skipped.
    void load(const std::vector<std::string>& fileNames, const std::function<void()>& onFinished);
};

namespace testsupport {
struct TestAccess;
}

class HowToPlayPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/HowToPlayPopup";
    static constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

    using HowToInformation = ::HowToInformation;

    static HowToPlayPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static HowToPlayPopup* createPopup();
    static std::vector<HowToInformation> getHowToInformationList(int groupId);
    static std::vector<HowToInformation> getRepetitionTicketHowToInformationList();

    HowToPlayPopup();
    ~HowToPlayPopup() override;
    const char* getTypeName() const override { return "HowToPlayPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setHowToList(const std::vector<HowToInformation>& pages);
    void setDispData(int index);
    void openPopup(float dt);
    void setCallBackOnOk(const std::function<void()>& callback) { m_onOk = callback; }
    void setCallBackOnBannerAction(const std::function<void(BannerAction&)>& callback) {
        m_onBannerAction = callback;
    }
    void setAllButtonEnabled(bool enabled);

    void onClickedNextButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    int getPageIndex() const { return m_pageIndex; }
    float getFontSize() const { return m_fontSize; }
    bool isLoaded() const { return m_loaded; }

private:
    friend struct testsupport::TestAccess;

    void setContentsToNode();
    void setRuleTextToLabel();
    void setupButton();
    void updateLayout();
    void setMemberVisible(const char* member, bool visible);
    engine::Node* member(const char* name) const;
    // Bound by name from the layout: the centred OK and the page's banner action.
    void onClickedOkCenterButton(engine::Ref* sender, unsigned int event);
    void onClickedBannerActionButton(engine::Ref* sender, unsigned int event);

    std::function<void()> m_onOk;
    std::function<void(BannerAction&)> m_onBannerAction;
    HowToPlayLoader* m_loader = nullptr; // owned
    int m_pageIndex = 0;
    std::string m_ruleText;
    std::string m_imagePath;
    float m_fontSize = 12.f;
    std::vector<std::pair<std::string, engine::Node*>> m_members; // retained
    bool m_loaded = false;
    std::vector<HowToInformation> m_pages;
};
