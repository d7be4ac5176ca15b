#pragma once
// The two forms that ask for a playing policy and a favourite card: the invitation search form
// and the awaiting registration. Both show the chosen names, open the two choice popups and
// close them first on the back key; what the form's own button does is the subclass's.
#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"
#include "engine/base/Ref.h"

namespace engine {
class Label;
}
namespace testsupport {
struct TestAccess;
}

class GuildPolicyCardFormLayer : public GuildSearchLayerBase {
public:
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void updateContent();
    void onClickedPlayingPolicyEditButton(engine::Ref* sender, unsigned int event);

protected:
    GuildPolicyCardFormLayer(int sceneType, const char* buttonSelector, const char* source)
        : GuildSearchLayerBase(sceneType), _buttonSelector(buttonSelector), _source(source) {}
    // The form's own button (search or OK), bound under the selector given.
    virtual void onFormButton() = 0;
    // The back key on a popup of the screen's own; the popup is already closing.
    virtual void popupClosedByBackKey(const std::string& name) {}

    int _chosenPlayingPolicy = 0;
    int _chosenFavoriteCard = 0;

private:
    const char* _buttonSelector;
    const char* _source;
    engine::RefPtr<engine::Label> _playingPolicyLabel;
    engine::RefPtr<engine::Label> _favoriteCardLabel;

    friend struct testsupport::TestAccess;

    void onClickedFavoriteCardEditButton(engine::Ref* sender, unsigned int event);
    // The form's own button (search or OK).
    void onClickedFormButton(engine::Ref* sender, unsigned int event);
};
