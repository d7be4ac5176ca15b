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

// A candidate that cannot be taken now is masked and takes no taps.
template <class Status> void setDimmed(Status& s, bool dimmed) {
    s.mask = dimmed;
    s.buttonEnabled = !dimmed;
}

// A candidate of the training list: the base, one not chosen yet (`unchosen` decides
// its marks) or one chosen n times (`chosenMarks` adds the marks of its kind). `held`
// is how many the player owns; the count shown leaves out the chosen ones.
template <class Status, class Unchosen, class ChosenMarks>
void setTrainingListStatus(Status& s, bool isBase, int n, int held, int sortType, bool deckable,
                           Unchosen unchosen, ChosenMarks chosenMarks) {
    s.dispStatus = true;
    s.sortType = sortType;
    s.statusCount = held - n;
    if (isBase) {
        s.baseSelectedIcon = true;
        s.buttonEnabled = true;
    } else if (n <= 0) {
        unchosen();
    } else {
        chosenMarks();
        markChosenMaterial(s, deckable, n);
    }
    if (n > 0) {
        s.selectedCount = n;
        s.selectedCountIcon = true;
    }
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
