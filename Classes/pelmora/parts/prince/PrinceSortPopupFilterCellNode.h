/*
 * Keeps what the player has picked on the filter tab and hands it out through getters. A toggle
 * button reaches a handler, directly or through a small on... wrapper that fixes its value, and
 * the handler belongs to one group. The six toggle groups have the same set of parts: a map from
 * value to button name, a list of picked values, a getter, a reset and a pressed method, so a new
 * group needs all of them. The prince, the country and the two texts are single values beside the
 * lists. The sort state is borrowed through a raw pointer.
 */
#pragma once
// The filter tab of the prince sort popup: toggles of six groups, the prince, event and
// country choices and two free skill texts. It records and shows choices; the sort state
// decides what they do to a list.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/SortFilterCellNode.h"

// The forward declaration is enough here because the type appears only in the return type of
// cardsInScope. Code that defines or calls that method needs the full type.
class TUserCard;

class PrinceSortPopupFilterCellNode : public SortFilterCellNode {
public:
    // These maps run from value to button name, so finding the value for a pressed name means
    // walking the map. They are const and shared by all nodes: read them with find or at, since
    // operator[] does not compile on a const map.
    static const std::map<CardRarity, std::string> s_rarityButtonNameMap;
    static const std::map<CardAttr, std::string> s_attrButtonNameMap;
    static const std::map<ConfigSortPrince::CardTypeN, std::string> s_cardTypeNButtonNameMap;
    static const std::map<CardEnhanceClassificationType, std::string> s_battleSkillButtonNameMap;
    static const std::map<CharacterType, std::string> s_evolutionButtonNameMap;
    static const std::map<ConfigSortPrince::LeaderSkillFilterType, std::string> s_leaderSkillButtonNameMap;

    static PrinceSortPopupFilterCellNode* create();
    PrinceSortPopupFilterCellNode();
    const char* getTypeName() const override { return "PrinceSortPopupFilterCellNode"; }

    // A handler found here is called with the sender and an event number and nothing else. That
    // fixed shape is why the wrappers below take two parameters they leave unnamed.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;

    void initCellNodeData(ConfigSortPrince* state, engine::ScrollView* scrollView, long warehouseId);

    // The list getters return references into the node. The contents change with later presses and
    // the reference dies with the node, so copy the list if it must outlast either.
    const std::vector<CardRarity>& getSelectCardRarityList() const { return selectCardRarityList; }
    const std::vector<CardAttr>& getSelectCardAttrList() const { return selectCardAttrList; }
    const std::vector<ConfigSortPrince::CardTypeN>& getSelectCardTypeNList() const {
        return selectCardTypeNList;
    }
    const std::vector<CardEnhanceClassificationType>& getSelectBattleSkillList() const {
        return selectBattleSkillList;
    }
    const std::vector<CharacterType>& getSelectPrinceEvolutionTypeList() const {
        return selectPrinceEvolutionTypeList;
    }
    const std::vector<ConfigSortPrince::LeaderSkillFilterType>& getSelectLeaderSkillFilterTypeList() const {
        return selectLeaderSkillFilterTypeList;
    }
    long getPrinceNameMainCardId() const { return static_cast<long>(princeNameMainCardId); }
    const std::string& getSelectCountryName() const { return selectCountryName; }
    // Unlike the getters above, these two are not const, so they cannot be called through a const
    // node.
    const std::string& getInputBattleSkillText();
    const std::string& getInputLeaderSkillText();
    void setInputBattleSkillText(const std::string& text);
    void setInputLeaderSkillText(const std::string& text);

    void allReset();
    void resetRarity();
    void resetAttr();
    void resetCardTypeN();
    void resetSkill();
    void resetEvo();
    void resetLeaderSkill();
    void resetPrinceName();
    void resetCountryName();
    void resetInputSkillText();

    void setupButtonTouch();
    void selectButton(const std::string& name);
    static const char* getTargetTextureName(engine::ControlButton* button);
    static bool isAttrButton(const std::string& name);
    static bool isRartityButton(const std::string& name);
    static bool isBigButton(const std::string& name);
    static ConfigSortPrince::LeaderSkillFilterType
    getLeaderSkillFilterTypeByButtonName(const std::string& name);
    // E is deduced from both the list and the value, so the two must agree: a vector of CardRarity
    // with a plain int does not compile. Only the declaration stands here, so the call has to be
    // compiled where the body is visible.
    template <class E> void pressedToggleButton(std::vector<E>& list, E value, const std::string& name);
    bool checkBaseCardIdAvailability(std::int64_t baseCardId) const;
    std::vector<CardSelectCondtion> getUniquePrinceCondList() const;

