#pragma once
// Objects that start-up creates for areas not built yet: the report generator's variable catalogue and the
// life-cycle cost. Each holds what is known of it so far; its area completes it.

namespace qel {

// The catalogue of the report variables.
class DataContainer {};

// The life-cycle-cost calculation.
class MultiCalkyl {};

} // namespace qel
