#pragma once
// One piece on the puzzle board: its picture and looks (selection, hint, bomb, twinkle,
// rainbow, hideout, arrow, skill-status mark), its cell, colour and kind, its selection
// flags and its touch and erase animations. The board owner decides every rule.
#include <functional>
#include <string>

#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/SpritePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class ConfigPeaceLib;
class PartsBase;
namespace engine {
class Action;
class Sprite;
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

// Every automatic move reads the owner's fields (colour to erasing) of every piece, seldom
// in cache: a piece starting on a cache line keeps them on one line.
class alignas(64) PeaceView : public engine::Node {
public:
    using EraseDone = std::function<void(engine::Node*)>;

    // A piece without a picture; the board owner sets colour, kind, cell and id.
    static PeaceView* create();
    // The picture of the entry's pattern 0 (sprite frame first, else texture); none when
    // the entry is missing or has neither. Colour, kind, cell and id are the owner's to set.
    // A frame's picture is made from a sprite of imagePool when it has one of that texture.
    static PeaceView* createWithConfig(const ConfigPeaceLib* lib, SpritePool* imagePool = nullptr);
    // A pattern's picture: the sprite frame named by the file part of its path, else the
    // texture of the path; both null for an index outside the entry.
    static engine::SpriteFrame* queryImageBySpriteFrame(const ConfigPeaceLib* lib, int index);
    static engine::Texture2D* queryImage(const ConfigPeaceLib* lib, int index);
    static std::string queryImagePath(const ConfigPeaceLib* lib, int index);
    static PeaceView* createWithTexture(engine::Texture2D* texture);
    static PeaceView* createWithSpriteFrame(engine::SpriteFrame* frame, SpritePool* imagePool = nullptr);
    ~PeaceView() override;
    const char* getTypeName() const override { return "PeaceView"; }

    bool init() override;
    void onExit() override;
    // Cell, colour, kind, id and the selection and erase flags, for the scene dump.
    void dumpProperties(engine::DumpWriter& out) const override;
    virtual int getID() const { return id; }
    virtual void setID(int value) { id = value; }

    bool initWithPeaceTexture(engine::Texture2D* texture);
    bool initWithPeaceSpriteFrame(engine::SpriteFrame* frame, SpritePool* imagePool = nullptr);
    void setPeaceImage(engine::Texture2D* texture);
    void setPeaceImageSpriteFrame(engine::SpriteFrame* frame, SpritePool* imagePool = nullptr);
    // Takes the picture off a piece that has left the board into pool, for a later piece: every
    // refill makes as many pieces as the chain took away.
    void recycleImage(SpritePool& pool);
    void setSelHilightImage(engine::Sprite* sprite);
    void setSelHilightImagePath(const std::string& path) { selHilightImagePath = path; }
    void setupSelHilightImagePath(const ConfigPeaceLib* lib);
    // Takes the entry's colour, kind and picture of `index`; the same colour and kind change nothing.
    void changePeace(const ConfigPeaceLib* lib, int index, bool enhanced);
    void applyProperPeaceSize(const engine::Size& size, float scale);
    engine::Size getContentBodySize() const;
    engine::Rect getBoundingBodyBox() const;

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    void setSubSelected(bool on) { subSelected = on; }
    bool isSubSelected() const { return subSelected; }
    void setSwitchBombMode(bool on) { switchBombMode = on; }
    bool isSwitchBombMode() const { return switchBombMode; }
    void setSwitchRecoveryMode(bool on) { switchRecoveryMode = on; }
    bool isSwitchRecoveryMode() const { return switchRecoveryMode; }
    void setEnhancedBomb(bool on) { enhancedBomb = on; }
    bool isEnhancedBomb() const { return enhancedBomb; }
    void setHintMode(bool on);
    bool isHintMode() const { return hintMode; }
    bool isErasing() const { return erasing; }

    void stopAllActionPeaceImage();
    void runActionPeaceImage(engine::Action* action);
    void applyTouchAction();
    void clearTouchAction() { touchAction = nullptr; }
    // Sets erasing, waits, fades out, then calls done once; a second call does nothing.
    void applyEraseAction(float delay, float fadeDuration, const EraseDone& done);
    engine::Action* getBombFrameAction();
    // The bomb's wobble before it bursts: it swells, shakes, bursts and fades out, and stays
    // on the board transparent for its owner to remove.
    void applyBombInitiationAction();

    void applyBombEffect();
    void applyTwinkleEffect();
    void applyRainbowEffect(bool start);
    void applyHideoutPiece();
    void applyArrowEffect();
    void applySkillStatusEffect(int status);
    void removeEffect();
    void removeSkillStatusEffect();

    PartsBase* getRainbowEffect() const { return rainbowEffect; }
    PartsBase* getArrowEffect() const { return arrowEffect; }
    engine::Sprite* getSelHilightImage() const { return selHilightImage; }

    // --- date-puzzle looks (kinds 6 to 8; other kinds give empty paths) ---
    static std::string getDatePieceImagePath(PieceKind kind);
    static std::string getDatePieceEffectCcbPath(PieceKind kind);
    static std::string getDateHeartEffectImgePath(PieceKind kind);
    static std::string getDatePieceStarEffectImagePath(PieceKind kind);
    static std::string getDateRingEffectImgePath(PieceKind kind);
    void applyDatePiece(PieceKind kind);
    // Only a date rainbow piece gets the turning glow; it replaces any older one.
    void addUnderDatePieceEffect();
    void addEffectForChangingDatePiece();
    void applyDatePieceTwinkleEffect(PieceKind kind);
    void setDatePieceVisible(bool visible);
    // Throw-away nodes on parent at position; the piece itself is left as it is.
    void addDatePieceDisappearEffect(engine::Node* parent, const engine::Vec2& position);

    // Written by the board owner.
    int colorType = 0;
    int kind = 0;
    float baseScaleX = 1.f;
    float baseScaleY = 1.f;
    int column = 0;
    int row = 0;
    bool erasing = false;

private:
    friend struct testsupport::TestAccess;
    // Takes a new picture (frame first, else texture), colour and kind; the same colour and
    // kind change nothing. The highlight comes from highlightFrame / highlightTexture.
    void changePeaceImage(int newColorType, int newKind, engine::SpriteFrame* frame,
                          engine::Texture2D* texture, const std::string& highlightPath,
                          engine::SpriteFrame* highlightFrame, engine::Texture2D* highlightTexture,
                          bool enhanced);
    static std::string getDatePieceTwinkleCcbPath(PieceKind kind);

    PartsBase* loadLook(const char* path, int z, engine::Node* parent);
    void dropLook(PartsBase*& part);
    void restartLookTimeline(PartsBase* part, const char* timeline);

    bool selected = false;
    bool subSelected = false;
    bool hintMode = false;
    bool switchBombMode = false;
    bool switchRecoveryMode = false;
    bool enhancedBomb = false;
    std::string selHilightImagePath;
    // Children, kept alive by the scene graph (not owned).
    engine::Sprite* peaceImage = nullptr;
    engine::Sprite* selHilightImage = nullptr;
    engine::Sprite* hintBall = nullptr;
    engine::Sprite* underDateEffect = nullptr;
    PartsBase* twinkleEffect = nullptr;
    PartsBase* bombEffect = nullptr;
    PartsBase* arrowEffect = nullptr;
    PartsBase* skillStatusEffect = nullptr;
    PartsBase* rainbowEffect = nullptr;
    PartsBase* hideoutEffect = nullptr;
    engine::Action* touchAction = nullptr;          // not owned
    engine::RefPtr<engine::Action> bombFrameAction; // built once, kept
    int id = 0;
};
