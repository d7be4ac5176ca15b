#pragma once
// Column values of quest groups, typed so the checks on them overload on them.
#include "Classes/pelmora/data/MQuestGroup.h"

enum ReplayFlg : int {};
enum CompType : int {};
enum QuestGroupType : int {};

inline QuestGroupType questGroupTypeOf(const MQuestGroup& group) {
    return static_cast<QuestGroupType>(group.questGroupType);
}
