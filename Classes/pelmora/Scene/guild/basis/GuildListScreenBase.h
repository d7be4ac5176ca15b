#pragma once
// What the guild's list screens share: the global menu, status bar, caption and background
// of their scene type, and every way out through the caption (the change waits until the
// caption has slid out). Where a screen's reply still has work to do on it, a way out is
// refused while a request is on its way, so that the reply never reaches a screen that is
// going; the others leave at once.
// The screen (Self) holds its list area `_listArea` (the layout member Self::kListAreaName)
// and, when its layout has one, `_headerArea`, in its own order; Self::kSourcePath names it
// in the member reports. It may give `slideListsOut()`, `slideListsIn()` and
// `waitsForRequests()` (false for a screen whose replies need nothing of it once it goes:
// its ways out are never refused).
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/base/Ref.h"

class SceneParameter;

namespace guildlist {
bool requestOnItsWay();
void changeTo(int sceneType, SceneParameter* parameter);
void changeToPrevious();
} // namespace guildlist

template <class Self> class GuildListScreenBase : public GuildScreenBase {
public:
    void buildViews() override {}
    // Once the screen is in: the caption, then the lists slide in.
    void onEnterTransitionDidFinish() override {
        PelmoraCoreLayer::onEnterTransitionDidFinish();
        showCaption();
        self().slideListsIn();
    }
    // The list area reaches up to the header.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override {
        PelmoraCoreLayer::onNodeLoaded(node, loader);
        if constexpr (hasHeader()) fitToHeader(self()._listArea.get(), self()._headerArea.get());
    }
    void pressedBack(Caption*) override {
        if (self().waitsForRequests() && requestOnItsWay()) return;
        playSE("11002");
        leave(changeToPrevious);
    }

    bool hasPendingChange() const { return hasSceneChange(); }

protected:
    // The menu, the status bar, the caption of the type and the guild's background. A choice
    // in the menu or the status bar leaves through the caption, sliding the lists out when
    // menuSlidesListsOut.
    void enterScreen(PelmoraSceneType type, bool menuSlidesListsOut = true) {
        const SceneCallback onMenu = [this, menuSlidesListsOut](PelmoraSceneType chosen) {
            return leave([chosen] { changeTo(chosen); }, menuSlidesListsOut);
        };
        enterGuildScreen(type, onMenu);
    }
    // Keeps the change for the caption's end, hides the caption and slides the lists out.
    // False (nothing kept) while a request of the screen is on its way.
    bool leave(std::function<void()> change, bool slideOut = true) {
        if (self().waitsForRequests() && requestOnItsWay()) return false;
        leaveAnyway(std::move(change), slideOut);
        return true;
    }
    // The same, never refused: for a way out whose reply has already done its work here.
    void leaveAnyway(std::function<void()> change, bool slideOut = true) {
        leaveByCaption(std::move(change));
        if (slideOut) self().slideListsOut();
    }
    void slideListsOut() {}
    void slideListsIn() {}
    bool waitsForRequests() const { return true; }
    static bool requestOnItsWay() { return guildlist::requestOnItsWay(); }
    // The back key: while no popup of the screen is open, the caption's back (false); else the
    // open popup is hidden as by the back key and its name given in `closed` (true).
    bool closeOpenPopupByBack(std::string& closed) {
        if (!currentPopup || !currentPopup->isOpen()) {
            pressedBack(nullptr);
            return false;
        }
        closed = currentPopup->getName();
        hidePopup(true);
        return true;
    }

    // Binds a layout member of kind T: a node of another kind is logged and left out.
    template <class T>
    bool bindNode(engine::RefPtr<T>& field, engine::Node* node, const char* name, int line) {
        return guildcell::bindRetained(field, node, name, Self::kSourcePath, line);
    }
    // "_headerArea" (when the screen has one) and the list area; false for any other name.
    bool bindAreas(const std::string& n, engine::Node* node, const char* name, int line) {
        if constexpr (hasHeader())
            if (n == "_headerArea") return bindNode(self()._headerArea, node, name, line);
        if (n == Self::kListAreaName) return bindNode(self()._listArea, node, name, line);
        return false;
    }
    static void changeTo(int sceneType, SceneParameter* parameter = nullptr) {
        guildlist::changeTo(sceneType, parameter);
    }
    static void changeToPrevious() { guildlist::changeToPrevious(); }

private:
    // Asked where Self is complete; its members are open to this base (a friend).
    static constexpr bool hasHeader() {
        return requires(Self & s) {
            s._headerArea;
        };
    }

    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
