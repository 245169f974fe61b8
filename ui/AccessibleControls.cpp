/*
 * Describes some of the program's controls to screen readers, through a factory registered with
 * QAccessible that picks a description by class name and declines whatever it does not handle. A
 * number box counts as a spin button only if it carries a property pointing to its spinner, so
 * that property has to be set before Qt asks for the description. The descriptions keep no copy of
 * a control's text or state but read the widget at each question. The remaining functions send the
 * events that make a reader ask again after a value, a choice or a label changes.
 */
#include "ui/AccessibleControls.h"

#include "core/Errors.h"
#include "core/untGenLib.h"
#include "ui/UpDown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace zorvane::ui {

namespace {

// Written by DescribeAsSpinButton and read by SpinnerOf, with the spinner stored as a plain
// QObject pointer; both sides must agree on the name and that type.
const char* const kSpinnerProperty = "zorvaneSpinner";

// The text of a control that shows one short line: a number or a chosen
// item has no words or sentences, so every unit larger than a character is
// the whole line.
class OneLineText : public QAccessibleTextInterface {
public:
    // The end is exclusive: of "250", text(1, 3) is "50". A negative length must be clamped
    // because mid() takes -1 to mean the rest of the string.
    QString text(int start, int end) const override {
        return Line().mid(start, std::max(end - start, 0));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        // With "250", the character before offset 2 is "5", reported as 1 to 2. A larger unit
        // passes -1, because nothing comes before the only line.
        return Unit(type == QAccessible::CharBoundary ? offset - 1 : -1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return Unit(type == QAccessible::CharBoundary ? offset + 1 : -1, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        // Whatever the offset, a larger unit is the line itself, hence the 0.
        return Unit(type == QAccessible::CharBoundary ? offset : 0, type, start, end);
    }
    int characterCount() const override { return static_cast<int>(Line().size()); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        // No formatting to report, and the range set above says so for the whole line at once.
        return {};
    }

protected:
    // Supplies the current text of the control; the methods above build on this alone.
    virtual QString Line() const = 0;

private:
    // The character at offset, or the whole line at 0; nothing at -1.
    QString Unit(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
        const QString line = Line();
        // Also catches an empty line, where even offset 0 is out of range, and a caret after the
        // last character. Both offsets become -1 to say that no unit was found.
        if (offset < 0 || offset >= line.size() ||
            (type != QAccessible::CharBoundary && offset != 0)) {
            *start = *end = -1;
            return {};
        }
        *start = type == QAccessible::CharBoundary ? offset : 0;
        *end = type == QAccessible::CharBoundary ? offset + 1 : static_cast<int>(line.size());
        return line.mid(*start, *end - *start);
    }
};

// One line shown, not typed: no caret and no selection.
class ShownLineText : public OneLineText {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // No position is matched to a character, in keeping with the empty rectangle above.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

// A number box with its spinner, described as one spin button. Its text can
// be typed, selected and read as in any box; Orca reads the text, not the
// value, so the value is the number the box holds.
class SpinButtonAccessible final : public QAccessibleWidget,
                                   public OneLineText,
                                   public QAccessibleEditableTextInterface,
                                   public QAccessibleValueInterface {
public:
    SpinButtonAccessible(QLineEdit* box, UpDown* spinner)
        : QAccessibleWidget(box, QAccessible::SpinBox), spinner_(spinner) {}

    // Each interface is a separate base at its own address inside the object. Since the result is
    // a void pointer, the cast must pick the right base first; returning plain this would hand
    // callers the wrong one. Actions and the rest come from QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Asked afresh each time, so making the box read-only later is reported too.
        state.editable = !Box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        // The text exactly as typed, even when it is no number; currentValue() is the one that
        // falls back to the spinner.
        return type == QAccessible::Value ? Box().text() : QAccessibleWidget::text(type);
    }

    // The arrows as actions.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& name) override {
        // With the spinner gone, both arrow names go on to the base class instead of reaching a
        // null pointer.
        if (spinner_ != nullptr && name == QAccessibleActionInterface::increaseAction()) {
            spinner_->StepBy(+1);
        } else if (spinner_ != nullptr && name == QAccessibleActionInterface::decreaseAction()) {
            spinner_->StepBy(-1);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    // Value: the number in the box, or where the arrows last left it while
    // the box holds something else.
    QVariant currentValue() const override {
        // With "abc" in the box and the spinner at 10, the answer is 10; without a spinner it is
        // an invalid QVariant.
        try {
            return static_cast<int>(StrToInt(Box().text().toStdString()));
        } catch (const ConvertError&) {
            return spinner_ != nullptr ? spinner_->Position() : QVariant();
        }
    }
    void setCurrentValue(const QVariant& value) override {
        // The new value goes to the spinner, not into the box directly. Without a spinner the
        // request is ignored, and a value that is no number arrives as 0.
        if (spinner_ != nullptr) {
            spinner_->SetPosition(value.toInt());
        }
    }
    QVariant maximumValue() const override {
        return spinner_ != nullptr ? spinner_->Maximum() : QVariant();
    }
    QVariant minimumValue() const override {
        return spinner_ != nullptr ? spinner_->Minimum() : QVariant();
    }
    // Matches the single step that doAction() takes up or down.
    QVariant minimumStepSize() const override { return 1; }

    // Text: the box's own, with its caret and selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has one selection at most, so only index 0 can name it. The check comes
        // first because selectionStart() is -1 when nothing is selected.
        if (index == 0 && Box().hasSelectedText()) {
            *start = Box().selectionStart();
            *end = *start + Box().selectionLength();
        }
    }
    int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
    // As the box holds a single selection, adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Box().deselect(); }
    // QLineEdit wants a length, not an end: 1 to 3 becomes a start of 1 and a length of 2.
    void setSelection(int, int start, int end) override { Box().setSelection(start, end - start); }
    int cursorPosition() const override { return Box().cursorPosition(); }
    void setCursorPosition(int position) override { Box().setCursorPosition(position); }
    // Measured from the caret, which knows how far the text is scrolled.
    QRect characterRect(int offset) const override {
        const QLineEdit& box = Box();
        const QString text = box.text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics = box.fontMetrics();
        const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Steps from the caret by the difference of two text widths. With the caret at x 40 after
        // "250" and digits 8 wide, the character at offset 1 starts at 40 + 8 - 24 = 24.
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box.cursorPosition()));
        const QRect inBox(x, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                          caret.height());
        // Accessibility clients work in screen coordinates, while the caret's rectangle is in
        // those of the box.
        return QRect(box.mapToGlobal(inBox.topLeft()), inBox.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The nearest caret position is returned, so a point past the end gives the text's length
        // rather than -1.
        return Box().cursorPositionAt(Box().mapFromGlobal(point));
    }
    // A line edit scrolls to keep its caret in view, so moving the caret does the scrolling; the
    // end of the range is not used.
    void scrollToSubstring(int start, int) override { Box().setCursorPosition(start); }
    void deleteText(int start, int end) override {
        QString text = Box().text();
        text.remove(start, end - start);
        // setText() emits textChanged but not textEdited, clears the undo history and leaves the
        // caret at the end. The two methods below share this.
        Box().setText(text);
    }
    void insertText(int offset, const QString& inserted) override {
        QString text = Box().text();
        text.insert(offset, inserted);
        Box().setText(text);
    }
    void replaceText(int start, int end, const QString& replacement) override {
        QString text = Box().text();
        // Done in one setText(), so listeners never see the text with the old part gone and the
        // new part not yet in. Replacing 0 to 1 of "250" with "3" gives "350".
        text.replace(start, end - start, replacement);
        Box().setText(text);
    }

protected:
    QString Line() const override { return Box().text(); }

private:
    // The cast holds because DescribeControl creates this description only for a QLineEdit.
    QLineEdit& Box() const { return *static_cast<QLineEdit*>(widget()); }

    // Becomes null by itself when the spinner is destroyed, which may happen while the box and
    // this description live on; hence the null checks above.
    QPointer<UpDown> spinner_;
};

// A drop-down list that cannot be typed into. Its chosen item is its text,
// which Orca reads as the list's value; its one child is the list of items,
// as Qt gives it.
class ChoiceListAccessible final : public QAccessibleWidget, public ShownLineText {
public:
    explicit ChoiceListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {
        // Lets Qt report objects connected to this signal as controlled by the list. The text must
        // match the signal's signature.
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? List().currentText() : QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Open means that the view of items is visible; expanded and collapsed must stay opposites
        // of each other.
        const bool open = List().view()->isVisible();
        state.expandable = true;
        state.expanded = open;
        state.collapsed = !open;
        state.hasPopup = true;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List().view()) : nullptr;
    }
    // The inverse of child(): the view is 0 and anything else, null included, is -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List().view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::showMenuAction()) {
            List().showPopup();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

protected:
    QString Line() const override { return List().currentText(); }

private:
    // Relies on DescribeControl, which creates this description only for a QComboBox that is not
    // editable.
    QComboBox& List() const { return *static_cast<QComboBox*>(widget()); }
};

// A label that screen readers announce: Orca reads a notification as it shows.
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override {
        // A name set on purpose wins. Otherwise the label's current text serves as its name, so a
        // changed text is what the reader gets next.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(type);
    }
};

