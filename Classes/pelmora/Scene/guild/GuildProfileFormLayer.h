#pragma once
// What the guild's two profile forms share, the settings of a guild (125) and the creation
// of one (127): the four labels (name, playing and agreement policy, profile comment), the
// popups that edit each, the back key that closes them in a fixed order, leaving through the
// caption, and the screen's one request at a time: a second tap while one runs does nothing,
// and a reply that arrives while the screen leaves opens nothing but its error.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"

class ConfigBase;
class ConfigGuildCreationValidate;
namespace engine {
class Label;
}

class GuildProfileFormLayer : public GuildScreenBase {
public:
    static constexpr const char* kNamePopupName = "pelmora-popup-GuildNameEditPopup";
    static constexpr const char* kPlayingPolicyPopupName = "pelmora-popup-GuildPlayingPolicyEditPopup";
    static constexpr const char* kAgreementPolicyPopupName = "pelmora-popup-GuildAgreementPolicyEditPopup";
    static constexpr const char* kCommentPopupName = "pelmora-popup-GuildCommentEditPopup";
    static constexpr int kPopupZOrder = 2147483647;

    ~GuildProfileFormLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void buildViews() override {}
    void pressedBack(Caption* caption) override;

    // Each edit button, once the screen may act, plays "11001" and opens its edit.
    void onClickedGuildNameEditButton(engine::Ref* sender, unsigned int event);
    void onClickedPlayingPolicyEditButton(engine::Ref* sender, unsigned int event);
    void onClickedAgreementPolicyEditButton(engine::Ref* sender, unsigned int event);
    void onClickedProfileCommentEditButton(engine::Ref* sender, unsigned int event);

    bool isRequesting() const { return _requesting; }
    bool isLeaving() const { return _leaving; }

protected:
    // errorButtonText: the button of a refused reply's error popup.
    GuildProfileFormLayer(int sceneType, const char* errorButtonText)
        : _sceneType(sceneType), _errorButtonText(errorButtonText) {}

    virtual void editGuildName() = 0;
    virtual void editPlayingPolicy() = 0;
    virtual void editAgreementPolicy() = 0;
    virtual void editProfileComment() = 0;
    virtual void handleValidationResult() = 0;

    // False for a reply the server refused, its error shown also while the screen leaves (the
    // player would otherwise leave believing the change was made); false too with no reply.
    bool accepted(const std::string& apiPath, engine::Ref* request);
    // A checked profile goes on to its result unless the screen is leaving.
    void validationReply(const std::string& apiPath, engine::Ref* request);

    void showLabels(const std::string& name, int playingPolicy, int agreementPolicy,
                    const std::string& comment);
    // Each plays "11001" and closes the popup before handing over what was chosen, or
    // "11002" and closes it on cancel.
    void openNamePopup(const std::string& text, std::function<void(const std::string&)> onOk,
                       std::function<void()> onCancel = nullptr);
    void openCommentPopup(const std::string& text, std::function<void(const std::string&)> onOk,
                          std::function<void()> onCancel = nullptr);
    void openPolicyPopup(GuildOptionGroupType group, std::function<void(int)> onSelect);
    // Closes the first open edit popup (name, playing, agreement, comment) with "11002".
    bool closeEditPopupByBackKey();
    // Buttons act only when nothing is on its way and the screen is not leaving.
    bool canAct() const { return !_requesting && !_leaving; }
    // Sends unless a request of the screen is still running.
    bool send(ConfigBase* request, const std::string& path);
    void leave(std::function<void()> change);
    void leaveTo(int sceneType);
    static std::string halfWidth(const std::string& text);
    // The message of a refused check: the name's (results 1 to 5) wins over the profile's
    // (1 to 4); null when neither refuses.
    static const char* refusalOf(const ConfigGuildCreationValidate& validation,
                                 const char* const (&nameTexts)[5], const char* const (&profileTexts)[4]);

    engine::Label* _guildNameLabel = nullptr;       // retained
    engine::Label* _playingPolicyLabel = nullptr;   // retained
    engine::Label* _agreementPolicyLabel = nullptr; // retained
    engine::Label* _profileCommentLabel = nullptr;  // retained

private:
    template <class Popup>
    void openTextPopup(const char* name, const std::string& text,
                       std::function<void(const std::string&)> onOk, std::function<void()> onCancel);

    int _sceneType;
    const char* _errorButtonText;
    bool _requesting = false;
    bool _leaving = false;
    // The error popup may send the request again: the form stays busy until it has gone.
    std::function<void()> _whenErrorClear;
};
