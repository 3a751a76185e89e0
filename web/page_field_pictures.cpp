// The pictures of the field window on the page. The worker samples the
// field (SampleField, as the desktop's background sampling does) and hands
// the samples back as bytes; the page adopts them and asks here for
// everything it draws and saves: colours, ticks, texts and the CSV table.
#include <emscripten/bind.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "decimal_mark.h"
#include "field_csv.h"
#include "field_samples.h"
#include "plot_texts.h"

namespace tolvex::web {

namespace {

using emscripten::val;

// Everything of a FieldSamples but its tables of values, which follow it in
// the bytes in this order: the profile's of the thin turn and of the
// winding, then the map's.
struct SamplesHead {
  CoilModel coil;
  SampleLine profileLine;
  MapPlane plane;
  SampleLine mapLine;
  std::optional<ColourRange> range;
  std::optional<ColourRange> windingRange;
  FieldValue onAxisAtPointZ;
  FieldValue windingOnAxisAtPointZ;
  std::array<std::uint32_t, 4> counts;
};
static_assert(std::is_trivially_copyable_v<SamplesHead>);
static_assert(std::is_trivially_copyable_v<FieldValue>);
static_assert(std::is_trivially_copyable_v<CoilModel>);

std::array<std::vector<FieldValue>*, 4> TablesOf(FieldSamples& s) {
  return {&s.profile.values, &s.profile.winding, &s.map.values, &s.map.winding};
}

val Bytes(const void* data, std::size_t size) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(size, static_cast<const unsigned char*>(data)));
}

std::vector<unsigned char> ToBytes(const val& array) {
  return emscripten::convertJSArrayToNumberVector<unsigned char>(array);
}

std::vector<unsigned char> Serialise(FieldSamples& s) {
  SamplesHead head{s.coil,  s.profile.z,    s.map.plane,      s.map.line,
                   s.range, s.windingRange, s.onAxisAtPointZ, s.windingOnAxisAtPointZ,
                   {}};
  std::vector<unsigned char> bytes(sizeof head);
  const auto tables = TablesOf(s);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    head.counts[i] = static_cast<std::uint32_t>(tables[i]->size());
    const auto* data = reinterpret_cast<const unsigned char*>(tables[i]->data());
    bytes.insert(bytes.end(), data, data + tables[i]->size() * sizeof(FieldValue));
  }
  std::memcpy(bytes.data(), &head, sizeof head);
  return bytes;
}

std::shared_ptr<const FieldSamples> Deserialise(const std::vector<unsigned char>& bytes) {
  SamplesHead head;
  if (bytes.size() < sizeof head) return nullptr;
  std::memcpy(&head, bytes.data(), sizeof head);
  auto s = std::make_shared<FieldSamples>();
  std::size_t offset = sizeof head;
  const auto tables = TablesOf(*s);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::size_t size = head.counts[i] * sizeof(FieldValue);
    if (bytes.size() < offset + size) return nullptr;
    tables[i]->resize(head.counts[i]);
    std::memcpy(tables[i]->data(), bytes.data() + offset, size);
    offset += size;
  }
  if (offset != bytes.size()) return nullptr;
  s->coil = head.coil;
  s->profile.z = head.profileLine;
  s->map.plane = head.plane;
  s->map.line = head.mapLine;
  s->range = head.range;
  s->windingRange = head.windingRange;
  s->onAxisAtPointZ = head.onAxisAtPointZ;
  s->windingOnAxisAtPointZ = head.windingOnAxisAtPointZ;
  return s;
}

// In the worker: the samples of a computed coil over the chosen plane.
val SampleFieldOf(const val& coilBytes, bool sidePlane) {
  const std::vector<unsigned char> bytes = ToBytes(coilBytes);
  CoilModel coil;
  if (bytes.size() != sizeof coil) return val::null();
  std::memcpy(&coil, bytes.data(), sizeof coil);
  const CancelFlag never{false};
  std::optional<FieldSamples> samples =
      SampleField(coil, sidePlane ? MapPlane::SidePlane : MapPlane::MidPlane, never);
  if (!samples) return val::null();
  const std::vector<unsigned char> out = Serialise(*samples);
  return Bytes(out.data(), out.size());
}

