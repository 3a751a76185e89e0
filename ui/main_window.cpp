#include "main_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "commands.h"
#include "contact_info.h"
#include "copy_values.h"
#include "enter_to_default_button.h"
#include "error_channel.h"
#include "edit_menus.h"
#include "field_window_opener.h"
#include "group_box_style.h"
#include "images.h"
#include "label_clicks.h"
#include "local_notation.h"
#include "own_number_texts.h"
#include "presets.h"
#include "screen_reader.h"
#include "whole_text_selection.h"
#include "window_palette.h"

namespace tolvex {

namespace {

constexpr const char* kVoltageCaption = "Напряжение U, В";
constexpr const char* kCurrentCaption = "Ток I, А";

// Bound to toggled(true) rather than clicked: clicked fires also on the button
// that is already checked, which would write its texts over the user's.
template <typename Handler>
void OnChecked(QRadioButton* button, QObject* context, Handler handler) {
  QObject::connect(button, &QRadioButton::toggled, context, [handler](bool checked) {
    if (checked) RunReportingErrors(handler);
  });
}

// Liberation Sans at 11 pixels has the widths this layout was drawn for;
// the usual fallback, DejaVu Sans, is a good deal wider and clips captions.
QFont WindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

}  // namespace

TfTolvex_V10::TfTolvex_V10(QWidget* parent)
    : QDialog(parent),
      labelClicks_(new LabelClicks(this)),
      ownNumbers_(new OwnNumberTexts(this)),
      groupBoxStyle_(new GroupBoxStyle) {
  groupBoxStyle_->setParent(this);
  // Before the form adds the children: changing the flags re-parents the
  // window, and Qt then polishes every child again.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Before the controls exist, so that each is created with them.
  setFont(WindowFont());
  setPalette(WindowPalette());
  InstallScreenReaderInterfaces(*this);
  setupUi(this);
  materialButtons_ = {rbCu, rbAl, rbFe};
  static_assert(kEditCount == 28);
  fields_ = {ea1, ea2, eb1, eb2, eH,    eD,       eLambda, eRoe,   eRo, eSource1,
             ex,  ey,  ez,  eN,  eR,    eSource2, ej,      ejcond, eP,  eB0,
             eK0, eBx, eBy, eBz, eBmod, eFi0,     em,      eReady};
  setObjectName(QStringLiteral("fTolvex_V10"));
  for (QGroupBox* group : findChildren<QGroupBox*>()) group->setStyle(groupBoxStyle_);
  LetEnterReachDefaultButton(*this);
  // The phi shares the baseline of the captions beside it in its taller box.
  lFi02->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFixedSize(857, 738);
  setWindowIcon(AppIcon());
  Image1->setPixmap(CoilPicture());
  bbExit->setIcon(ExitGlyph());
  bbExit->setIconSize(QSize(18, 18));
  // Screen readers name a field by its caption; the status line has none.
  eReady->setAccessibleName(QStringLiteral("Строка состояния"));
  PrepareForScreenReaders(*this, *Image1, *eReady);
  showContactData();
  showPresets();
  writeStartTexts();
  fitLabelsToText();
  makeOnlyCheckedRadioTabStop();
  connectBindings();
  offerCopying();
  bCalc->setFocus(Qt::OtherFocusReason);
}

TfTolvex_V10::~TfTolvex_V10() = default;

void TfTolvex_V10::connectBindings() {
  const auto bindButton = [this](QPushButton* button, void (TfTolvex_V10::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
  };
  bindButton(bCalc, &TfTolvex_V10::bCalcClick);
  bindButton(bClear, &TfTolvex_V10::bClearClick);
  connect(bbExit, &QPushButton::clicked, this, &QWidget::close);

  const auto bindRadio = [this](QRadioButton* button, void (TfTolvex_V10::*handler)()) {
    OnChecked(button, this, [this, handler] { (this->*handler)(); });
  };
  bindRadio(rbU, &TfTolvex_V10::rbUClick);
  bindRadio(rbI, &TfTolvex_V10::rbIClick);
  bindRadio(rbCu, &TfTolvex_V10::rbCuClick);
  bindRadio(rbAl, &TfTolvex_V10::rbAlClick);
  bindRadio(rbFe, &TfTolvex_V10::rbFeClick);

  const std::array<std::pair<QLabel*, void (TfTolvex_V10::*)()>, 12> labels = {{
      {lRoeCu, &TfTolvex_V10::lRoeCuClick},
      {lRoeAl, &TfTolvex_V10::lRoeAlClick},
      {lRoeFe, &TfTolvex_V10::lRoeFeClick},
      {lRoCu, &TfTolvex_V10::lRoCuClick},
      {lRoAl, &TfTolvex_V10::lRoAlClick},
      {lRoFe, &TfTolvex_V10::lRoFeClick},
      {lLambda01, &TfTolvex_V10::lLambda01Click},
      {lLambda02, &TfTolvex_V10::lLambda02Click},
      {lLambda03, &TfTolvex_V10::lLambda03Click},
      {lC01, &TfTolvex_V10::lC01Click},
      {lC03, &TfTolvex_V10::lC03Click},
      {lC04, &TfTolvex_V10::lC04Click},
  }};
  for (const auto& [label, handler] : labels) {
    labelClicks_->bind(label, [this, handler = handler] { (this->*handler)(); });
  }
}

// Labels size themselves to their captions, whatever font the desktop gives.
// One measure of the caption's advance: QLabel's own size hint lays the text
// out several times over, a noticeable share of the start-up for fifty
// captions.
void TfTolvex_V10::fitToCaption(QLabel* label) {
  label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
}

void TfTolvex_V10::fitLabelsToText() {
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label != Image1 && label != lFi02) fitToCaption(label);
  }
}

