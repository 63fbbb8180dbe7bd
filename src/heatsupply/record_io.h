#pragma once
// The heat-supply records are filed with the program's one record reader and writer.
#include "common/binary_fields.h"

namespace qel::heat {

using qel::FieldRef;
using qel::RecordReader;
using qel::RecordWriter;

} // namespace qel::heat
