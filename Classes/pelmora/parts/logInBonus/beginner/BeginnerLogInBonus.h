/*
 * Splits the page into a parent and two scenes built on one base. The base does the binding,
 * playback, icon and day number once and leaves the differences to virtual hooks: bindOwn for a
 * scene's extra sprites, setOwnItemGraph for further places of the icon, setPrince for the
 * figures. The parent holds a pointer to each scene and drives both through the same calls. Node
 * pointers start as null and are filled by name from the layout, so code using them must allow for
 * null.
 */
#pragma once
// The beginner login bonus of the first ten login days: an in scene, then an out scene,
// each with the prince, the reward and the day number; finished when the out scene ends.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusViewNode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BeginnerLogInBonusWait : public LogInBonusWaitNode {
public:
    const char* getTypeName() const override { return "BeginnerLogInBonusWait"; }
    // Fixes the base's second argument to false; sharing the name, it also hides the two-argument
    // form from calls made through this type.
    void setItemGraph(const std::string& path) { LogInBonusWaitNode::setItemGraph(path, false); }
};

// What the in and out scenes share; they differ in their timeline and prince sprites.
class BeginnerLogInBonusScene : public LogInBonusViewNode {
public:
    using LogInBonusViewNode::LogInBonusViewNode;
    ~BeginnerLogInBonusScene() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void playAnimation() override;
    void setItemGraph(const std::string& path);
    // Takes a day counted from zero; the label shows one more.
    void setDate(int day);
    virtual void setPrince(std::int64_t cardId) = 0;

    BeginnerLogInBonusWait* getWait() const { return _wait; }
    engine::Label* getDayLabel() const { return _dayLabel; }

protected:
    // Called for names the shared binding does not know; gives false when the scene does not know
    // them either.
    virtual bool bindOwn(const char* name, engine::Node* node) = 0;
    // Does nothing unless overridden: the in scene uses it for its effect sprite, the out scene
    // has no further sprite for the icon.
    virtual void setOwnItemGraph(engine::Texture2D*) {}

    // The destructor releases the bound nodes, so a newly bound member needs its release there
    // too.
    BeginnerLogInBonusWait* _wait = nullptr;
    engine::Sprite* _itemSprite = nullptr;
    engine::Label* _dayLabel = nullptr; // "txt_num_daycount"
};

class BeginnerLogInBonusIn : public BeginnerLogInBonusScene {
public:
    BeginnerLogInBonusIn() : BeginnerLogInBonusScene("in_timeline") {}
    ~BeginnerLogInBonusIn() override;
    const char* getTypeName() const override { return "BeginnerLogInBonusIn"; }
    void setPrince(std::int64_t cardId) override;

private:
    bool bindOwn(const char* name, engine::Node* node) override;
    void setOwnItemGraph(engine::Texture2D* texture) override;
    engine::Sprite* _itemEffectSprite = nullptr;
    engine::Sprite* _princeSprite = nullptr;
};

class BeginnerLogInBonusOut : public BeginnerLogInBonusScene {
public:
    BeginnerLogInBonusOut() : BeginnerLogInBonusScene("out_timeline") {}
    ~BeginnerLogInBonusOut() override;
    const char* getTypeName() const override { return "BeginnerLogInBonusOut"; }
    void setPrince(std::int64_t cardId) override;

private:
    bool bindOwn(const char* name, engine::Node* node) override;
    engine::Sprite* _princeSprite1 = nullptr;
    engine::Sprite* _princeSprite2 = nullptr;
};

class BeginnerLogInBonus : public LogInBonusBaseNode {
public:
    static constexpr int kSituation = 1802;
    // The same number as kSituation in the enum type that the background flag lookup takes;
    // addPrince is given the plain int.
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
    ~BeginnerLogInBonus() override;
    const char* getTypeName() const override { return "BeginnerLogInBonus"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Takes the login count, which starts at one, and turns it into the zero-based day of the
    // scenes.
    void setDate(int count) override;

private:
    void setPrince();
    void setItemGraph();
    void setFinishCallbackOfChildren();

    BeginnerLogInBonusIn* _in = nullptr;
    BeginnerLogInBonusOut* _out = nullptr;
};