std::shared_ptr<const FieldSamples>& Shown() {
  static std::shared_ptr<const FieldSamples> shown;
  return shown;
}

// On the page: the samples the pictures show from now on.
bool ShowSamples(const val& samplesBytes) {
  Shown() = Deserialise(ToBytes(samplesBytes));
  return Shown() != nullptr;
}

void ClearSamples() { Shown().reset(); }

val Rgb(plot::Rgb colour) {
  val out = val::array();
  out.call<void>("push", colour.r);
  out.call<void>("push", colour.g);
  out.call<void>("push", colour.b);
  return out;
}

val CoilOutline(const CoilModel& c) {
  val out = val::object();
  for (const auto& [name, value] : {std::pair{"a1", c.a1},
                                    {"a2", c.a2},
                                    {"b1", c.b1},
                                    {"b2", c.b2},
                                    {"H", c.H},
                                    {"aAvg", c.aAvg},
                                    {"bAvg", c.bAvg},
                                    {"x", c.x},
                                    {"y", c.y},
                                    {"z", c.z}})
    out.set(name, static_cast<double>(value));
  return out;
}

FieldModel ModelOf(bool winding) { return winding ? FieldModel::Winding : FieldModel::ThinTurn; }

// What the pictures need of the shown samples, in double for drawing; the
// map's title is that of the model shown.
val SamplesOutline(bool winding) {
  const FieldSamples* s = Shown().get();
  if (!s) return val::null();
  val out = val::object();
  out.set("coil", CoilOutline(s->coil));
  out.set("sidePlane", s->map.plane == MapPlane::SidePlane);
  out.set("mapTitle", plot::MapTitle(s->map.plane, ModelOf(winding)));
  const auto axes = plot::MapAxisTitles(s->map.plane);
  out.set("mapAcross", axes[0]);
  out.set("mapUp", axes[1]);
  out.set("mapCount", s->map.line.count());
  out.set("mapHalfWidth", static_cast<double>(s->map.line.halfWidth));
  out.set("mapStep", static_cast<double>(s->map.line.step()));
  out.set("profileCount", s->profile.z.count());
  val z = val::array();
  for (int i = 0; i < s->profile.z.count(); ++i)
    z.call<void>("push", static_cast<double>(s->profile.z.at(i)));
  out.set("profileZ", z);
  const plot::ValueRange up = plot::ProfileValueRange(*s);
  out.set("profileFrom", up.from);
  out.set("profileTo", up.to);
  val curves = val::array();
  for (const plot::Curve& curve : plot::kCurves) {
    val values = val::array();
    for (const FieldValue& v : s->profile.of(curve.model)) {
      const long double shown = curve.modulus ? v.Bmod : v.Bz;
      values.call<void>("push", v.defined ? val(static_cast<double>(shown)) : val::null());
    }
    val one = val::object();
    one.set("name", std::string(curve.name));
    one.set("modulus", curve.modulus);
    one.set("colour", Rgb(curve.colour));
    one.set("values", values);
    curves.call<void>("push", one);
  }
  out.set("curves", curves);
  return out;
}

// The map's cells as RGBA, the top row first, as an image has them.
val MapPixels(bool winding) {
  const FieldSamples* s = Shown().get();
  if (!s) return val::null();
  const int n = s->map.line.count();
  std::vector<unsigned char> rgba(static_cast<std::size_t>(n) * n * 4);
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const plot::Rgb colour = plot::CellColour(*s, column, row, ModelOf(winding));
      unsigned char* pixel = &rgba[(static_cast<std::size_t>(n - 1 - row) * n + column) * 4];
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
      pixel[3] = 255;
    }
  }
  return Bytes(rgba.data(), rgba.size());
}

// The colour bar: its colour from the bottom (0) to the top (1), and five
// labelled values evenly in the logarithm, the last one "≥".
val ColourAt(double position) { return Rgb(plot::ColourAt(position)); }
val NoValueColour() { return Rgb(plot::NoValueColour()); }

