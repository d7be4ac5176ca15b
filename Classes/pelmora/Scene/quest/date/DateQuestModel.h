#pragma once
// The date puzzle's rules and state: the board of pieces, what a tap clears, the refill,
// the golden and rainbow pieces, the fever countdown and the prince's face by score. It
// draws nothing; it changes its fields (read by the view) or posts named custom events
// (handled by the controller).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

class ConfigPuzzle;
class ConfigPeaceBoard;
class ConfigPeaceLib;
namespace testsupport {
struct TestAccess;
}

class DateQuestModel : public engine::Node {
public:
    enum class DateQuestState : int { Idle = 0, Ready, Playing, TimeUp, ResultShown, EndingShown, Menu };
    enum class FeverPhase : int { Normal = 0, FeverReached, CutInShown, CutInTapped, Fever };

    struct PieceInfo {
        int pieceId = 0; // 0: the empty piece
        PieceKind kind = PIECE_KIND_DATE_NORMAL;
        int column = 0;
        int row = 0;
    };

    struct QuestSetting {
        std::string backgroundImage;
        std::int64_t cardId = 0;
        std::string bgm;
        std::string normalPieceDisappearSeId = "13033";
        std::string goldenPieceAppearSeId = "13015";
        std::string goldenPieceDisappearSeId = "12020";
        std::string rainbowPieceAppearSeId = "12045";
        std::string rainbowPieceDisappearSeId = "12046";
        float limitTime = 15.0f;
        int goldAppearSeconds = 0;
        int rainbowNeedGoldPiece = 0;
        int feverNeedPiece = 0;
        std::vector<int> faceThresholds; // descending
        std::map<int, int> faceIdByThreshold;
        int endingFaceId = 0;
        std::string dateQuestEndVoice;
    };

    static constexpr const char* kEventSwitchToGoldenPiece = "DateQuestModelSwitchToGoldenPiece";
    static constexpr const char* kEventSwitchToRainbowPiece = "DateQuestModelSwitchToRainbowPiece";
    static constexpr const char* kEventUpdateRemainTime = "DateQuestModelUpdateRemainTime";
    static constexpr const char* kEventTimeUp = "DateQuestModelTimeUp";
    static constexpr const char* kEventTutorialCleared = "DateQuestModelTutorialCleared";
    static constexpr const char* kEventTutorialNotFinished = "DateQuestModelTutorialNotFinished";
    static constexpr int kDateTutorialId = 158;

    static std::shared_ptr<DateQuestModel> create();
    ~DateQuestModel() override;

    bool init() override;
    void setupQuestSetting();
    void setupPuzzleLib();
    void setupPieceInfoList();
    int generatePieceID() { return nextPieceId++; }
    PieceInfo generatePieceInfo(int row, int column);
    // The first library entry of the kind; none when the library has no entry of it.
    ConfigPeaceLib* getPeaceLibWithKind(int kind) const;

    void doLogicForReadyForPlay();
    void doLogicAfterTurnStarted();
    void timer(float delta);
    double getRemainTurnTime() const;
    void doLogicAfterPieceTapped(int pieceId);
    void setupErasablePieceIds(int pieceId);
    void doLogicForErasePieceInfos();
    void doLogicForfillTheGapPieceInfo();
    std::vector<PieceInfo> generatePieceInfoByGap(const std::map<int, int>& gaps);
    void doLogicAfterGapFilled();
    std::vector<int> doLogicForChangeFromNormalPiece(int kind, int count);
    void doLogicForFeverNeededPieceCleared();
    void doLogicForPrinceCutInFinished() { feverPhase = FeverPhase::CutInShown; }
    void doLogicForScreenTappedAfterPrinceCutIn() { feverPhase = FeverPhase::CutInTapped; }
    void doLogicForPrinceFadedOut();
    void doLogicForTimeUp() { state = DateQuestState::TimeUp; }
    void doLogicForEndOfShowingResult() { state = DateQuestState::ResultShown; }
    void doLogicForScreenTappedAfterPrinceEndingCutIn() { state = DateQuestState::EndingShown; }
    void doLogicForMenuClicked();
    void doLogicForMenuClosed();
    void doLogicForTutorialCheck();
    int getTutorialIdAtFirstTransition() const;

    PieceInfo getPieceInfoByPieceId(int pieceId) const;
    PieceInfo getPieceInfoByMatrix(const engine::Vec2& cell) const;

    static std::string getBackgroundImage(std::int64_t dateSpotId, int timeType);
    static std::string getBgm(std::int64_t dateSpotId, int timeType);
    static std::string getDateEndVoice(const std::string& characterId);
    void setupdateFaceDetail(const std::string& characterId);
    int getFaceIdByDatePoint() const;
    std::string getPieceAppearSeId(int kind) const;
    std::string getPieceDisappearSeId(int kind) const;
    engine::Vec2 generateHeartEffectAppearPosition(const engine::Size& size) const;

    std::vector<PieceInfo> pieceInfoList;
    QuestSetting setting;
    engine::RefPtr<ConfigPuzzle> puzzle;
    ConfigPeaceBoard* peaceBoard = nullptr; // owned by puzzle
    int nextPieceId = kFirstPieceId;
    int datePoint = 0;
    int lastErasedCount = 0;
    int fullPieceCount = 0;
    DateQuestState state = DateQuestState::Idle;
    DateQuestState savedState = DateQuestState::Idle;
    int fallCount = 0;
    int rainbowGrantedCount = 0;
    int goldenErasedCount = 0;
    double turnStartTime = 0;
    double elapsedTime = 0;
    double lastGoldenTime = 0;
    std::vector<int> erasablePieceIds;
    bool touchEnabled = false;
    int tutorialId = 0;
    bool menuOpen = false;
    FeverPhase feverPhase = FeverPhase::Normal;

private:
    friend struct testsupport::TestAccess;

    static constexpr int kFirstPieceId = 100;
    // Takes the puzzle from a settings map (the puzzle file's load).
    void setupPuzzleFromMap(const engine::ValueMap& map);
    // Whether (column, row) is a cell of the board (by the parity rule of the geometry).
    bool cellExists(int column, int row) const;
    // Reads "threshold:face,..." into the face table.
    void setupFaceDetailText(const std::string& text);

    DateQuestModel() = default;
    // The board's steps; a step of 0 or less would never end the walk, so the doubled
    // hexagonal board's 1 (rows) and 2 (columns) stand in for it.
    int rowStep() const;
    int columnStep(int row) const;
    bool isErasable(int pieceId) const;
};
