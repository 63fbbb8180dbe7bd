#pragma once
// The program's link to the display it draws on.

namespace plat {

// Sends the display every request the program has made of it so far, without waiting for the display to
// carry them out: what the program drew reaches the screen even when the program ends right after. No
// display (a test's offscreen windows): nothing to send.
void sendToDisplay();

} // namespace plat
