#pragma once
// The short detail of a memory piece that lists open: picture, name, stars, figures and
// skill texts, with buttons for the full detail, the skill detail and closing. Its
// max-parameter view shows a piece at its maximum, before the player obtains it. The popup
// answers one button press; its owner removes it.
#include "Classes/pelmora/constants/NameConstants.h"
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MMemoryPiece;
class TUserMemoryPiece;

class MemopiSimpleDetailPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiSimpleDetailPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiSimpleDetailPopup";
    static inline const std::string& kNodeName = names::PrinceListAllLayer::MEMOPI_SIMPLE_DETAIL_POPUP;
    static constexpr int kPopupZOrder = 2147483646;

    // Null when the layout does not yield this class.
    static MemopiSimpleDetailPopup* createPopup();
    static MemopiSimpleDetailPopup* createPopup(const TUserMemoryPiece& piece);
    // The player's row of that id.
    static MemopiSimpleDetailPopup* createPopup(long userMemoryPieceId);
    const char* getTypeName() const override { return "MemopiSimpleDetailPopup"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void show(float delay) override;
    void hide(float delay) override;

    void setDispData(long userMemoryPieceId);
    void setDispData(const TUserMemoryPiece& row);
    void setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row);
    void setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row, bool isMaxParamView);
    // The piece at its maximum level, limit breaks, parameters and skills.
    void setMaxParamDispData(long memoryPieceId);
    void setDetailButtonVisible(bool visible);
    // The back key acts as the close button.
    void keyBackClicked();
    // Takes the popup off its parent at once, alive to the end of the frame: owners call it
    // from the popup's own button or timeline callbacks.
    void removeFromScreen();

    Callback callbackOnDetail;
    Callback callbackOnSkillDetail;
    Callback callbackOnClosed; // "end" or "endMax" has completed

private:
    bool isMaxParamView = false;
};
