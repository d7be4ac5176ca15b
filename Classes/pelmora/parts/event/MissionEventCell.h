#pragma once
// One puzzle mission as a panel embedded in other layouts ("ccb_mission"): its text, the
// pieces it awards, how progress is counted, a hint button and the party limitation mark.
// Also the confirmation shown before the player switches to another mission.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class TUserDeck;

class MissionEventCell : public PartsBase {
public:
    using HintCallback = std::function<void(const std::string&)>;
    static MissionEventCell* create() { return engine::createAutoreleased<MissionEventCell>(); }
    const char* getTypeName() const override { return "MissionEventCell"; }

    void setMissionText(const std::string& text);
    void showRewardInfoTitle(int pieceType);
    void hideRewardInfoTitle();
    void showRecordingTypeRibbon(int recordingType);
    void hideRecordingTypeRibbon();
    void showHint(int hintId, const HintCallback& callback);
    void hideHint();
    void showLimitation(int puzzleMissionId, const TUserDeck& deck);
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // "txt_needed_point": done and target, on two lines past 9999.
    void setNeededPoint(long long progress, long long target);

    // Fills the cell for a mission of the master; hint presses open `onHint`.
    void setMission(int puzzleMissionId, long long progress, const HintCallback& onHint);

private:
    int _hintId = 0;
    HintCallback _hintCallback;
};

class EventPuzzleMissionStartConfirm : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionStartConfirm";
    static constexpr const char* kNodeName = "pelmora-popup-EventPuzzleMissionStartConfirm";
    using Callback = std::function<void()>;
    static EventPuzzleMissionStartConfirm* create() {
        return engine::createAutoreleased<EventPuzzleMissionStartConfirm>();
    }
    static EventPuzzleMissionStartConfirm* createFromFile();
    const char* getTypeName() const override { return "EventPuzzleMissionStartConfirm"; }
    // A member the layout never offered writes its assertion line once the file is read.
    void reportMissingMembers() const;

    void setDispData(const char* text, int recordingType);
    void setCallbackOnOk(const Callback& f) { _onOk = f; }
    void setCallbackOnCancel(const Callback& f) { _onCancel = f; }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (isOpen() && _onOk) _onOk();
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (isOpen() && _onCancel) _onCancel();
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    engine::RefPtr<engine::Node> _missionLabel;
    engine::RefPtr<engine::Node> _oneQuest;
    engine::RefPtr<engine::Node> _wholeEvent;
    unsigned _offered = 0; // one bit per member, in the order of the member table
    Callback _onOk;
    Callback _onCancel;
};
