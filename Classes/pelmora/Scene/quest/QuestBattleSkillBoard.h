#pragma once
// Skills that change the board: a prince's or an enemy's board skill and its timing, the
// replace, status and erase operations with their timed steps, the streaks, lines,
// circles and areas that announce them, and the board effect types of a prince's skill.
// The battle derives from it; what it needs of the rest of the battle is the list at the end.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct QuestPanelEraseData;
struct SkillEffectData;
namespace testsupport {
struct TestAccess;
}

class QuestBattleSkillBoard : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleSkillBoard& skillBoard() override { return *this; }
    const QuestBattleSkillBoard& skillBoard() const override { return *this; }
    using Cells = std::vector<engine::Vec2>;
    using PartDone = std::function<void(PartsBase*)>;

    // --- board-changing skills ---
    void execChangePanelSkill(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                              Done onDone);
    void execChangePanelSkill(SkillSlotKind slot, QuestMonster* monster,
                              const ConfigMonster::SkillEffect& effect, Done onDone);
    void invokeChangePanelSkill(const QuestSkill::SkillCorrectInfo& info, Done onDone, bool byPlayer);
    void invokeChangePanelSkill_19(const QuestSkill::SkillCorrectInfo& info, Done onDone, bool byPlayer);
    void invokeChangePanelSkill_20_50(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeChangePanelSkill_21(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeChangePanelSkill_53(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeChangePanelSkill_92(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeChangePanelSkill_93(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeChangePanelSkill_96(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    using ReplaceEntries = std::vector<std::pair<int, engine::Vec2>>;
    using ReplaceChange = std::function<void(PeaceView*, int)>;
    void applySkillReplacePeace(float delay, const Cells& cells, ConfigPeaceLib* lib, bool enhanced,
                                int effectId, Done done);
    void applySkillReplacePeace(float delay, const ReplaceEntries& entries, int effectId, bool quake,
                                ReplaceChange perPiece, Done done);
    void applySkillReplaceMulticoloredPeace(float delay, const std::map<int, Cells>& cellsByColour,
                                            bool enhanced, int effectId, Done done);
    void applySkillStatusPeace(float delay, const Cells& cells, int effectId,
                               ConfigPeaceSkillStatus::SkillStatus status, Done done);
    void applySkillErasePeace(float delay, const Cells& cells, const char* sound, bool counted,
                              QuestPlayer* player, bool asChainLength, Done done);
    void applySkillEraseFastPeace(float delay, const Cells& cells, const char* sound, bool counted,
                                  QuestPlayer* player, Done done);
    void applySkillEraseBombPeace(float delay, const char* sound, bool counted, Done done);
    // What a counted skill erase books after its chain: the mission's erase record, and the
    // recovery its erased pieces bring.
    void addSkillEraseRecord(QuestPanelEraseData& record);
    void popSkillEraseRecoveryPoints();
    engine::Vec2 getPeaceListMidPoint(const Cells& cells) const;
    // Piece statuses of pieces no longer on the board are dropped.
    void removeUnusedSkillStatus();

    // --- streaks, lines, circles and areas over the board ---
    static engine::Color3B getSkillLineEffectColor(int colorType);
    void createSkillStreakVertical(int target, int count, const engine::Color3B& colour);
    void createSkillStreakHorizon(int target, int count, const engine::Color3B& colour);
    void createSkillLineVertical(int target, int count, int colorType, PartDone then);
    void createSkillLineHorizon(int target, int count, int colorType, PartDone then);
    PartsBase* createSkillCircleWithFile(const std::string& file, float scale, PartDone then);
    PartsBase* createSkillCircle(int id);
    PartsBase* createSkillDesignationArea(const std::string& file, float scale, PartDone then);

    // A prince's skill on the board: what the skill gave it.
    struct BoardSkillCall {
        SkillSlotKind slot;
        QuestPlayer* player;
        const SkillEffectData& data;
        const Done& onComplete;
    };
    using BoardSkillHandler = void (QuestBattleSkillBoard::*)(const BoardSkillCall&);
    // Runs the board effect of the skill's type; false when the type has none.
    bool runBoardSkill(const BoardSkillCall& call);

protected:
    virtual ~QuestBattleSkillBoard();

    // scale: the dim's scale as read when the board change was asked for.
    // A new mark layer under the dim holding the cells' masks (the masks join `layer` instead
    // when given); returns the layer, or null without the dim. Each closing step removes one.
    engine::Node* addSkillMarkLayerMasks(const Cells& cells, int masksPerCell, bool renderMask, float fadeIn,
                                         float waitOut, float scale, engine::Node* layer = nullptr);
    void removeSkillMarkLayer();
    void endSkillBoardChange(bool quake);
    void closeSkillMarksLater(Done done);
    void erasePieceForSkill(PeaceView* piece);

    // The board effect types, one member each (the battle's effect table names them).
    void boardSkillEraseLines(const BoardSkillCall& c);
    void boardSkillEraseCentre(const BoardSkillCall& c);
    void boardSkillEraseColour(const BoardSkillCall& c);
    void boardSkillEraseFast(const BoardSkillCall& c);
    void boardSkillEraseBombs(const BoardSkillCall& c);
    void boardSkillEraseArea(const BoardSkillCall& c);
    void boardSkillRecolourLine(const BoardSkillCall& c);
    void boardSkillRecolourArea(const BoardSkillCall& c);
    void boardSkillPanelRate(const BoardSkillCall& c);
    void boardSkillSlotRule(const BoardSkillCall& c);
    void boardSkillFlickLine(const BoardSkillCall& c);
    // A change guard of the category takes the effect instead: true when it did.
    bool boardSkillGuarded(int category, const Done& onComplete);
    PartsBase* boardSkillCircle(int effectId, std::function<void(PartsBase*)> then);
    void boardSkillHintsOff();

    // --- what the skill board asks of the battle ---
    // The board column of the battle's one effect table.
    virtual BoardSkillHandler boardSkillHandler(int type) const = 0;

private:
    friend struct testsupport::TestAccess;
    // The columns of a vertical streak, and the rows of a horizontal one.
    std::vector<int> getSkillVerticalColumns(int target, int count) const;
    std::vector<int> getSkillStreakHorizonRows(int target, int count) const;
    // The rows of a horizontal line and its offset in halves of a piece body.
    std::pair<std::vector<int>, float> getSkillLineHorizonRows(int target, int count) const;
};
