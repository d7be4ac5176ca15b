#pragma once
// The player's answer to the age confirmation, as "account/age-check/register" sends it.
enum AgeCheckStatusType : int { AGE_CHECK_STATUS_DECLINED = 1, AGE_CHECK_STATUS_CONFIRMED = 2 };
