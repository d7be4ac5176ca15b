#pragma once
// Parts read from layout files keep their named members here and change them by name.
// Every non-empty name offered here is recorded with its node. A class with a member table
// (registerMemberContract) checks each listed member for its kind as its binding takes it and
// for its presence once the layout is read; a bad one is reported and stays null. An operation
// on a member that is null or of another kind than it needs is skipped and the getters
// return their default.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

namespace engine {
class Action;
class Label;
class LayoutAnimationManager;
class Sprite;
class Texture2D;
} // namespace engine

class PartsBaseObj;

// A member table's binding: a listed member given as none or as a node of another kind writes
// the table's assertion line and stays empty; a name the table does not list is refused when
// the table says so; anything else goes to the map, where the first node of a name stays.
// No table: any name, any node.
bool assignListedMember(PartsBaseObj& members, const layoutmembers::Contract* contract, const char* name,
                        engine::Node* node);
// The map's recording without the check, for a binder that reports a missing node itself.
bool assignUncheckedMember(PartsBaseObj& members, const char* name, engine::Node* node);

namespace testsupport {
struct TestAccess;
}

// A bitmap-font label takes the colour as its node's, a text label as its text's (alpha 255);
// nothing for null. For labels a class holds outside its member map.
void setLabelTextColor(engine::Label* label, const engine::Color3B& colour);

template <class T> bool registerMemberContract(layoutmembers::ContractSource contract);

class PartsBaseObj {
public:
    PartsBaseObj() = default;
    PartsBaseObj(const PartsBaseObj&) = delete;
    PartsBaseObj& operator=(const PartsBaseObj&) = delete;
    virtual ~PartsBaseObj();
    virtual bool getIsMovePage() const { return m_isMovePage; }
    virtual void setIsMovePage(bool move) { m_isMovePage = move; }

    // The first node reported under a name stays; later reports return false.
    bool onAssignCCBMemberVariable(const char* name, engine::Node* node);
    engine::Node* getObject(const char* name) const;

    // Children of members.
    engine::Node* getChildObjectByName(const std::string& member, const std::string& child);
    void addChildObject(const std::string& member, engine::Node* node);
    void removeChildObject(const std::string& member, engine::Node* node);
    void removeAllChildrenObject(const std::string& member);
    void removeAllChildrenObject(engine::Node* node);
    void setNodeStopAllActions(const std::string& member);
    void setNodeAction(const std::string& member, engine::Action* action);
    engine::Vec2 getConvertedPositionByName(const std::string& member, const engine::Vec2& point);

    // Text.
    const std::string& getText(const std::string& member);
    void setText(const std::string& member, const std::string& text);
    void setTextFontSize(const std::string& member, float size);
    void setTextDimensions(const std::string& member, float width, float height);
    void setTextColor(const std::string& member, const engine::Color3B& colour);
    void setTextColor(const std::string& member, const char* part, const engine::Color3B& colour);
    void setShortenText(engine::Label* label, const std::string& text, int lines);
    void setShortenText(const std::string& member, const std::string& text, int lines);
    void setEllipsisText(engine::Label* label, const std::string& text, int lines);
    void setEllipsisText(const std::string& member, const std::string& text, int lines);
    bool setEllipsisTextWithIsTextOverBoxWidth(const std::string& member, const std::string& text, int lines);

    // Images. The two that take the sprite read no member: rows and popups that hold a sprite
    // outside the member map use them too.
    static void setImg(engine::Sprite* sprite, engine::Texture2D* texture);
    static void setImg(engine::Sprite* sprite, const char* path);
    void setImg(const char* member, const char* path);
    void setImg(const std::string& member, const std::string& path);
    void setImg(const char* member, engine::Texture2D* texture);
    void setImgKeepBlendFunc(engine::Sprite* sprite, engine::Texture2D* texture);
    void setImgKeepBlendFunc(engine::Sprite* sprite, const char* path);
    void setImgKeepBlendFunc(const char* member, const char* path);
    void setImgKeepBlendFunc(const std::string& member, const std::string& path);
    void setImgKeepBlendFunc(const char* member, engine::Texture2D* texture);
    void setImgFullScreen(const char* member, const char* path, float scale);

    // Buttons.
    void setBtnText(const std::string& member, const char* title);
    void setBtnimg(const std::string& member, const char* path);
    void setBtnZoomOnTouchDown(const std::string& member, bool zoom);
    void setBtnEnable(const std::string& member, bool enable);
    bool getBtnEnable(const std::string& member);
    void setBtnEnableWithColor(const std::string& member, bool enable, const engine::Color3B& colour);

