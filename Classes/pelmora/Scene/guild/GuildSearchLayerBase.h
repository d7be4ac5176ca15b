#pragma once
// What the guild's search and registration screens share: the caption exit with one pending
// action, the entry steps, the option popups opened over the screen, the busy flag of a request
// on its way, and the result list that shows once both the enter transition and the reply came.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"

class AbstractListboxView;
class ConfigBase;
class SceneParameter;

class GuildSearchLayerBase : public GuildScreenBase {
public:
    static constexpr const char* kPlayingPolicyPopupName = "pelmora-popup-GuildPlayingPolicyEditPopup";
    static constexpr const char* kAgreementPolicyPopupName = "pelmora-popup-GuildAgreementPolicyEditPopup";
    static constexpr const char* kFavoriteCardPopupName = "pelmora-popup-GuildFavoriteCardEditPopup";

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;

    void runListShowAnimation();
    // A request of this screen is on its way: its buttons wait for the answer.
    bool isBusy() const { return _busy; }
    bool hasPendingAction() const { return hasSceneChange(); }

protected:
    explicit GuildSearchLayerBase(int sceneType) : _sceneType(sceneType) {}

    // Menu, status bar, caption and background, as every guild screen enters.
    void enterScreen();
    // The change runs once the caption has closed; a later one replaces it.
    void leave(std::function<void()> action);
    void leaveTo(int sceneType, SceneParameter* parameter = nullptr);
    void leaveBack();
    // The result list, hidden with the caption when the screen is left.
    virtual AbstractListboxView* resultList() const { return nullptr; }

    // The option popups, each named for the back key and added on top.
    void openPlayingPolicyPopup(std::function<void(int)> chosen);
    void openAgreementPolicyPopup(std::function<void(int)> chosen);
    void openFavoriteCardPopup(std::function<void(int)> chosen);

    // Sends with this screen as delegate and marks it busy until the answer.
    void sendOnce(ConfigBase* request, const std::string& apiPath);
    void replied() {
        _busy = false;
        stopErrorWatch(_whenErrorClear);
    }

    bool _transitionFinished = false;

private:
    const int _sceneType;
    bool _busy = false;
    // The error popup may send the search again: the screen stays busy until it has gone.
    std::function<void()> _whenErrorClear;
};
