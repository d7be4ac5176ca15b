#pragma once
// Training rules that prince and memory-piece items share; Status is either item's
// status record.

// A candidate already chosen n (> 0) times: a deckable one shows its selected mark,
// a counted material its count and takes double taps to add more.
template <class Status> void markChosenMaterial(Status& s, bool deckable, int n) {
    if (deckable) {
        s.selectedIcon = true;
    } else {
        s.selectedCountIcon = true;
        s.doubleTapEnabled = true;
        s.selectedCount = n;
    }
    s.buttonEnabled = true;
}

// The icons in the training slots show no counts; the base and the chosen materials
// take taps, and anything while no base is chosen.
template <class Status> void setTrainingIconStatus(Status& s, bool isBase, int n, bool baseChosen) {
    s.dispStatus = true;
    s.sortType = 0;
    s.statusCount = -1;
    if (isBase) {
        s.baseSelectedIcon = false;
        s.buttonEnabled = true;
    } else if (n > 0 || !baseChosen) {
        s.buttonEnabled = true;
    }
}
