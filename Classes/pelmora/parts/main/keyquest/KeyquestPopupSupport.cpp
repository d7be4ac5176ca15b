/*
 * Holds the shared work of the key-item popups: loading a layout into a typed popup, choosing the
 * item row to show, parsing indexed member names and centring label rows. The functions keep no
 * state of their own between calls.
 */
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"
#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace keyquestpopup {

template <class Popup> Popup* readPopup(const char* layout) {
    // The reader is created with a reference that release gives back; it is needed only while the
    // file is read.
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    // The cast gives null both for a layout that could not be read and for a root of another
    // class, so both end in the same log line and callers must test the result.
    auto* popup = dynamic_cast<Popup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s has no popup at its root", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// The template's body is visible only in this source, so each popup type that calls readPopup
// elsewhere needs an instantiation here; a new one without it fails to link.
template UsingKeyPopup* readPopup<UsingKeyPopup>(const char*);
template KeyquestItemShortagePopup* readPopup<KeyquestItemShortagePopup>(const char*);
template KeyquestItemReceivePopup* readPopup<KeyquestItemReceivePopup>(const char*);
template TrainingQuestOpenPopup* readPopup<TrainingQuestOpenPopup>(const char*);
template KeyquestNoticePopup* readPopup<KeyquestNoticePopup>(const char*);
template TrainingKeyBuyPopup* readPopup<TrainingKeyBuyPopup>(const char*);

const MItem& shownItem(std::int64_t itemId) {
    const MItem& item = MItemDao::selectById(itemId);
    // A row lacking either date is not limited in time and is returned without a check.
    if (item.validStartDate.empty() || item.validEndDate.empty()) return item;
    // The window is tested against the synced time, not read from the device clock here. The
    // caller gets a row in each case, never a null pointer.
    if (!DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(), item.validStartDate,
                                   item.validEndDate))
        return MItemDao::NullObject;
    return item;
}

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

int entryIndex(std::string_view name, std::string_view prefix) {
    // The shortest valid ending is three characters, a bracket pair around one digit. With the
    // prefix _messageLabel1, the name _messageLabel1[2] gives 2, while _messageLabel1[] is too
    // short and gives -1.
    if (name.size() < prefix.size() + 3 || name.substr(0, prefix.size()) != prefix) return -1;
    name.remove_prefix(prefix.size());
    if (name.front() != '[' || name.back() != ']') return -1;
    name = name.substr(1, name.size() - 2);
    int index = 0;
    for (char c : name) {
        // Testing index before it is multiplied keeps it from overflowing on long digit strings:
        // the largest result is 1000 * 10 + 9 = 10009. The caller still has to check it against
        // its array.
        if (c < '0' || c > '9' || index > 1000) return -1;
        index = index * 10 + (c - '0');
    }
    return index;
}

// Widths of 40, 100 and 60 put the labels at x 0, 40 and 140 and the row at -100. Only the row's x
// is set, so its parent's origin is taken as the centre.
void alignLabels(engine::Node* row, const std::vector<engine::Label*>& labels) {
    float x = 0;
    for (engine::Label* l : labels) {
        if (!l) continue;
        l->setPositionX(x);
        x += l->getContentSize().width;
    }
    if (row) row->setPositionX(-x / 2);
}

} // namespace keyquestpopup