val ScaleLabels(bool winding) {
  const FieldSamples* s = Shown().get();
  val out = val::array();
  if (!s || !s->rangeOf(ModelOf(winding))) return out;
  for (const std::string& label : plot::ScaleLabels(*s->rangeOf(ModelOf(winding))))
    out.call<void>("push", label);
  return out;
}

val Ticks(double from, double to, int wanted) {
  val out = val::array();
  for (const plot::Tick& tick : plot::AxisTicks(from, to, wanted)) {
    val one = val::object();
    one.set("value", tick.value);
    one.set("text", tick.text);
    out.call<void>("push", one);
  }
  return out;
}

// As many ticks along an axis as the desktop draws.
val TicksAcross(double from, double to) { return Ticks(from, to, plot::kTicksAcross); }
val TicksUp(double from, double to) { return Ticks(from, to, plot::kTicksUp); }

std::string ProfileText(int index) {
  const FieldSamples* s = Shown().get();
  return s ? plot::ProfilePointText(*s, index) : std::string();
}

std::string CellText(int column, int row, bool winding) {
  const FieldSamples* s = Shown().get();
  return s ? plot::MapCellText(*s, column, row, ModelOf(winding)) : std::string();
}

// The point a cell or a profile's point stands for, as the read-outs write
// numbers, for the point's edit boxes.
val MapCellPoint(int column, int row) {
  const FieldSamples* s = Shown().get();
  if (!s) return val::null();
  val out = val::array();
  for (const long double v : {s->map.x(column), s->map.y(row), s->map.z(row)})
    out.call<void>("push", plot::ValueText(v));
  return out;
}

val ProfilePoint(int index) {
  const FieldSamples* s = Shown().get();
  if (!s) return val::null();
  val out = val::array();
  for (const long double v : {0.0L, 0.0L, s->profile.z.at(index)})
    out.call<void>("push", plot::ValueText(v));
  return out;
}

std::string Csv() {
  const FieldSamples* s = Shown().get();
  return s ? FieldCsv(s->profile, s->map, DecimalMark()) : std::string();
}

val Texts() {
  val out = val::object();
  out.set("profileTitle", std::string(plot::kProfileTitle));
  out.set("profileName", std::string(plot::kProfileName));
  out.set("mapName", std::string(plot::kMapName));
  out.set("mapUntitled", std::string(plot::kMapUntitled));
  out.set("noPictures", std::string(plot::kNoPictures));
  out.set("scaleTitle", std::string(plot::kScaleTitle));
  out.set("noValue", std::string(plot::kNoValue));
  out.set("sampling", std::string(plot::kSampling));
  out.set("profileAcross", std::string(plot::kProfileAcross));
  out.set("profileUp", std::string(plot::kProfileUp));
  out.set("saveName", std::string(plot::kSaveName));
  out.set("saveTitle", std::string(plot::kSaveTitle));
  val formats = val::array();
  for (const plot::SaveFormatText& format : plot::kSaveFormats) {
    val one = val::object();
    one.set("text", std::string(format.filter));
    one.set("suffix", std::string(format.suffix));
    formats.call<void>("push", one);
  }
  out.set("saveFormats", formats);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tolvex_field_pictures) {
  emscripten::function("sampleField", &SampleFieldOf);
  emscripten::function("showSamples", &ShowSamples);
  emscripten::function("clearSamples", &ClearSamples);
  emscripten::function("samplesOutline", &SamplesOutline);
  emscripten::function("mapPixels", &MapPixels);
  emscripten::function("colourAt", &ColourAt);
  emscripten::function("noValueColour", &NoValueColour);
  emscripten::function("scaleLabels", &ScaleLabels);
  emscripten::function("ticksAcross", &TicksAcross);
  emscripten::function("ticksUp", &TicksUp);
  emscripten::function("profileText", &ProfileText);
  emscripten::function("cellText", &CellText);
  emscripten::function("mapCellPoint", &MapCellPoint);
  emscripten::function("profilePoint", &ProfilePoint);
  emscripten::function("fieldCsv", &Csv);
  emscripten::function("plotTexts", &Texts);
}

}  // namespace tolvex::web