void TfTolvex_V10::showContactData() {
  lC01->setText(QString::fromUtf8(contact::kName));
  lC02->setText(QString::fromUtf8(contact::kCountryCity));
  lC03->setText(QStringLiteral("E-mail: ") + QString::fromUtf8(contact::kEmail));
  lC04->setText(QStringLiteral("Сайт: ") + QString::fromUtf8(contact::kWebSite));
  lC05->setText(QStringLiteral("Тел./факс: ") + QString::fromUtf8(contact::kPhoneFax));
  lC06->setText(QStringLiteral("Моб. тел.: ") + QString::fromUtf8(contact::kMobile));
}

// The inputs and the results, in the order of the fields; the read-outs
// among them are the results from N on.
void TfTolvex_V10::offerCopying() {
  SelectWholeTextOnDoubleClick(*this);
  QList<QLineEdit*> values;
  QList<QLineEdit*> readOuts;
  for (int i = 0; i < kEditCount; ++i) {
    const auto field = static_cast<Edit>(i);
    if (field == Edit::Ready) continue;
    values << edit(field);
    if (i >= static_cast<int>(Edit::N)) readOuts << edit(field);
  }
  OfferCopyingValues(*this, values, readOuts);
  OfferFieldWindow(*this, *Image1, *bCalc, *this, readOuts);
  OfferEditMenus(*this);
}

void TfTolvex_V10::showPresets() {
  const std::array<QLabel*, 3> resistivityLabels = {lRoeCu, lRoeAl, lRoeFe};
  const std::array<QLabel*, 3> densityLabels = {lRoCu, lRoAl, lRoFe};
  for (std::size_t i = 0; i < presets::kMaterials.size(); ++i) {
    const presets::Material& material = presets::kMaterials[i];
    const QString name = QString::fromUtf8(material.name);
    materialButtons_[i]->setText(name);
    ownNumbers_->writeCaption(resistivityLabels[i], name + QStringLiteral(" %1"),
                              {material.resistivity});
    ownNumbers_->writeCaption(densityLabels[i], name + QStringLiteral(" %1"), {material.density});
  }
  const std::array<QLabel*, 3> packingLabels = {lLambda01, lLambda02, lLambda03};
  for (std::size_t i = 0; i < presets::kPackingFactors.size(); ++i) {
    const presets::PackingFactor& preset = presets::kPackingFactors[i];
    ownNumbers_->writeCaption(packingLabels[i],
                              QString::fromUtf8(preset.winding) + QStringLiteral(" %1 ... %2"),
                              {preset.lowest, preset.highest});
  }
  connect(ownNumbers_, &OwnNumberTexts::captionRewritten, this, &TfTolvex_V10::fitToCaption);
}

