#pragma once
// The small icon over a battle unit telling which skill effects are on it. A unit with
// several effects shows one at a time; every icon of the battle blinks with one shared
// node and moves on to its next icon at the start of each blink.
#include <map>
#include <memory>
#include <set>

#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/scene/Node.h"

class PartsBase;
class SkillEffectLogicManager;
namespace engine {
class EventListenerCustom;
class Sprite;
} // namespace engine

// 0-14 as below, 15 none; the numeric order is also the cycle order.
enum QuestSkillStatusIconType : int {
    kStatusIconAttackUp = 0,
    kStatusIconAttackDown = 1,
    kStatusIconRecoveryUp = 2,
    kStatusIconRecoveryDown = 3,
    kStatusIconHpUp = 4,
    kStatusIconHpDown = 5,
    kStatusIconDefenseUp = 6,
    kStatusIconDefenseDown = 7,
    kStatusIconDamageCutRed = 8,
    kStatusIconDamageCutBlue = 9,
    kStatusIconDamageCutGreen = 10,
    kStatusIconDamageCutYellow = 11,
    kStatusIconDamageCutPurple = 12,
    kStatusIconDamageCut = 13,
    kStatusIconDamageLimit = 14,
    kStatusIconNone = 15,
};

namespace testsupport {
struct TestAccess;
}

class QuestSkillStatusIcon : public engine::Node {
public:
    struct PartsInfo {
        QuestSkillStatusIconType type = kStatusIconNone;
        PartsBase* parts = nullptr; // not owned: a child of the icon node
    };
    enum AdjustType : int { kAdjustPlayer = 0, kAdjustBig = 1, kAdjustMiddle = 2, kAdjustSmall = 3 };

    static constexpr const char* kEventAnimChange = "IconAnimChange";

    static QuestSkillStatusIcon* create();
    ~QuestSkillStatusIcon() override;
    const char* getTypeName() const override { return "QuestSkillStatusIcon"; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    void dumpProperties(engine::DumpWriter& out) const override;

    static const char* layoutPath(QuestSkillStatusIconType type);

    void adjustIconPosition(AdjustType type, float scale);
    void updateStatus(const std::set<QuestSkillStatusIconType>& types);
    void updateStatusMonster(const SkillCorrectTable& table);
    void updateStatusPlayer(const SkillCorrectTable& table,
                            const std::unique_ptr<SkillEffectLogicManager>& partyEffects,
                            const std::unique_ptr<SkillEffectLogicManager>& ownEffects);
    static std::set<QuestSkillStatusIconType> createIconTypeSet(const SkillCorrectTable& table);

    void switchNextIcon();
    void startSwitchAt(QuestSkillStatusIconType type);
    QuestSkillStatusIconType getNextDispIconType() const;
    void hideAll();
    void reset();
    void applyIconAnim(PartsBase* parts);
    PartsBase* createPartsWithIconType(QuestSkillStatusIconType type);

    // The blink node shared by every icon of the battle.
    static void setupAnimNode();
    static void setupAnimNodeAction();
    static int getAnimNodeOpacity();

private:
    friend struct testsupport::TestAccess;
    static float adjustOffset(int adjustType);

    // Slot kinds copied without the skill types that never show an icon.
    static SkillCorrectTable filteredTable(const SkillCorrectTable& table, std::initializer_list<int> slots);
    // The shared blink node; none while no icon is in a scene.
    static engine::Sprite* getAnimNode();

    QuestSkillStatusIconType _dispType = kStatusIconNone;
    std::map<QuestSkillStatusIconType, PartsInfo> _icons;
    AdjustType _adjustType = kAdjustPlayer;
    float _adjustScale = 1.0f;
    engine::EventListenerCustom* _animChangeListener = nullptr; // owned by the dispatcher
    engine::EventListenerCustom* _switchListener = nullptr;     // owned by the dispatcher
    engine::EventListenerCustom* _fadeOutListener = nullptr;    // owned by the dispatcher
    bool _switching = false;
};
