#pragma once
// The start-up's check of the machine's decimal sign.

namespace qel {

// Compares the machine's text of 1.1 with the program's formatting of it, both read back the machine's
// way; when they differ the user is asked whether to go on (No ends the program). A decimal sign that is
// neither "." nor "," is pointed out.
void CheckDecimalSignAtStart();

} // namespace qel
