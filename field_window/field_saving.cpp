#include "field_saving.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "field_csv.h"
#include "field_plot.h"
#include "number_text.h"
#include "plot_texts.h"

namespace tolvex {

namespace {

// The saved picture: the profile above the map, on white, at a size that
// prints well whatever the window's size.
constexpr int kWidth = 960;
constexpr int kProfileHeight = 400;
constexpr int kMapHeight = 760;

void Paint(QPaintDevice& device, const FieldPlot& profile, const FieldPlot& map) {
  QPainter painter(&device);
  painter.setFont(map.font());
  painter.fillRect(QRect(0, 0, kWidth, kProfileHeight + kMapHeight), Qt::white);
  painter.setPen(Qt::black);
  profile.draw(painter, QRectF(0, 0, kWidth, kProfileHeight), false);
  painter.setPen(Qt::black);
  map.draw(painter, QRectF(0, kProfileHeight, kWidth, kMapHeight), false);
}

struct Filter {
  SaveFormat format;
  const char* text;
  const char* suffix;
};
constexpr Filter kFilters[] = {
    {SaveFormat::Png, plot::kSaveFormats[0].filter, plot::kSaveFormats[0].suffix},
    {SaveFormat::Svg, plot::kSaveFormats[1].filter, plot::kSaveFormats[1].suffix},
    {SaveFormat::Csv, plot::kSaveFormats[2].filter, plot::kSaveFormats[2].suffix},
};

}  // namespace

bool SaveField(const QString& path, SaveFormat format, const FieldPlot& profile,
               const FieldPlot& map, const FieldSamples& samples) {
  switch (format) {
    case SaveFormat::Png: {
      QImage image(kWidth, kProfileHeight + kMapHeight, QImage::Format_RGB32);
      Paint(image, profile, map);
      return image.save(path, "PNG");
    }
    case SaveFormat::Svg: {
      QSvgGenerator svg;
      svg.setFileName(path);
      svg.setSize(QSize(kWidth, kProfileHeight + kMapHeight));
      svg.setViewBox(QRect(0, 0, kWidth, kProfileHeight + kMapHeight));
      svg.setTitle(QString::fromUtf8(plot::kSaveTitle));
      Paint(svg, profile, map);
      return QFileInfo(path).size() > 0;
    }
    case SaveFormat::Csv: {
      QSaveFile file(path);
      if (!file.open(QIODevice::WriteOnly)) return false;
      const std::string table = FieldCsv(samples.profile, samples.map, DecimalMark());
      file.write(table.data(), static_cast<qint64>(table.size()));
      return file.commit();
    }
  }
  return false;
}

void SaveFieldAsChosen(QWidget& window, const FieldPlot& profile, const FieldPlot& map) {
  if (!map.samples()) return;
  QStringList filters;
  for (const Filter& filter : kFilters) filters << QString::fromUtf8(filter.text);
  QString chosenFilter = filters.first();
  QString path =
      QFileDialog::getSaveFileName(&window, QStringLiteral("Сохранить поле катушки"),
                                   QString::fromUtf8(plot::kSaveName) + QStringLiteral(".png"),
                                   filters.join(QStringLiteral(";;")), &chosenFilter);
  if (path.isEmpty()) return;
  const Filter* filter = &kFilters[0];
  for (const Filter& f : kFilters) {
    if (chosenFilter == QString::fromUtf8(f.text)) filter = &f;
  }
  // A name that says its format is taken at its word; one that does not
  // gets the suffix of the chosen filter.
  const QString suffix = QFileInfo(path).suffix().toLower();
  bool known = false;
  for (const Filter& f : kFilters) {
    if (suffix == QLatin1String(f.suffix)) {
      filter = &f;
      known = true;
    }
  }
  if (!known) path += u'.' + QLatin1String(filter->suffix);
  if (!SaveField(path, filter->format, profile, map, *map.samples())) {
    QMessageBox::warning(&window, QStringLiteral("Сохранить поле катушки"),
                         QStringLiteral("Не удалось записать файл %1.").arg(path));
  }
}

}  // namespace tolvex
