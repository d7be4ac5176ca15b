#pragma once
// What the guild's screens share: the menu, status bar, caption and background every guild
// screen enters with, the one scene change kept until the caption has slid out (a later one
// replaces it), and the wait for a failed request's error popup to go before the screen is
// free again.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/BackgroundReplacerMixin.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class AbstractListboxView;
class ConfigBase;
class EventBannerLoader;
class MBanner;
enum BannerPlaceType : int;
namespace engine {
class ControlButton;
}

namespace guildscreen {
// The list's scroll bar and bounce only while its rows are taller than its view.
void fitScrollToRows(AbstractListboxView& list);
} // namespace guildscreen

class GuildScreenBase : public PelmoraCoreLayer, public BackgroundReplacerMixin {
public:
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

protected:
    GuildScreenBase() = default;

    // A choice in the menu or the status bar goes to onMenu.
    void enterGuildScreen(int sceneType, SceneCallback onMenu);
    // Keeps the change for the caption's end and hides the caption.
    void leaveByCaption(std::function<void()> change);
    bool hasSceneChange() const { return static_cast<bool>(_sceneChange); }
    // The error popup of a failed request may send it again: once the popup has gone and
    // nothing is on its way, whenClear runs once. A wait already begun is kept. The screen
    // that waits keeps the waiting action in `pending`, a member of its own.
    void afterErrorPopup(std::function<void()>& pending, std::function<void()> whenClear);
    // The reply came after all: the wait ends without running.
    void stopErrorWatch(std::function<void()>& pending);

    // The error text for a refused request's path, status and code, in a one-button popup
    // (of that name) whose button plays "11002" and closes it, then runs andThen.
    void showApiError(const std::string& apiPath, ConfigBase& request, const char* buttonTextId,
                      std::function<void()> andThen = nullptr, const char* popupName = "");

    // The first banner of `place` on the button once its picture is in (the button hidden
    // until then), kept in `banner` for the tap; the button is read when the picture comes.
    void showFirstBanner(EventBannerLoader& loader, BannerPlaceType place, MBanner& banner,
                         std::function<engine::ControlButton*()> button);

    // A button released, inside or outside it.
    static bool pressed(engine::Ref* sender, unsigned int event);
    // The area keeps its width and reaches up to the header.
    static void fitToHeader(engine::Node* area, engine::Node* header);
    static void playSE(const char* cue);
    static std::string text(const char* id);

private:
    void watchErrorPopup(std::function<void()>& pending);

    std::function<void()> _sceneChange;
};
