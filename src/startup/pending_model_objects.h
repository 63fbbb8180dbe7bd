#pragma once
// Objects that start-up creates for areas not built yet: the report generator's variable catalogue. It holds
// what is known of it so far; its area completes it.

namespace qel {

// The catalogue of the report variables.
class DataContainer {};

} // namespace qel
