#include "field_window.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "background_sampling.h"
#include "commands.h"
#include "field_saving.h"
#include "map_plot.h"
#include "number_text.h"
#include "outcome.h"
#include "profile_plot.h"

namespace tolvex {

namespace {

constexpr const char* kVoltageCaption = "Напряжение U, В";
constexpr const char* kCurrentCaption = "Ток I, А";

QLineEdit* NewEdit(const char* name, bool readOnly) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(readOnly);
  return edit;
}

// A row of a form: the caption names the field for screen readers too.
QLabel* AddRow(QFormLayout* form, const QString& caption, QLineEdit* field) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  field->setAccessibleName(caption);
  form->addRow(label, field);
  return label;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

FieldWindow::FieldWindow(const FormView& coil, QWidget* parent)
    : QDialog(parent), coil_(coil), sampling_(new BackgroundSampling(this)) {
  setObjectName(QStringLiteral("fField"));
  setWindowTitle(QStringLiteral("Поле катушки — Tolvexium V1.0"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(false);
  buildLayout();
  ex_->setText(QStringLiteral("0"));
  ey_->setText(QStringLiteral("0"));
  ez_->setText(QStringLiteral("0"));
  // The given value starts as the other window's, so that the first
  // "Расчет" here shows what it shows.
  eSource1_->setText(QString::fromStdString(coil_.Text(Edit::Source1)));
  eReady_->setText(Utf8(kStatusReady));
  connectBindings();
  resize(1180, 860);
}

FieldWindow::~FieldWindow() = default;

void FieldWindow::buildLayout() {
  auto* point = new QGroupBox(QStringLiteral("Точка расчета"));
  auto* pointForm = new QFormLayout(point);
  ex_ = NewEdit("ex", false);
  ey_ = NewEdit("ey", false);
  ez_ = NewEdit("ez", false);
  AddRow(pointForm, QStringLiteral("Координата x, м"), ex_);
  AddRow(pointForm, QStringLiteral("Координата y, м"), ey_);
  AddRow(pointForm, QStringLiteral("Координата z, м"), ez_);

  auto* source = new QGroupBox(QStringLiteral("Источник питания"));
  auto* sourceForm = new QFormLayout(source);
  rbU_ = new QRadioButton(QStringLiteral("Источник напряжения"));
  rbU_->setObjectName(QStringLiteral("rbU"));
  rbU_->setChecked(true);
  rbI_ = new QRadioButton(QStringLiteral("Источник тока"));
  rbI_->setObjectName(QStringLiteral("rbI"));
  sourceForm->addRow(rbU_);
  sourceForm->addRow(rbI_);
  eSource1_ = NewEdit("eSource1", false);
  lSource1_ = AddRow(sourceForm, Utf8(kVoltageCaption), eSource1_);

  bCalc_ = new QPushButton(QStringLiteral("Расчет"));
  bCalc_->setObjectName(QStringLiteral("bCalc"));
  bCalc_->setDefault(true);

  auto* results = new QGroupBox(QStringLiteral("Расчетные значения"));
  auto* resultsForm = new QFormLayout(results);
  eSource2_ = NewEdit("eSource2", true);
  eBx_ = NewEdit("eBx", true);
  eBy_ = NewEdit("eBy", true);
  eBz_ = NewEdit("eBz", true);
  eBmod_ = NewEdit("eBmod", true);
  eFi0_ = NewEdit("eFi0", true);
  lSource2_ = AddRow(resultsForm, Utf8(kCurrentCaption), eSource2_);
  AddRow(resultsForm, QStringLiteral("Bx(x,y,z), Тл"), eBx_);
  AddRow(resultsForm, QStringLiteral("By(x,y,z), Тл"), eBy_);
  AddRow(resultsForm, QStringLiteral("Bz(x,y,z), Тл"), eBz_);
  AddRow(resultsForm, QStringLiteral("Модуль B(x,y,z), Тл"), eBmod_);
  AddRow(resultsForm, QStringLiteral("Угол φ с осью Z, градусов"), eFi0_);

  eReady_ = NewEdit("eReady", true);
  eReady_->setAccessibleName(QStringLiteral("Строка состояния"));
  bSave_ = new QPushButton(QStringLiteral("Сохранить…"));
  bSave_->setObjectName(QStringLiteral("bSave"));
  bSave_->setEnabled(false);

  auto* controls = new QVBoxLayout;
  controls->addWidget(point);
  controls->addWidget(source);
  controls->addWidget(bCalc_);
  controls->addWidget(results);
  controls->addWidget(eReady_);
  controls->addWidget(bSave_);
  controls->addStretch(1);

  pAxis_ = new ProfilePlot;
  rbPlaneZ0_ = new QRadioButton(QStringLiteral("Плоскость z = 0"));
  rbPlaneZ0_->setObjectName(QStringLiteral("rbPlaneZ0"));
  rbPlaneZ0_->setChecked(true);
  rbPlaneY0_ = new QRadioButton(QStringLiteral("Плоскость y = 0"));
  rbPlaneY0_->setObjectName(QStringLiteral("rbPlaneY0"));
  auto* planes = new QHBoxLayout;
  planes->addWidget(new QLabel(QStringLiteral("Карта:")));
  planes->addWidget(rbPlaneZ0_);
  planes->addWidget(rbPlaneY0_);
  planes->addStretch(1);
  auto* planeGroup = new QButtonGroup(this);
  planeGroup->addButton(rbPlaneZ0_);
  planeGroup->addButton(rbPlaneY0_);
  pMap_ = new MapPlot;
  lCursor_ = new QLabel;
  lCursor_->setObjectName(QStringLiteral("lCursor"));
  lCursor_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* pictures = new QVBoxLayout;
  pictures->addWidget(pAxis_, 2);
  pictures->addLayout(planes);
  pictures->addWidget(pMap_, 3);
  pictures->addWidget(lCursor_);

  auto* whole = new QHBoxLayout(this);
  whole->addLayout(controls);
  whole->addLayout(pictures, 1);
}

void FieldWindow::connectBindings() {
  connect(bCalc_, &QPushButton::clicked, this, &FieldWindow::bCalcClick);
  connect(bSave_, &QPushButton::clicked, this, &FieldWindow::bSaveClick);
  connect(rbU_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) rbUClick();
  });
  connect(rbI_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) rbIClick();
  });
  connect(rbPlaneZ0_, &QRadioButton::toggled, this, [this] { samplePictures(); });
  // Of each pair of radio buttons Tab takes the checked one; the arrow keys
  // move between them.
  for (QRadioButton* button : {rbU_, rbI_, rbPlaneZ0_, rbPlaneY0_}) {
    const auto update = [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    update(button->isChecked());
    connect(button, &QRadioButton::toggled, this, update);
  }
  connect(sampling_, &BackgroundSampling::sampled, this, &FieldWindow::showSamples);
  for (FieldPlot* plot : {static_cast<FieldPlot*>(pAxis_), static_cast<FieldPlot*>(pMap_)})
    connect(plot, &FieldPlot::cursorText, lCursor_, &QLabel::setText);
  connect(pMap_, &FieldPlot::chosen, this, [this](QPoint cell) {
    if (!samples_) return;
    const PlaneMap& map = samples_->map;
    choosePoint(map.x(cell.x()), map.y(cell.y()), map.z(cell.y()));
  });
  connect(pAxis_, &FieldPlot::chosen, this, [this](QPoint cell) {
    if (samples_) choosePoint(0, 0, samples_->profile.z.at(cell.x()));
  });
}

