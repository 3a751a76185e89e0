#include "field_samples.h"

namespace tolvex {

std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane,
                                        const CancelFlag& cancelled, int threads,
                                        int mapHalfCount) {
  std::optional<AxisProfile> profile = SampleAxis(coil, DefaultProfileLine(coil), cancelled);
  if (!profile) return std::nullopt;
  std::optional<PlaneMap> map =
      SamplePlane(coil, plane, DefaultMapLine(coil, mapHalfCount), cancelled, threads);
  if (!map) return std::nullopt;
  FieldSamples samples{coil, std::move(*profile), std::move(*map), std::nullopt, std::nullopt, {},
                       {}};
  samples.range = ColourRangeOf(samples.map, FieldModel::ThinTurn);
  samples.windingRange = ColourRangeOf(samples.map, FieldModel::Winding);
  samples.onAxisAtPointZ = FieldAt(coil, 0, 0, coil.z);
  samples.windingOnAxisAtPointZ = WindingFieldAt(coil, 0, 0, coil.z);
  return samples;
}

}  // namespace tolvex
