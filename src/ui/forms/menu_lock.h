#pragma once
// The main window's menus locked while the presentation-mode chooser covers the window, and given back
// their former state afterwards. The lock does not count: a second lock saves the locked states.
namespace qel {

class Grunden;

void LOCKME(Grunden &window);
void UNLOCKME(Grunden &window);

} // namespace qel