void FieldWindow::rbUClick() {
  lSource1_->setText(Utf8(kVoltageCaption));
  lSource2_->setText(Utf8(kCurrentCaption));
  eSource1_->setAccessibleName(lSource1_->text());
  eSource2_->setAccessibleName(lSource2_->text());
}

void FieldWindow::rbIClick() {
  lSource1_->setText(Utf8(kCurrentCaption));
  lSource2_->setText(Utf8(kVoltageCaption));
  eSource1_->setAccessibleName(lSource1_->text());
  eSource2_->setAccessibleName(lSource2_->text());
}

void FieldWindow::bCalcClick() {
  const CalculateOutcome outcome = CalculateCatchingErrors(*this, model_);
  switch (outcome.kind) {
    case CalculateOutcome::Kind::Ready:
      computed_ = true;
      samplePictures();
      return;
    case CalculateOutcome::Kind::CheckFailed:
      // The command has shown the check's message and emptied the read-outs.
      break;
    case CalculateOutcome::Kind::Error:
      ClearResults(*this);
      eReady_->setText(QString::fromStdString(outcome.message));
      break;
  }
  computed_ = false;
  clearPictures();
}

MapPlane FieldWindow::plane() const {
  return rbPlaneY0_->isChecked() ? MapPlane::SidePlane : MapPlane::MidPlane;
}

