/*
 * Declares the nodes that play the series login bonus, layered so that each level adds only what
 * its children share. NormalLogInBonusScene takes the layout's assignments and passes unknown
 * names to bindOwn, which each playing view implements. A view is first bound, then filled through
 * its setters, and then played on the timeline its constructor names. Member pointers start as
 * null and are released in the destructor of the class that declares them.
 */
#pragma once
// The four scenes of the series login bonus: In (today), Out (today to tomorrow),
// OutReturn (the end of a cycle into the next series) and the Wait loop.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusViewNode.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class LoginBonusItem;
class PartsBase;

using LoginBonusItemInfos = std::vector<LoginBonusItemList::ItemInfo>;

// What the three playing scenes share: the day label, the prince pictures and the binding
// of named and numbered members.
class NormalLogInBonusScene : public LogInBonusViewNode {
public:
    // The In and closing views pass this number to addPrince, and the controller uses the typed
    // form below to look up the black background flag, so both follow from one value.
    static constexpr int kSituation = 1801;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
    using LogInBonusViewNode::LogInBonusViewNode;
    ~NormalLogInBonusScene() override;
    // Handles the shared names itself; a playing view adds its names by overriding bindOwn, not
    // this method.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    virtual void setPrince(long cardId) = 0;
    // The day is zero-based, 0 to 9 within a cycle of ten. Call it after the view's item list has
    // been filled.
    virtual void setDate(int day) = 0;
    engine::Label* getDayLabel() const { return _dayLabel; }

protected:
    // Binds name into one of the view's named or numbered members; false when it is none.
    virtual bool bindOwn(const char* name, engine::Node* node) = 0;
    void setDayLabel(int day);
    // The numbered member prefix + n (1-based) into slots[n - 1].
    template <class T, std::size_t N>
    static bool bindNumbered(const char* name, engine::Node* node, const char* prefix,
                             std::array<T*, N>& slots);
    template <class T, std::size_t N> static void releaseAll(std::array<T*, N>& slots);

    engine::Label* _dayLabel = nullptr; // "txt_num_daycount"
    engine::Sprite* _getImageSprite = nullptr;
};

// Shows today's reward against the whole cycle. A single cursor sprite is moved to the day's cell,
// unlike Out, which switches between fixed cursors.
class NormalLogInBonusIn : public NormalLogInBonusScene {
public:
    // Sizes the numbered arrays and also bounds the day for which setDate moves the cursor, so it
    // has to agree with the controller's cycle length.
    static constexpr std::uint32_t _dayCount = 10;
    NormalLogInBonusIn() : NormalLogInBonusScene("in_timeline") {}
    ~NormalLogInBonusIn() override;
    const char* getTypeName() const override { return "NormalLogInBonusIn"; }

    void playAnimation() override;
    void setPrince(long cardId) override;
    void setDate(int day) override;
    void setItemList(const LoginBonusItemInfos& entries);
    // Fills the single reward box with today's icon and count, apart from the list that
    // setItemList fills.
    void setItem(const std::string& path, int count);

    engine::Sprite* getCursor() const { return _cursor; }
    LoginBonusItemList* getItemList() const { return _itemList; }

private:
    friend struct testsupport::TestAccess;
    void hideOnEnter() override;
    bool bindOwn(const char* name, engine::Node* node) override;

    engine::Sprite* _princeSprite = nullptr;
    engine::Sprite* _titleSprite = nullptr;
    engine::Sprite* _flear = nullptr;
    engine::Sprite* _cursor = nullptr;
    LoginBonusItemList* _itemList = nullptr;
    LoginBonusItem* _loginBonusItem = nullptr;
    // The empty braces set every slot to null, so a number the layout leaves out can be told by a
    // null check. Slot 0 belongs to the name ending in 1.
    std::array<PartsBase*, _dayCount> _iconItems{};
    std::array<engine::Sprite*, _dayCount> _icons{};
    std::array<engine::Sprite*, _dayCount> _iconEffects{};
};

