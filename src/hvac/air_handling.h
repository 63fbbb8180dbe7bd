#pragma once
// The program's air-handling blocks (the 2012 block of each day type, hvac/hvac_2012_block.h) and its
// air-flow values (hvac/air_flow_class.h) are held by start-up.

namespace qel {

// The program's air-handling blocks of day types 1 and 2 started afresh from the open project (a new
// project and every project read do this). Start-up holds the blocks.
void ReinitialiseAirHandlingBlocks();

} // namespace qel
