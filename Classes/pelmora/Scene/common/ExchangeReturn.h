#pragma once
// The way back to an exchange screen from the screens it opened (a draw's or a party's
// animation): the exchange reopens on its own event and tab.

namespace exchangereturn {

// Back to the jewel exchange (186) or the puzzle-mission exchange (221) in the history. When
// the history keeps that screen's parameter, a copy of it goes back with both flags off;
// otherwise it goes back without one. Any other scene type goes back without a parameter.
void backToExchange(int sceneType);

} // namespace exchangereturn