    // Node properties.
    void setNodeVisible(const std::string& member, bool visible);
    bool getNodeVisible(const std::string& member);
    void setNodeColor(const std::string& member, const engine::Color3B& colour);
    void setNodeOpacity(const std::string& member, int opacity);
    void setNodeScale(const std::string& member, float scaleX, float scaleY);
    float getNodeScale(const char* member);
    float getNodeScale(const std::string& member) { return getNodeScale(member.c_str()); }
    void setNodeScaleX(const std::string& member, float scale);
    void setNodeScaleY(const std::string& member, float scale);
    float getNodeScaleX(const std::string& member);
    float getNodeScaleY(const std::string& member);
    void setNodeRotation(const std::string& member, float degrees);
    float getNodeRotation(const std::string& member);
    void setNodePosition(const std::string& member, float x, float y);
    engine::Vec2 getNodePosition(const std::string& member);
    void setNodePositionX(const std::string& member, float x);
    void setNodePositionY(const std::string& member, float y);
    float getNodePositionX(const std::string& member);
    float getNodePositionY(const std::string& member);
    void setNodeContentSize(const std::string& member, const engine::Size& size);
    engine::Size getNodeContentSize(const std::string& member);
    void setNodeContentWidth(const std::string& member, float width);
    void setNodeContentHeight(const std::string& member, float height);
    float getNodeContentSizeWidth(const std::string& member);
    float getNodeContentSizeHeight(const std::string& member);
    void setNodeAnchorPoint(const std::string& member, float x, float y);
    void setScale9SpriteContentSize(const std::string& member, const engine::Size& size);
    void setScale9SpriteContentWidth(const std::string& member, float width);
    void setScale9SpriteContentHeight(const std::string& member, float height);

    // Shows "img_rare1".."img_rare7" up to the rarity; returns the stars shown.
    int setRarity(int rarity);

    // The shared statics. The empty answers and the palette name the constants' one copy; the
    // reads and text helpers are PartsBaseReader's, on the tables' floor, so that requests,
    // rules and tables use the same code without reaching up to the views.
    static const engine::ValueVector& _retVec;
    static const engine::ValueMap& _retMap;
    static const engine::Color3B &_color3BSun, &_color3BMoon, &_color3BMain, &_color3BSub, &_color3BSubBeige,
        &_color3BGreen, &_color3BCool, &_color3BPassion, &_color3BGentle, &_color3BCute, &_color3BSexy,
        &_color3BGray, &_color3BYellow, &_color3BWhite, &_color3BAttention, &_color3BBtnEnable,
        &_color3BBtnDisable, &_color3BPopupBeige, &_color3BPopupBrown, &_color3BPopupGreen;

    // Composition: clip by a mask, tile a sprite over an area, centre a row.
    static void createClipNode(engine::Node* stencil, engine::Node* content, float alphaThreshold);
    void convertMaskNode(const char* maskMember, const char* contentMember, float alphaThreshold);
    static void convertTileNode(engine::Sprite* sprite, engine::Node* area);
    void convertTileNode(const char* spriteMember, const char* areaMember);
    static void nodeCentering(const std::vector<engine::Node*>& nodes, float spacing);
    void nodeCentering(const std::vector<std::string>& members, float spacing);

    // Text helpers. long long, not long: see PartsBaseReader.
    static std::string longToStringWithComma(long long value, bool withSign) {
        return PartsBaseReader::longToStringWithComma(value, withSign);
    }
    static std::string trim(const std::string& text) { return PartsBaseReader::trim(text); }
    static std::string Dastrel_TrimSpaceString(const std::string& text) {
        return PartsBaseReader::Dastrel_TrimSpaceString(text);
    }
    static int Dastrel_CheckInputString(const char* text, int maxLength) {
        return PartsBaseReader::Dastrel_CheckInputString(text, maxLength);
    }
    static std::string insertNewLine(const char* text, int count) {
        return PartsBaseReader::insertNewLine(text, count);
    }
    static int wlen(const char* text) { return PartsBaseReader::wlen(text); }
    static int wlentobyte(const char* text, unsigned count) {
        return PartsBaseReader::wlentobyte(text, count);
    }

    // Typed reads with defaults.
    static int getDataInt(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataInt(map, key);
    }
    static long long getDataLL(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataLL(map, key);
    }
    static float getDataFloat(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataFloat(map, key);
    }
    static bool getDataBool(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataBool(map, key);
    }
    static std::string getDataStr(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataStr(map, key);
    }
    static const engine::ValueVector& getDataVec(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataVec(map, key);
    }
    static const engine::ValueMap& getDataMap(const engine::ValueMap& map, const std::string& key) {
        return PartsBaseReader::getDataMap(map, key);
    }
    static void dispValueMap(const engine::ValueMap& map) { PartsBaseReader::dispValueMap(map); }

protected:
    template <class T> T* getObjectAs(const std::string& name) const {
        return dynamic_cast<T*>(getObject(name.c_str()));
    }

private:
    // A member table's check may leave an entry without a node.
    friend bool assignUncheckedMember(PartsBaseObj&, const char*, engine::Node*);
    template <class T> friend bool registerMemberContract(layoutmembers::ContractSource contract);
    friend struct testsupport::TestAccess;
    const std::map<std::string, engine::RefPtr<engine::Node>>& getMemberMap() const { return m_members; }

    bool m_isMovePage = false;
    std::map<std::string, engine::RefPtr<engine::Node>> m_members; // each node retained
};

