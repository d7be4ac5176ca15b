#pragma once
// The one-button notice that a special mission (meeting every prince, every prince's
// memories) has been cleared.
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

namespace engine {
class Label;
}

class MissionClearMessagePopup : public PelmoraSingleButtonPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/mission/MissionClearMessagePopup";
    static MissionClearMessagePopup* create();
    // Null (logged) when the layout cannot be read.
    static MissionClearMessagePopup* createFromFile();
    const char* getTypeName() const override { return "MissionClearMessagePopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDispData(const std::string& text);

private:
    engine::RefPtr<engine::Label> _clearMessageLabel;
};