// Out and OutReturn show today's and the next reward and the next message.
class NormalLogInBonusOutScene : public NormalLogInBonusScene {
public:
    using NormalLogInBonusScene::NormalLogInBonusScene;
    ~NormalLogInBonusOutScene() override;
    void setPrince(long cardId) override;
    void setItem(const std::string& todayPath, int todayCount, const std::string& nextPath, int nextCount);
    void setNextMessage(const std::string& text);

protected:
    friend struct testsupport::TestAccess;
    // Called first by each closing view's bindOwn; true means the name was taken and the search is
    // over.
    bool bindShared(const char* name, engine::Node* node);

    engine::Sprite* _princeSprite1 = nullptr;
    engine::Sprite* _princeSprite2 = nullptr;
    engine::Label* _nextMessage = nullptr;
    // The first box holds today's reward, the second the next one.
    LoginBonusItem* _loginBonusItem1 = nullptr;
    LoginBonusItem* _loginBonusItem2 = nullptr;
    engine::Sprite* _nextIconSprite = nullptr;
};

// Closes days 1 to 9 of the cycle and moves on to the following day within the same list.
class NormalLogInBonusOut : public NormalLogInBonusOutScene {
public:
    // One fewer than the icons, because the tenth day is closed by OutReturn and needs no cursor
    // here.
    static constexpr std::uint32_t _cursorCount = 9;
    static constexpr std::uint32_t _iconCount = 10;
    NormalLogInBonusOut() : NormalLogInBonusOutScene("out_timeline") {}
    ~NormalLogInBonusOut() override;
    const char* getTypeName() const override { return "NormalLogInBonusOut"; }

    void setDate(int day) override;
    void setItemList(const LoginBonusItemInfos& entries);
    // The index is zero-based and has to lie between 0 and 8, as the array does not check it. The
    // result is null for a cursor the layout did not assign.
    engine::Sprite* getCursor(int index) const { return _cursors[index]; }
    LoginBonusItemList* getItemList() const { return _itemList; }

private:
    bool bindOwn(const char* name, engine::Node* node) override;
    LoginBonusItemList* _itemList = nullptr;
    std::array<engine::Sprite*, _cursorCount> _cursors{};
    std::array<engine::Sprite*, _iconCount> _icons{};
};

// Closes the tenth day, with the finished cycle's list beside that of the next series.
class NormalLogInBonusOutReturn : public NormalLogInBonusOutScene {
public:
    static constexpr std::uint32_t _dayCount = 10;
    NormalLogInBonusOutReturn() : NormalLogInBonusOutScene("return_timeline") {}
    ~NormalLogInBonusOutReturn() override;
    const char* getTypeName() const override { return "NormalLogInBonusOutReturn"; }

    void setDate(int day) override;
    // Both lists are set in one call, current into _itemList1 and next into _itemList2; setDate
    // then greys the first only.
    void setItemList(const LoginBonusItemInfos& current, const LoginBonusItemInfos& next);

private:
    friend struct testsupport::TestAccess;
    bool bindOwn(const char* name, engine::Node* node) override;
    LoginBonusItemList* _itemList1 = nullptr;
    LoginBonusItemList* _itemList2 = nullptr;
    // Bound from "_icon1_1" to "_icon1_10", while _icons2 takes the "_icon2_" names. The second
    // underscore keeps the list number apart from the day number.
    std::array<engine::Sprite*, _dayCount> _icons1{};
    std::array<engine::Sprite*, _dayCount> _icons2{};
};

class NormalLogInBonusWait : public LogInBonusWaitNode {
public:
    const char* getTypeName() const override { return "NormalLogInBonusWait"; }
    // Hides the base method of the same name and forwards to it, turning a null path into an empty
    // string.
    void setItemGraph(const char* path) { LogInBonusWaitNode::setItemGraph(path ? path : "", true); }
};
