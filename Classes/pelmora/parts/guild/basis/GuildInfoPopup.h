#pragma once
// One guild's profile: name, members over the limit, both policies, the comment and up to
// four facilities. It decides nothing: each button only calls back, the opener closes it.
#include <array>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class FacilityNameLevelNode;
class GuildBasis;
namespace engine {
class Label;
}

class GuildInfoPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildInfoPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildInfoPopup";
    static constexpr std::size_t kFacilityNodeCount = 4;
    using Callback = std::function<void()>;

    static GuildInfoPopup* create();
    // Read, framed, neither opened nor added; closing removes it from its parent.
    static GuildInfoPopup* createFromFile();
    ~GuildInfoPopup() override;
    const char* getTypeName() const override { return "GuildInfoPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setButtonSetToSingle();
    void setButtonSetToDouble();
    void setFacilityButtonVisible(bool visible);
    void setYesButtonText(const std::string& text);
    void setNoButtonText(const std::string& text);
    void setCallbackOnClose(const Callback& callback) { _onClose = callback; }
    void setCallbackOnYesButton(const Callback& callback) { _onYes = callback; }
    void setCallbackOnNoButton(const Callback& callback) { _onNo = callback; }
    void setCallbackOnInvestHistoryButton(const Callback& callback) { _onInvestHistory = callback; }
    void setCallbackOnInvestRankignButton(const Callback& callback) { _onInvestRanking = callback; }
    // Only the first four facilities are shown; the nodes hold no more.
    void setGuildInfo(const GuildBasis& guild);

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedYesButton(engine::Ref* sender, unsigned int event);
    void onClickedNoButton(engine::Ref* sender, unsigned int event);

    FacilityNameLevelNode* getFacilityNode(std::size_t i) const {
        return i < kFacilityNodeCount ? _facilityNode[i] : nullptr;
    }

private:
    void onClickedInvestHistoryButton(engine::Ref* sender, unsigned int event);
    void onClickedInvestRankingButton(engine::Ref* sender, unsigned int event);
    engine::Label* _guildNameLabel = nullptr;                               // retained
    engine::Label* _memberCountLabel = nullptr;                             // retained
    engine::Label* _playingPolicyLabel = nullptr;                           // retained
    engine::Label* _agreementPolicyLabel = nullptr;                         // retained
    engine::Label* _profileCommentLabel = nullptr;                          // retained
    engine::Node* _facilityButtonSet = nullptr;                             // retained
    engine::Node* _singleButtonSet = nullptr;                               // retained
    engine::Node* _doubleButtonSet = nullptr;                               // retained
    engine::Label* _yesButtonLabel = nullptr;                               // retained
    engine::Label* _noButtonLabel = nullptr;                                // retained
    std::array<FacilityNameLevelNode*, kFacilityNodeCount> _facilityNode{}; // retained
    Callback _onClose, _onYes, _onNo, _onInvestHistory, _onInvestRanking;
};
