#pragma once
// What the panel mission screens (the panel top and its reward detail) do alike: the menus,
// the caption of the panel mission and its music on entry, one layout part bound by name,
// and every exit made once the caption has closed.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelMembers.h"

class MissionPanelLayerBase : public PelmoraCoreLayer {
public:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

protected:
    // Hides the caption; next runs when it has closed.
    void leave(std::function<void()> next);

    // Binds the screen's one part, the layout member of that name; a node of another kind
    // is reported with the screen's source and the caller's line and leaves the part empty.
    template <class Parts>
    bool bindParts(engine::Ref* target, const char* name, engine::Node* node, const char* member,
                   engine::RefPtr<Parts>& parts, const char* source, int line) {
        if (target != this || !missionpanel::isName(name, member)) return false;
        return missionpanel::bindMember(parts, node, source, line);
    }

private:
    std::function<void()> _pendingExit;
};
