/*
 * Describes a QLineEdit to assistive technology: its name from the caption on show, its value,
 * state and label, and its text with cursor and selection. Qt asks interface_cast for the text and
 * editing interfaces, and their calls land on the same object. Nothing is cached: each answer is
 * read from the field when asked, and each change is made on the field itself.
 */
#include "edit_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include "edit_caption.h"

namespace tolvex {

namespace {

class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit& field)
      : QAccessibleWidget(&field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The result travels as void*, so the cast to the exact base must happen here: each base sits
    // at its own address within the object, and a bare `this` would point to the wrong one.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return field().text();
    // A name set explicitly on the field wins over the caption; with neither, Qt's own answer
    // stands.
    if (kind == QAccessible::Name && field().accessibleName().isEmpty()) {
      const QString caption = CaptionText(CaptionLabels(field()));
      if (!caption.isEmpty()) return caption;
    }
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value)
      field().setText(text);
    else
      QAccessibleWidget::setText(kind, text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (field().isReadOnly())
      state.readOnly = true;
    else
      state.editable = true;
    state.selectableText = true;
    return state;
  }

  // The caption's first label alone, in place of Qt's guess, which adds the
  // group box around the field. Qt hands each label to AT-SPI as a relation
  // of its own, and Orca reads only the first: that label carries the whole
  // caption as its name (PrepareForScreenReaders).
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> result =
        QAccessibleWidget::relations(match);
    const QList<QLabel*> caption = CaptionLabels(field());
    // Without a caption Qt's guess is better than no label, so it stays.
    if (!match.testFlag(QAccessible::Label) || caption.isEmpty()) return result;
    // Qt's labels go first, otherwise the caption would be added beside them instead of replacing
    // them.
    result.removeIf(
        [](const auto& relation) { return relation.second.testFlag(QAccessible::Label); });
    if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(caption.first()))
      result.append({label, QAccessible::Label});
    return result;
  }

  // QAccessibleTextInterface
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // The field draws its text in one font and colour: one run, no
    // attributes. An offset outside the text has a run of no length.
    const int length = characterCount();
    // The offset just past the last character counts as inside, since the cursor can stand there.
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? length : offset;
    return QString();
  }
  int characterCount() const override { return static_cast<int>(field().text().size()); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return QString();
    return field().text().mid(startOffset, endOffset - startOffset);
  }
  // Qt's own text interface splits the text into words and lines; -2
  // stands for the cursor's place.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundary, startOffset,
                                                  endOffset);
  }
  int cursorPosition() const override { return field().cursorPosition(); }
  void setCursorPosition(int position) override { field().setCursorPosition(position); }
  // A line edit has at most one selection, so index 0 is the only valid one; the methods below
  // ignore others.
  int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !field().hasSelectedText()) return;
    *startOffset = field().selectionStart();
    *endOffset = field().selectionEnd();
  }
  void addSelection(int startOffset, int endOffset) override {
    // With room for one selection only, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) field().deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    // The interface gives an end, QLineEdit wants a length: offsets 2 and 5 become start 2, length
    // 3.
    if (index == 0) field().setSelection(startOffset, endOffset - startOffset);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // Moving the cursor scrolls the field. The end goes first and the start last, so the start is
    // in view even when the whole range does not fit; the cursor stays at the start.
    field().setCursorPosition(endIndex);
    field().setCursorPosition(startIndex);
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field().cursorPositionAt(field().mapFromGlobal(point));
  }
  // Measured from the cursor, whose place the field reports: the texts are
  // numbers, written left to right.
  QRect characterRect(int offset) const override {
    const QString text = field().text();
    // The place after the last character holds no character, so it has no rectangle.
    if (offset < 0 || offset >= text.size()) return QRect();
    const QFontMetrics metrics = field().fontMetrics();
    const QRect cursor = field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor's rectangle already accounts for scrolling, so only the distance between the two
    // places is added. With digits 7 pixels wide, the cursor at 3 and offset 1, x is the cursor's
    // x + 7 - 21, 14 pixels to its left.
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(field().cursorPosition()));
    const QRect box(x, cursor.y(), metrics.horizontalAdvance(text.at(offset)), cursor.height());
    return QRect(field().mapToGlobal(box.topLeft()), box.size());
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override {
    // The end offset is exclusive: deleting 1 to 3 from "1234" leaves "14". Like the two edits
    // below, this replaces the whole text through setText, which emits textChanged but not
    // textEdited and moves the cursor to the end.
    field().setText(field().text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    field().setText(field().text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // The cast holds because the constructor accepts nothing but a QLineEdit.
  QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }
  // Applied before Qt's text splitting, so that it receives a real position instead of -2; other
  // offsets pass unchanged.
  int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

QAccessibleInterface* NewEditAccessible(QLineEdit& field) { return new FieldAccessible(field); }

}  // namespace tolvex
