#pragma once

#include <QDialog>
#include <array>

#include "coil_model.h"
#include "form_view.h"
#include "ui_main_window.h"

class QRadioButton;

namespace tolvex {

class GroupBoxStyle;
class LabelClicks;
class OwnNumberTexts;

// The calculator's one window. Its layout is fixed (main_window.ui); the
// controls are members under their own names, and every click binding is a
// method named after its control.
//
// A QDialog, for its keyboard handling: Enter presses the default button
// "Расчет", or the button that has the focus.
class TfTolvex_V10 : public QDialog, private Ui::TfTolvex_V10, private FormView {
  Q_OBJECT

 public:
  explicit TfTolvex_V10(QWidget* parent = nullptr);
  ~TfTolvex_V10() override;

  const CoilModel& model() const { return model_; }

  // The commands behind the controls. They let errors escape: the
  // connections deliver them to the error report.
  void bCalcClick();
  void bClearClick();
  void rbUClick();
  void rbIClick();
  void rbCuClick();
  void rbAlClick();
  void rbFeClick();
  void lRoeCuClick();
  void lRoeAlClick();
  void lRoeFeClick();
  void lRoCuClick();
  void lRoAlClick();
  void lRoFeClick();
  void lLambda01Click();
  void lLambda02Click();
  void lLambda03Click();
  void lC01Click();
  void lC03Click();
  void lC04Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void connectBindings();
  void fitLabelsToText();
  static void fitToCaption(QLabel* label);
  void showContactData();
  void showPresets();
  void offerCopying();
  void writeStartTexts();
  // Indices into presets::kMaterials.
  enum { kCopper, kAluminium, kIron };
  void selectMaterial(std::size_t material);
  void writeMaterial(std::size_t material);
  void writePackingFactor(std::size_t preset);
  void setLabelCaption(QLabel* label, const char* caption);
  void makeOnlyCheckedRadioTabStop();

  // FormView
  std::string Text(Edit field) const override;
  void SetText(Edit field, const std::string& text) override;
  SourceKind Source() const override;

  QLineEdit* edit(Edit field) const;

  // The radio button of each material, in the presets' order.
  std::array<QRadioButton*, 3> materialButtons_{};
  // The edit field of each Edit, in the enumeration's order.
  std::array<QLineEdit*, kEditCount> fields_{};
  CoilModel model_;
  LabelClicks* labelClicks_;
  OwnNumberTexts* ownNumbers_;
  GroupBoxStyle* groupBoxStyle_;
};

}  // namespace tolvex