// Null for a box that never went through DescribeAsSpinButton: an unset property gives an invalid
// QVariant, which converts to a null pointer.
UpDown* SpinnerOf(const QObject& box) {
    return qobject_cast<UpDown*>(box.property(kSpinnerProperty).value<QObject*>());
}

// Qt asks with the object's own class name first and then with those of its base classes, so a
// class derived from QLineEdit is matched as well. Returning null declines, and Qt goes on looking
// for another description.
QAccessibleInterface* DescribeControl(const QString& className, QObject* object) {
    // The casts below take a widget for granted, so other objects are turned away first.
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("QLineEdit")) {
        if (UpDown* spinner = SpinnerOf(*object)) {
            return new SpinButtonAccessible(static_cast<QLineEdit*>(object), spinner);
        }
    } else if (className == QLatin1String("QComboBox")) {
        auto* list = static_cast<QComboBox*>(object);
        // A list that can be typed into is left to Qt's own description, since
        // ChoiceListAccessible offers no caret or editing.
        if (!list->isEditable()) {
            return new ChoiceListAccessible(list);
        }
    } else if (className == QLatin1String("QStackedWidget") &&
               qobject_cast<QTabWidget*>(object->parent()) != nullptr) {
        // The pages of a tab control: an unnamed pane, which a screen reader
        // passes over, rather than a layered pane it names on every entry.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    } else if (className == QLatin1String(AnnouncedLabel::staticMetaObject.className())) {
        return new NotificationAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // The static is initialised on the first call only, so calling this for each box registers the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(&DescribeControl);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescribeAsSpinButton(QLineEdit& box, UpDown& spinner) {
    InstallAccessibleControls();
    // Must come before the query below: without the property the factory would decline, and Qt's
    // plain description would be made and kept.
    box.setProperty(kSpinnerProperty, QVariant::fromValue(static_cast<QObject*>(&spinner)));
    // Setting up the box may already have made Qt's plain description of it;
    // dropping it makes the next question bring the spin button.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&box);
    // Qt keeps one description per object and returns it from then on, which is why a plain one
    // has to be deleted. One that is already a spin button stays.
    if (described != nullptr && described->role() != QAccessible::SpinBox) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
    }
}

