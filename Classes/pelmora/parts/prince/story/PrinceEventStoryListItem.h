#pragma once
// A row of the event story lists: a whole event or one story group of it, with its title and
// icon, and either its princes or subtitle (readable) or a mask with the date it opens. The
// readable flag decided while filling is what the lists check before opening anything.
// Not a part: PelmoraTableView::setListItemVisible does not slide these rows.
#include <string>
#include <string_view>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"

class MEventGroup;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class PrinceEventStoryListItem : public CoreCCBNode, public ListboxCell<MEventStoryGroup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceEventStoryListItem";
    static constexpr const char* kDefaultIcon = "images/ui/que_00006.png";

    static PrinceEventStoryListItem* create();
    // Null (logged) when the layout does not give this item.
    static PrinceEventStoryListItem* createFromFile();
    const char* getTypeName() const override { return "PrinceEventStoryListItem"; }

    ~PrinceEventStoryListItem() override;
    void onEnter() override;
    // The row has no buttons of its own: a tap is its list's.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Takes the six members of their kinds; other names are refused. Once the layout is read,
    // each one it left out or gave of another kind is reported.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDispData(const MEventStoryGroup& group) override;

    void setDispDataMainList(const MEventGroup& event);
    // The event's own prince text, else its related princes' names by seq number.
    static std::string getEventPrinceName(const MEventGroup& event);

    bool isReadable() const { return _readable; }
    int getShownEventId() const { return _shownEventId; }

private:
    friend bool eventStoryListItemHolds(const engine::Ref* target, const char* name);
    // Calls f with the field of that member name; false for a name that is not one of the six.
    template <class Self, class F> static bool withField(Self& self, std::string_view name, F&& f);
    void setIcon(const std::string& image);
    void setDescription(const std::string& text);
    void setUnreadable(const std::string& start, const char* image);

    bool _readable = false;
    // Layout members, each retained while held.
    engine::RefPtr<engine::Label> _eventNameLabel;
    engine::RefPtr<engine::Sprite> _eventIconSprite;
    engine::RefPtr<engine::Node> _eventDescriptionNode;
    engine::RefPtr<engine::Node> _maskNode;
    engine::RefPtr<engine::Label> _unReadableReasonLabel;
    engine::RefPtr<engine::Sprite> _unreadSprite;
    int _shownEventId = 0;
};
