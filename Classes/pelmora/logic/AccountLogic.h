#pragma once
// Rules over the player's own account row: age from the registered birth year and
// month, and the leader fields copied from the main deck.
class AccountLogic {
public:
    AccountLogic() = delete;
    // Whole years; the birthday counts as passed once the birth month is over. 0 when no
    // birth year and month are registered.
    static int getMyAge();
    // Copies the main deck's leader into the account row's leader fields.
    static void updateLeaderCardInfo();
};
