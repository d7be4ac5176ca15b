#pragma once
// A memory piece's normal and extra skills, with the level that releases the extra skill;
// for an owned piece, or for a master piece as it is at its maximum limit break.
#include "Classes/pelmora/constants/NameConstants.h"
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MMemoryPiece;
class TUserMemoryPiece;

class MemopiSkillPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiSkillPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiSkillPopup";
    static inline const std::string& kNodeName = names::PrinceListAllLayer::MEMOPI_SKILL_POPUP;

    // Null when the layout does not yield this class.
    static MemopiSkillPopup* createPopup();
    static MemopiSkillPopup* createPopup(const TUserMemoryPiece& piece);
    static MemopiSkillPopup* createPopup(long userMemoryPieceId);
    static MemopiSkillPopup* createPopup(const MMemoryPiece& master);
    // The popup of the piece, named, added to owner at z and taken off it once it has closed;
    // null (nothing added) when the layout does not yield it.
    static MemopiSkillPopup* openOn(engine::Node* owner, const TUserMemoryPiece& piece, int z);
    static MemopiSkillPopup* openOn(engine::Node* owner, long userMemoryPieceId, int z);
    static MemopiSkillPopup* openOn(engine::Node* owner, const MMemoryPiece& master, int z);
    ~MemopiSkillPopup() override = default;
    const char* getTypeName() const override { return "MemopiSkillPopup"; }

    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnClose() const { return callbackOnClose; }
    virtual void setCallbackOnClose(Callback callback) { callbackOnClose = std::move(callback); }
    virtual Callback getCallbackOnClosed() const { return callbackOnClosed; }
    virtual void setCallbackOnClosed(Callback callback) { callbackOnClosed = std::move(callback); }

    void setDispData(const TUserMemoryPiece& piece);
    void setDispData(long userMemoryPieceId);
    void setDispData(const MMemoryPiece& master);
    // The layout without the extra-skill block.
    void setDispDontHaveExSkill();
    // The back key acts as the close button.
    void keyBackClicked();
    // Takes the popup off its parent at once, alive to the end of the frame: owners call it
    // from the popup's own button or timeline callbacks.
    void removeFromScreen();

    Callback callbackOnClose;
    Callback callbackOnClosed; // the timeline "end" has completed
};
