#pragma once
// The nominated list's search: the prince, voice-actor and age conditions (the prince and
// actor lists offer the nominated princes only), the five attributes and only-voted. It is
// the archive's prince search over the award's search state.
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

class AwardEventCardSelectPopup
    : public ArchiveSearchPopup<AwardEventCardSelectPopup, PrinceAwardSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventCardSelectPopup";
    enum SelectType { SELECT_TYPE_AGE = AGE, SELECT_TYPE_ACT = ACTOR, SELECT_TYPE_PRINCE = PRINCE };
    static AwardEventCardSelectPopup* create() {
        return engine::createAutoreleased<AwardEventCardSelectPopup>();
    }
    const char* getTypeName() const override { return "AwardEventCardSelectPopup"; }

    // A copy of the list's search state; the event's nominated princes feed the lists.
    void setDispData(const PrinceAwardSearchParameter& parameter, int eventId);
    void updateAttrButton(const std::string& member) { updateToggleButton(member); }

protected:
    const ToggleTable& toggles() const override;
    bool* toggleEntry(int value) override;
    CardSelectCondtion* condition(ArchiveSearchPopupBase::SelectType type) override;
    bool& checkFlag() override { return _parameter.viewOnlyVotedFlg; }
    const char* princeListTitle() const override { return "01833"; }
    const char* ageListTitle() const override { return "01831"; }
    const char* actorListTitle() const override { return "01832"; }
    std::function<bool(const MCard&)> listFilter() const override;
    // The first integer goes back to 0; without a search callback the popup stays open.
    bool search() override;
    bool leavesAtEnd() const override { return hasCloseCallback(); }
    void resetValues() override { _parameter.value1 = _parameter.value2 = 0; }

private:
    int awardEventId = 0;
};
