#pragma once
// Going back from a screen opened over the supporter list keeps that list for the next visit
// exactly when the screen below is one that shows it.
#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace supporterkeep {

struct Case {
    int previous;
    bool kept; // the supporter list is shown again without a new fetch
};

// For each case: `previous` then `screen` stand in the history, the list's fetch interval is
// on, and `openAndGoBack` opens the screen and presses its back; the interval is then off
// exactly when the case keeps the list, and `leave` checks the rest and closes the screen.
// The scene manager `restore` and an empty history come back at the end.
inline void check(int screen, std::initializer_list<Case> cases, ISceneManager* restore,
                  const std::function<void()>& openAndGoBack,
                  const std::function<void(const Case&, screenfixture::HistoryRecorder&)>& leave) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    ConfigSupporterList* list = ConfigSupporterList::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        history->standIn(c.previous, screen);
        list->_intervalApplies = true;
        openAndGoBack();
        EXPECT_EQ(list->_intervalApplies, !c.kept);
        leave(c, *history);
        history->types.clear();
        history->parameters.clear();
    }
    ApplicationManager* app = ApplicationManager::getInstance();
    app->clearSceneHistory();
    app->setSceneManager(restore);
    list->_intervalApplies = true;
}

} // namespace supporterkeep