// Only after a successful "Расчет": the model then holds the coil and the
// point the read-outs show.
void FieldWindow::samplePictures() {
  if (!computed_) return;
  lCursor_->setText(QStringLiteral("Построение картин…"));
  sampling_->request(model_, plane());
}

void FieldWindow::showSamples(std::shared_ptr<const FieldSamples> samples) {
  samples_ = std::move(samples);
  pAxis_->setSamples(samples_);
  pMap_->setSamples(samples_);
  bSave_->setEnabled(true);
  if (!pAxis_->cursor() && !pMap_->cursor()) lCursor_->clear();
  emit picturesShown();
}

void FieldWindow::clearPictures() {
  sampling_->cancel();
  samples_.reset();
  pAxis_->setSamples(nullptr);
  pMap_->setSamples(nullptr);
  bSave_->setEnabled(false);
  lCursor_->clear();
}

void FieldWindow::choosePoint(long double x, long double y, long double z) {
  const auto text = [](long double v) { return QString::fromStdString(FormatResult(v)); };
  ex_->setText(text(x));
  ey_->setText(text(y));
  ez_->setText(text(z));
  bCalcClick();
}

void FieldWindow::bSaveClick() {
  if (samples_) SaveFieldAsChosen(*this, *pAxis_, *pMap_);
}

// Nothing keeps sampling for a closed window, and no picture of the coil as
// it was stays to be shown when it opens again: the coil may have changed
// by then.
void FieldWindow::done(int result) {
  clearPictures();
  QDialog::done(result);
}

QLineEdit* FieldWindow::own(Edit field) const {
  switch (field) {
    case Edit::Source1:
      return eSource1_;
    case Edit::x:
      return ex_;
    case Edit::y:
      return ey_;
    case Edit::z:
      return ez_;
    case Edit::Source2:
      return eSource2_;
    case Edit::Bx:
      return eBx_;
    case Edit::By:
      return eBy_;
    case Edit::Bz:
      return eBz_;
    case Edit::Bmod:
      return eBmod_;
    case Edit::Fi0:
      return eFi0_;
    case Edit::Ready:
      return eReady_;
    default:
      return nullptr;
  }
}

std::string FieldWindow::Text(Edit field) const {
  if (QLineEdit* edit = own(field)) return edit->text().toStdString();
  // The coil as the other form has it at this moment.
  if (field <= Edit::Ro) return coil_.Text(field);
  return unshown_[static_cast<std::size_t>(field)];
}

void FieldWindow::SetText(Edit field, const std::string& text) {
  if (QLineEdit* edit = own(field)) {
    edit->setText(QString::fromStdString(text));
  } else {
    unshown_[static_cast<std::size_t>(field)] = text;
  }
}

SourceKind FieldWindow::Source() const {
  return rbI_->isChecked() ? SourceKind::CurrentSource : SourceKind::VoltageSource;
}

}  // namespace tolvex