// The form holds the start texts with "."; they are rewritten in the
// notation the conversions expect. The material's two come from its preset.
// Setting them runs no binding. The hole width is shown, never read: like
// the other read-outs it keeps its notation when the settings change.
void TfTolvex_V10::writeStartTexts() {
  for (QLineEdit* field : {ea1, ea2, eb2, eH, eD, eLambda, eSource1, ex, ey, ez})
    ownNumbers_->write(field, field->text().toUtf8().constData());
  for (std::size_t i = 0; i < materialButtons_.size(); ++i) {
    if (materialButtons_[i]->isChecked()) writeMaterial(i);
  }
  eb1->setText(QString::fromStdString(InLocalNotation(eb1->text().toStdString())));
}

// Within a group of radio buttons only the checked one takes the focus by
// Tab; the arrow keys move between them.
void TfTolvex_V10::makeOnlyCheckedRadioTabStop() {
  for (QRadioButton* button : {rbCu, rbAl, rbFe, rbU, rbI}) {
    const auto update = [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    update(button->isChecked());
    connect(button, &QRadioButton::toggled, this, update);
  }
}

void TfTolvex_V10::keyPressEvent(QKeyEvent* event) {
  // No button answers Esc; a QDialog would close.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfTolvex_V10::bCalcClick() { Calculate(*this, model_); }

void TfTolvex_V10::bClearClick() { Clear(*this); }

void TfTolvex_V10::setLabelCaption(QLabel* label, const char* caption) {
  label->setText(QString::fromUtf8(caption));
  fitToCaption(label);
}

void TfTolvex_V10::rbUClick() {
  setLabelCaption(lSource1, kVoltageCaption);
  setLabelCaption(lSource2, kCurrentCaption);
}

void TfTolvex_V10::rbIClick() {
  setLabelCaption(lSource1, kCurrentCaption);
  setLabelCaption(lSource2, kVoltageCaption);
}

void TfTolvex_V10::writeMaterial(std::size_t material) {
  ownNumbers_->write(eRoe, presets::kMaterials[material].resistivity);
  ownNumbers_->write(eRo, presets::kMaterials[material].density);
}

// setChecked runs the radio button's handler only when the check changes, so
// the texts are written here as well: a label must put them back even when
// its material is already the one picked.
void TfTolvex_V10::selectMaterial(std::size_t material) {
  materialButtons_[material]->setChecked(true);
  writeMaterial(material);
}

void TfTolvex_V10::writePackingFactor(std::size_t preset) {
  ownNumbers_->write(eLambda, presets::kPackingFactors[preset].value);
}

void TfTolvex_V10::rbCuClick() { writeMaterial(kCopper); }
void TfTolvex_V10::rbAlClick() { writeMaterial(kAluminium); }
void TfTolvex_V10::rbFeClick() { writeMaterial(kIron); }
void TfTolvex_V10::lRoeCuClick() { selectMaterial(kCopper); }
void TfTolvex_V10::lRoeAlClick() { selectMaterial(kAluminium); }
void TfTolvex_V10::lRoeFeClick() { selectMaterial(kIron); }
void TfTolvex_V10::lRoCuClick() { selectMaterial(kCopper); }
void TfTolvex_V10::lRoAlClick() { selectMaterial(kAluminium); }
void TfTolvex_V10::lRoFeClick() { selectMaterial(kIron); }

void TfTolvex_V10::lLambda01Click() { writePackingFactor(0); }
void TfTolvex_V10::lLambda02Click() { writePackingFactor(1); }
void TfTolvex_V10::lLambda03Click() { writePackingFactor(2); }

void TfTolvex_V10::lC01Click() { eReady->setText(QStringLiteral("С уважением")); }
void TfTolvex_V10::lC03Click() { eReady->setText(QString::fromUtf8(contact::kEmail)); }
void TfTolvex_V10::lC04Click() { eReady->setText(QString::fromUtf8(contact::kWebSite)); }

QLineEdit* TfTolvex_V10::edit(Edit field) const {
  return fields_[static_cast<std::size_t>(field)];
}

std::string TfTolvex_V10::Text(Edit field) const { return edit(field)->text().toStdString(); }

void TfTolvex_V10::SetText(Edit field, const std::string& text) {
  edit(field)->setText(QString::fromStdString(text));
}

SourceKind TfTolvex_V10::Source() const {
  return rbI->isChecked() ? SourceKind::CurrentSource : SourceKind::VoltageSource;
}

}  // namespace tolvex
