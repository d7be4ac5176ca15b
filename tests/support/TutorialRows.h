#pragma once
// Tutorial table rows for the section tutorials a test's screen sends: a start or finish is
// sent only for an id the table has.
#include <initializer_list>

#include "Classes/pelmora/data/MTutorialDao.h"

namespace fixture {

inline void addTutorialRows(std::initializer_list<int> ids) {
    for (int id : ids) {
        MTutorial row;
        row.tutorialId = id;
        MTutorialDao::updateEntity(row);
    }
}

} // namespace fixture
