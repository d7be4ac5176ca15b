#pragma once
// What the guild's list screens share: the global menu, status bar, caption and background
// of their scene type, and every way out through the caption (the change waits until the
// caption has slid out). Where a screen's reply still has work to do on it, a way out is
// refused while a request is on its way, so that the reply never reaches a screen that is
// going; the others leave at once.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/base/Ref.h"

class SceneParameter;

class GuildListScreenBase : public GuildScreenBase {
public:
    void buildViews() override {}
    // Once the screen is in: the caption, then the lists slide in.
    void onEnterTransitionDidFinish() override;
    // The list area reaches up to the header.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    bool hasPendingChange() const { return hasSceneChange(); }

protected:
    // listAreaName: the layout member that holds the screen's lists.
    GuildListScreenBase(const char* sourcePath, const char* listAreaName)
        : _sourcePath(sourcePath), _listAreaName(listAreaName) {}

    // The menu, the status bar, the caption of the type and the guild's background. A choice
    // in the menu or the status bar leaves through the caption, sliding the lists out when
    // menuSlidesListsOut.
    void enterScreen(PelmoraSceneType type, bool menuSlidesListsOut = true);
    // Keeps the change for the caption's end, hides the caption and slides the lists out.
    // False (nothing kept) while a request of the screen is on its way.
    bool leave(std::function<void()> change, bool slideOut = true);
    // The same, never refused: for a way out whose reply has already done its work here.
    void leaveAnyway(std::function<void()> change, bool slideOut = true);
    virtual void slideListsOut() {}
    virtual void slideListsIn() {}
    bool requestOnItsWay() const;
    // The back key: while no popup of the screen is open, the caption's back (false); else the
    // open popup is hidden as by the back key and its name given in `closed` (true).
    bool closeOpenPopupByBack(std::string& closed);
    // False for a screen whose replies need nothing of it once it goes: its ways out are
    // never refused.
    virtual bool waitsForRequests() const { return true; }

    // Binds a layout member of kind T: a node of another kind is logged and left out.
    template <class T>
    bool bindNode(engine::RefPtr<T>& field, engine::Node* node, const char* name, int line) {
        return guildcell::bindRetained(field, node, name, _sourcePath, line);
    }
    // "_headerArea" and the list area; false for any other name.
    bool bindAreas(const std::string& n, engine::Node* node, const char* name, int line);
    static void changeTo(int sceneType, SceneParameter* parameter = nullptr);
    static void changeToPrevious();

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea;

private:
    const char* _sourcePath;
    const char* _listAreaName;
};