    // Handlers of the toggle and search buttons.
    void pressedSkill(CardEnhanceClassificationType type);
    void pressedEventSkill(engine::Ref* sender, unsigned int event);
    void pressedPrinceName(engine::Ref* sender, unsigned int event);

private:
    void pressedRare(int rarity);
    void pressedAttr(CardAttr attr);
    void pressedCardTypes(std::initializer_list<int> types);
    void pressedEvo(CharacterType type);
    void pressedLeaderSkill(engine::Ref* sender, unsigned int event);
    void pressedCountryName(engine::Ref* sender, unsigned int event);
    // The rarity travels as a plain number from 1 to 7 while the picked list holds CardRarity, so
    // the conversion belongs to pressedRare and not to these wrappers.
    void onRare1(engine::Ref*, unsigned int) { pressedRare(1); }
    void onRare2(engine::Ref*, unsigned int) { pressedRare(2); }
    void onRare3(engine::Ref*, unsigned int) { pressedRare(3); }
    void onRare4(engine::Ref*, unsigned int) { pressedRare(4); }
    void onRare5(engine::Ref*, unsigned int) { pressedRare(5); }
    void onRare6(engine::Ref*, unsigned int) { pressedRare(6); }
    void onRare7(engine::Ref*, unsigned int) { pressedRare(7); }
    void onPassion(engine::Ref*, unsigned int) { pressedAttr(CardAttr::Passion); }
    void onCool(engine::Ref*, unsigned int) { pressedAttr(CardAttr::Cool); }
    void onGentle(engine::Ref*, unsigned int) { pressedAttr(CardAttr::Gentle); }
    void onCute(engine::Ref*, unsigned int) { pressedAttr(CardAttr::Cute); }
    void onSexy(engine::Ref*, unsigned int) { pressedAttr(CardAttr::Sexy); }
    // One button can stand for several card types: this one passes four values in a single call,
    // the trainer button two and the fairy button one. The braced list lives only until the call
    // returns, so pressedCardTypes must copy the values it wants to keep.
    void onPrince(engine::Ref*, unsigned int) { pressedCardTypes({0, 2, 1, 5}); }
    void onTrainer(engine::Ref*, unsigned int) { pressedCardTypes({7, 9}); }
    void onFairy(engine::Ref*, unsigned int) { pressedCardTypes({8}); }
    void onSkillRecover(engine::Ref*, unsigned int) { pressedSkill(CardEnhanceClassificationType::Recover); }
    void onSkillErase(engine::Ref*, unsigned int) { pressedSkill(CardEnhanceClassificationType::Erase); }
    void onSkillChange(engine::Ref*, unsigned int) { pressedSkill(CardEnhanceClassificationType::Change); }
    void onSkillAid(engine::Ref*, unsigned int) { pressedSkill(CardEnhanceClassificationType::Aid); }
    void onEvoNone(engine::Ref*, unsigned int) { pressedEvo(CharacterType::None); }
    void onEvoSun(engine::Ref*, unsigned int) { pressedEvo(CharacterType::Sun); }
    void onEvoMoon(engine::Ref*, unsigned int) { pressedEvo(CharacterType::Moon); }
    void onEvoStar(engine::Ref*, unsigned int) { pressedEvo(CharacterType::Star); }
    void onEvoTwinkle(engine::Ref*, unsigned int) { pressedEvo(CharacterType::Twinkle); }
    std::vector<TUserCard> cardsInScope() const;

    // Vectors keep the order of picking and do not refuse duplicates, so a value stays unique only
    // if the code that adds it checks first.
    std::vector<CardRarity> selectCardRarityList;
    std::vector<CardAttr> selectCardAttrList;
    std::vector<ConfigSortPrince::CardTypeN> selectCardTypeNList;
    std::vector<CardEnhanceClassificationType> selectBattleSkillList;
    std::vector<CharacterType> selectPrinceEvolutionTypeList;
    std::vector<ConfigSortPrince::LeaderSkillFilterType> selectLeaderSkillFilterTypeList;
    std::int64_t princeNameMainCardId = 0;
    std::string selectCountryName;
    std::string inputBattleSkillText;
    std::string inputLeaderSkillText;
    // Null in a new node. The pointer does not keep the state alive, so its owner must keep it for
    // as long as this node uses it.
    ConfigSortPrince* sortState = nullptr; // not owned
    std::int64_t warehouseId = 0;
};
