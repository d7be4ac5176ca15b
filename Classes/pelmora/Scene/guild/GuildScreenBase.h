#pragma once
// What the guild's screen bases share: the menu, status bar, caption and background every
// guild screen enters with, and the one scene change kept until the caption has slid out
// (a later one replaces it).
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/BackgroundReplacerMixin.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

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

    // The area keeps its width and reaches up to the header.
    static void fitToHeader(engine::Node* area, engine::Node* header);
    static void playSE(const char* cue);
    static std::string text(const char* id);

private:
    std::function<void()> _sceneChange;
};
