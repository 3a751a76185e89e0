#pragma once

#include <optional>

#include "coil_model.h"
#include "colour_scale.h"
#include "field_sampling.h"

namespace tolvex {

// One computed coil's pictures: what both plots draw and what is saved.
struct FieldSamples {
  CoilModel coil;  // as "Расчет" left it: the point, N, aAvg, bAvg, I
  AxisProfile profile;
  PlaneMap map;
  std::optional<ColourRange> range;
  FieldValue onAxisAtPointZ;  // the profile's value at the point's z
};

// Everything the window draws for one coil, on the calling thread; nothing
// once `cancelled` is set.
std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane,
                                        const CancelFlag& cancelled);

}  // namespace tolvex