void AnnounceValueChange(QLineEdit& box, int value) {
    // Can live on the stack, since updateAccessibility() is finished with the event when it
    // returns.
    QAccessibleValueChangeEvent event(&box, value);
    QAccessible::updateAccessibility(&event);
}

void AnnounceEveryChoice(QComboBox& list) {
    // The list is also the context object, so the connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list](int index) {
        // Nothing is sent when no assistive client is active, when the index is -1 because no item
        // is chosen, or when the list lacks the focus, as when the program changes the choice
        // itself.
        if (!QAccessible::isActive() || index < 0 || !list.hasFocus() || list.view()->isVisible()) {
            return; // an open list's items take the focus themselves
        }
        // While the list is closed, the keyboard focus stays on the list itself. Sending a focus
        // event for the chosen item's cell makes the reader speak that item. Each step of the
        // lookup may yield null, and then nothing is sent.
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list.view());
        QAccessibleTableInterface* table = items != nullptr ? items->tableInterface() : nullptr;
        QAccessibleInterface* chosen =
            table != nullptr ? table->cellAt(index, list.modelColumn()) : nullptr;
        if (chosen != nullptr) {
            QAccessibleEvent event(chosen, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

// Set the text before calling: the event carries none, and the reader fetches it through
// NotificationAccessible::text().
void AnnouncedLabel::Announce() {
    // Shown anew to the screen reader, without flicker on the screen.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace zorvane::ui
