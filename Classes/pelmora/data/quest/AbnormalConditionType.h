#pragma once
// The abnormal conditions a monster can be put under; table rows hold the 32-bit code.
enum AbnormalConditionType : int { kAbnormalConditionNone = 0, kAbnormalConditionAddTurn = 1 };
