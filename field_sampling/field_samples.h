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
  std::optional<ColourRange> range;         // of the thin turn's map
  std::optional<ColourRange> windingRange;  // of the winding's map
  FieldValue onAxisAtPointZ;                // the profile's values at the point's z
  FieldValue windingOnAxisAtPointZ;
  const std::optional<ColourRange>& rangeOf(FieldModel which) const {
    return which == FieldModel::Winding ? windingRange : range;
  }
};

// Everything the window draws for one coil, on the calling thread and as
// many more as `threads` asks for the map, the map at 2 * mapHalfCount + 1
// points each way; nothing once `cancelled` is set.
std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane,
                                        const CancelFlag& cancelled, int threads = 1,
                                        int mapHalfCount = kMapHalfCount);

}  // namespace tolvex