// Registers T's member table (its members sit in its PartsBaseObj); run at static
// initialisation in T's own file. Once T's layout is read, each listed member it left out is
// reported.
template <class T> bool registerMemberContract(layoutmembers::ContractSource contract) {
    static_assert(std::is_base_of_v<PartsBaseObj, T>);
    return layoutmembers::registerContract<T>(contract, [](const engine::Ref* target, const char* name) {
        const T* owner = dynamic_cast<const T*>(target);
        // A class may keep its PartsBaseObj as a base that is not public: the old-style cast
        // reaches an unambiguous base whatever its access.
        const auto* members = owner ? (const PartsBaseObj*)owner : nullptr;
        return members && members->getMemberMap().count(name) != 0;
    });
}

// A reusable piece of a screen read from a layout file. Buttons call "btnEvent:",
// timeline keyframes "callFunc" to "callFunc5"; owners set the callbacks they need.
class PartsBase : public CoreCCBNode, public PartsBaseObj {
public:
    using AnimCallback = std::function<void(const char*)>;
    using CallFuncCallback = std::function<void(engine::Node*, PartsBase*)>;
    using ClickCallback = std::function<void(PartsBase*, engine::Ref*, unsigned int)>;
    static constexpr unsigned int kTouchUpInside = 32;
    static constexpr unsigned int kTouchUpOutside = 64;

    static PartsBase* create();
    PartsBase() = default;
    ~PartsBase() override;
    const char* getTypeName() const override { return "PartsBase"; }
    bool isPartsBase() const override { return true; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    virtual void show(float delay);
    virtual void hide(float delay);
    virtual void runAnimationsForSequenceNamed(const char* sequence, float delay);
    virtual void runAnimationsForSequenceNamedTweenDuration(const char* sequence, float tween);
    virtual void setAnimCallback(AnimCallback callback) {
        _animCallback = std::move(callback);
        ++_animCallbackSets;
    }
    virtual engine::LayoutAnimationManager* getAnimationManager();
    virtual CallFuncCallback getCallFuncCcb() const { return _callFunc[0]; }
    virtual void setCallFuncCcb(CallFuncCallback f) { _callFunc[0] = std::move(f); }
    virtual CallFuncCallback getCallFuncCcb2() const { return _callFunc[1]; }
    virtual void setCallFuncCcb2(CallFuncCallback f) { _callFunc[1] = std::move(f); }
    virtual CallFuncCallback getCallFuncCcb3() const { return _callFunc[2]; }
    virtual void setCallFuncCcb3(CallFuncCallback f) { _callFunc[2] = std::move(f); }
    virtual CallFuncCallback getCallFuncCcb4() const { return _callFunc[3]; }
    virtual void setCallFuncCcb4(CallFuncCallback f) { _callFunc[3] = std::move(f); }
    virtual CallFuncCallback getCallFuncCcb5() const { return _callFunc[4]; }
    virtual void setCallFuncCcb5(CallFuncCallback f) { _callFunc[4] = std::move(f); }
    virtual ClickCallback getCallbackOnClickBtn() const { return _onClick; }
    virtual void setCallbackOnClickBtn(ClickCallback f) {
        _onClick = std::move(f);
        ++_onClickSets;
    }
    virtual ClickCallback getCallbackOnClickBtnRelease() const { return _onRelease; }
    virtual void setCallbackOnClickBtnRelease(ClickCallback f) { _onRelease = std::move(f); }
    // The button lock: a part's button handler sets it on the first press and ignores later ones.
    bool getButtonLock() const { return _buttonLock; }
    void setButtonLock(bool locked) { _buttonLock = locked; }

    // Reads a layout under "ccbi/parts/" (".ccbi" optional); null when unreadable.
    static engine::Node* loadUI(const char* path);
    // A simulated touch-up-inside on the member.
    void invokeButtonEvent(const char* member);
    void callFunc(engine::Node* node) { runCallFunc(0, node); }
    void callFunc2(engine::Node* node) { runCallFunc(1, node); }
    void callFunc3(engine::Node* node) { runCallFunc(2, node); }
    void callFunc4(engine::Node* node) { runCallFunc(3, node); }
    void callFunc5(engine::Node* node) { runCallFunc(4, node); }
    void partsRunAnimationsForSequenceNamed(const std::string& member, const std::string& sequence,
                                            float delay);
    void clearAnimationManagerDelegate();

private:
    void runCallFunc(int index, engine::Node* node);
    void playSequence(const char* sequence);

    AnimCallback _animCallback;
    CallFuncCallback _callFunc[5];
    ClickCallback _onClick;
    ClickCallback _onRelease;
    // Counts the setters' calls: a handler that ran from a local copy is put back only when
    // it did not clear or replace itself meanwhile.
    unsigned _animCallbackSets = 0;
    unsigned _onClickSets = 0;
    bool _buttonLock = false;
};

class PartsBaseLoader : public engine::NodeLoader {
public:
    static PartsBaseLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
