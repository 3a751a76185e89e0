// The field window's pictures: what they draw against the samples, the
// cursor, the plane switch, choosing a point, and saving.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "arithmetic_mode.h"
#include "coil.h"
#include "colour_map.h"
#include "field_saving.h"
#include "field_window_fixture.h"
#include "map_plot.h"
#include "profile_plot.h"

namespace tolvex::test {

namespace {

// Colours compared channel by channel, within the rounding of a scaled
// drawing.
bool Near(QColor a, QColor b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor PixelAt(const QImage& image, QPointF p) { return image.pixelColor(p.toPoint()); }

}  // namespace

class FieldPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetArithmeticMode(); }

  // The window as shown: each cell of the map in the colour its sampled
  // value has on the scale, the top of the scale at the 99th percentile of
  // the sampled values, and the bar running from the lowest colour to the
  // highest.
  void theMapShowsTheSampledValuesOnItsScale() {
    FieldWindowFixture f;
    QVERIFY(f.calculateAndWaitForPictures());
    const auto samples = f.window->samples();
    QVERIFY(samples && samples->range);

    std::vector<long double> moduli;
    for (const FieldValue& v : samples->map.values) {
      if (v.defined) moduli.push_back(v.Bmod);
    }
    std::sort(moduli.begin(), moduli.end());
    QCOMPARE(samples->range->low, moduli.front());
    QCOMPARE(samples->range->high, moduli[(moduli.size() - 1) * 99 / 100]);
    QVERIFY(samples->range->high < moduli.back());

    auto* map = f.find<MapPlot>("pMap");
    const QImage shot = f.window->grab().toImage();
    const QPointF origin = map->mapTo(f.window.get(), QPoint(0, 0));
    const QRectF area(QPointF(0, 0), QSizeF(map->size()));
    const int n = samples->map.line.count();
    // Cells away from the lines drawn over the map (the turn, the winding,
    // the point at the centre).
    for (const QPoint cell : {QPoint(75, 80), QPoint(30, 170), QPoint(3, 3), QPoint(n - 4, 50),
                              QPoint(140, 120), QPoint(120, 60)}) {
      const QRectF rect = map->cellRect(area, cell);
      const FieldValue& v = samples->map.at(cell.x(), cell.y());
      const QColor want = ColourAt(samples->range->position(v.Bmod));
      QVERIFY2(Near(PixelAt(shot, origin + rect.center()), want),
               qPrintable(QStringLiteral("cell %1, %2: %3 for %4 at %5, %6")
                              .arg(cell.x())
                              .arg(cell.y())
                              .arg(PixelAt(shot, origin + rect.center()).name(), want.name())
                              .arg(rect.center().x())
                              .arg(rect.center().y())));
    }
    const QRectF bar = map->scaleBarRect(area);
    QVERIFY(Near(PixelAt(shot, origin + QPointF(bar.center().x(), bar.top() + 2)), ColourAt(1), 8));
    QVERIFY(
        Near(PixelAt(shot, origin + QPointF(bar.center().x(), bar.bottom() - 2)), ColourAt(0), 8));
  }

  // Cells on the turn: grey, "no value" under the cursor, and no box.
  void cellsOnTheTurnShowNoValue() {
    FieldWindowFixture f;
    QVERIFY(f.calculateAndWaitForPictures());
    CoilModel coil = f.window->model();
    const CancelFlag running{false};
    FieldSamples samples{coil, *SampleAxis(coil, SampleLine{3, 4}, running),
                         *SamplePlane(coil, MapPlane::MidPlane, SampleLine{1, 2}, running),
                         std::nullopt, FieldAt(coil, 0, 0, 0)};
    samples.range = ColourRangeOf(samples.map);
    auto* map = f.find<MapPlot>("pMap");
    map->setSamples(std::make_shared<const FieldSamples>(samples));
    const QImage shot = map->grab().toImage();
    const QRectF area(QPointF(0, 0), QSizeF(map->size()));
    // (0.5, 0) is on the side x = aAvg/2; (0, 0) is the centre.
    QVERIFY(!samples.map.at(3, 2).defined);
    // Beside the white line of the turn, which runs through the cell.
    QVERIFY(
        Near(PixelAt(shot, map->cellRect(area, {3, 2}).center() + QPointF(8, 8)), NoValueColour()));
    QVERIFY(!Near(PixelAt(shot, map->cellRect(area, {0, 0}).center() + QPointF(8, 8)),
                  NoValueColour()));
    map->setCursor(QPoint(3, 2));
    QVERIFY(f.find<QLabel>("lCursor")->text().contains(QStringLiteral("нет значения")));
    QVERIFY(!QApplication::activeModalWidget());
  }

