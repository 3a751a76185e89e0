#include "field_samples.h"

namespace tolvex {

SampleLines DefaultLines(const CoilModel& coil, int mapHalfCount) {
  return {DefaultProfileLine(coil), DefaultMapLine(coil, mapHalfCount)};
}

std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane,
                                        const CancelFlag& cancelled, int threads) {
  return SampleField(coil, plane, DefaultLines(coil), cancelled, threads);
}

std::optional<FieldSamples> SampleField(const CoilModel& coil, MapPlane plane, SampleLines lines,
                                        const CancelFlag& cancelled, int threads) {
  std::optional<AxisProfile> profile = SampleAxis(coil, lines.profile, cancelled);
  if (!profile) return std::nullopt;
  std::optional<PlaneMap> map = SamplePlane(coil, plane, lines.map, cancelled, threads);
  if (!map) return std::nullopt;
  return SamplesOf(coil, std::move(*profile), std::move(*map));
}

FieldSamples SamplesOf(const CoilModel& coil, AxisProfile profile, PlaneMap map) {
  FieldSamples samples{coil, std::move(profile), std::move(map), std::nullopt, std::nullopt, {},
                       {}};
  samples.range = ColourRangeOf(samples.map, FieldModel::ThinTurn);
  samples.windingRange = ColourRangeOf(samples.map, FieldModel::Winding);
  samples.onAxisAtPointZ = FieldAt(coil, 0, 0, coil.z);
  samples.windingOnAxisAtPointZ = WindingFieldAt(coil, 0, 0, coil.z);
  return samples;
}

}  // namespace tolvex
