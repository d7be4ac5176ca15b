#pragma once
// Column values of quest groups, typed so the checks on them overload on them.

enum ReplayFlg : int {};
enum CompType : int {};
enum QuestGroupType : int {};