  void theCursorSaysWhereItIsAndWhatIsThere() {
    FieldWindowFixture f;
    QVERIFY(f.calculateAndWaitForPictures());
    auto* map = f.find<MapPlot>("pMap");
    map->setFocus();
    QTRY_VERIFY(map->cursor().has_value());
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Up);
    QCOMPARE(map->cursor(), std::optional<QPoint>(QPoint(101, 101)));
    const QString said = f.find<QLabel>("lCursor")->text();
    QVERIFY2(said.startsWith(QStringLiteral("x = 10.1 мм, y = 10.1 мм, z = 0: |B| = ")),
             qPrintable(said));
    const FieldValue& v = f.window->samples()->map.at(101, 101);
    QVERIFY(said.endsWith(QString::fromStdString(FormatResult(v.Bmod)) + QStringLiteral(" Тл")));

    auto* axis = f.find<ProfilePlot>("pAxis");
    axis->setFocus();
    QTRY_VERIFY(axis->cursor().has_value());
    QTest::keyClick(axis, Qt::Key_Left);
    QVERIFY(f.find<QLabel>("lCursor")->text().startsWith(
        QStringLiteral("x = 0, y = 0, z = -15.15 мм: Bz = ")));
  }

  // A click on the map makes its sample the point and computes there.
  void aClickOnTheMapChoosesThePoint() {
    FieldWindowFixture f;
    QVERIFY(f.calculateAndWaitForPictures());
    f.find<QRadioButton>("rbPlaneY0")->click();
    QSignalSpy shown(f.window.get(), &FieldWindow::picturesShown);
    QVERIFY(shown.wait(60000));
    QCOMPARE(f.window->samples()->map.plane, MapPlane::SidePlane);
    auto* map = f.find<MapPlot>("pMap");
    const QRectF area(QPointF(0, 0), QSizeF(map->size()));
    const QPoint cell(150, 60);
    QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(area, cell).center().toPoint());
    const PlaneMap& plane = f.window->samples()->map;
    QCOMPARE(f.text("ex").toStdString(), FormatResult(plane.x(cell.x())));
    QCOMPARE(f.text("ey"), QStringLiteral("0"));
    QCOMPARE(f.text("ez").toStdString(), FormatResult(plane.z(cell.y())));
    QCOMPARE(f.text("eReady"), QStringLiteral("Готов ..."));
    QVERIFY(f.text("eBx") != QStringLiteral("0"));  // off the axis, out of the mid-plane
    QVERIFY(shown.wait(60000));
    QCOMPARE(f.window->samples()->coil.x, f.window->model().x);
  }

  // Requests in quick succession: only the last one's pictures are shown.
  void aNewRequestCancelsTheRunningOne() {
    FieldWindowFixture f;
    QSignalSpy shown(f.window.get(), &FieldWindow::picturesShown);
    for (const char* z : {"0.1", "0.2", "0.3"}) {
      f.edit("ez")->setText(QLatin1String(z));
      f.window->bCalcClick();
    }
    QVERIFY(shown.wait(60000));
    QCOMPARE(f.window->samples()->coil.z, f.window->model().z);
    QCOMPARE(f.text("ez"), QStringLiteral("0.3"));
  }

  void savesPicturesAndValues() {
    FieldWindowFixture f;
    QVERIFY(f.calculateAndWaitForPictures());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto& profile = *f.find<ProfilePlot>("pAxis");
    const auto& map = *f.find<MapPlot>("pMap");
    const auto samples = f.window->samples();

    const QString png = dir.filePath(QStringLiteral("field.png"));
    QVERIFY(SaveField(png, SaveFormat::Png, profile, map, *samples));
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 600 && image.height() > 800);

    const QString svg = dir.filePath(QStringLiteral("field.svg"));
    QVERIFY(SaveField(svg, SaveFormat::Svg, profile, map, *samples));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("<svg"));
    QVERIFY(svgText.contains("<image"));  // the map's cells
    QVERIFY(svgText.contains("тонкого витка"));

    LoadDecimalMarkFrom(",");
    const QString csv = dir.filePath(QStringLiteral("field.csv"));
    const bool written = SaveField(csv, SaveFormat::Csv, profile, map, *samples);
    LoadDecimalMarkFrom(".");
    QVERIFY(written);
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("x (m);y (m);z (m);Bx (T);By (T);Bz (T);|B| (T)"));
    const int points =
        samples->profile.z.count() + samples->map.line.count() * samples->map.line.count();
    QCOMPARE(lines.size(), points + 2);  // the heading, and an empty end after the last line
    QVERIFY(lines[1].contains(','));
    QVERIFY(!lines[1].contains('.'));
  }
};

}  // namespace tolvex::test

QTEST_MAIN(tolvex::test::FieldPicturesTest)
#include "field_pictures_test.moc"
