#pragma once
// A row of the event story lists: a whole event or one story group of it, with its title and
// icon, and either its princes or subtitle (readable) or a mask with the date it opens. The
// readable flag decided while filling is what the lists check before opening anything.
#include <string>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MEventGroup;

class PrinceEventStoryListItem : public PartsBase, public ListboxCell<MEventStoryGroup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceEventStoryListItem";
    static constexpr const char* kDefaultIcon = "images/ui/que_00006.png";

    static PrinceEventStoryListItem* create();
    // Null (logged) when the layout does not give this item.
    static PrinceEventStoryListItem* createFromFile();
    const char* getTypeName() const override { return "PrinceEventStoryListItem"; }

    void setDispDataMainList(const MEventGroup& event);
    void setDispData(MEventStoryGroup group) override;
    // The event's own prince text, else its related princes' names by seq number.
    static std::string getEventPrinceName(const MEventGroup& event);
    // An event opens in its window, or outside it once one of its stories is read.
    static bool isReadableEvent(const MEventGroup& event, std::int64_t now);

    bool isReadable() const { return _readable; }
    int getShownEventId() const { return _shownEventId; }

    // The row has no buttons of its own: a tap is its list's.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    void setIcon(const std::string& image);
    void setDescription(const std::string& text);
    void setUnreadable(const std::string& start, const char* image);

    bool _readable = false;
    int _shownEventId = 0;
};
