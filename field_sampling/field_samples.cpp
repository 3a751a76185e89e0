#include "field_samples.h"

namespace tolvex {

std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane,
                                        const CancelFlag& cancelled) {
  std::optional<AxisProfile> profile = SampleAxis(coil, DefaultProfileLine(coil), cancelled);
  if (!profile) return std::nullopt;
  std::optional<PlaneMap> map = SamplePlane(coil, plane, DefaultMapLine(coil), cancelled);
  if (!map) return std::nullopt;
  FieldSamples samples{coil, std::move(*profile), std::move(*map), std::nullopt, {}};
  samples.range = ColourRangeOf(samples.map);
  samples.onAxisAtPointZ = FieldAt(coil, 0, 0, coil.z);
  return samples;
}

}  // namespace tolvex
