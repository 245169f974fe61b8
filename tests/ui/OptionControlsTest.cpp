// The generator options of the window's two pages, walked row by row from
// the tables the pages themselves read: every option control of a page is a
// row, each opens showing its default, each row reads its own control, the
// strength line follows it, the
// Options page's Reset brings its rows' defaults back and leaves the General
// page's alone, each has a name and a caption, and Tab reaches the Options
// page's rows in the order of the .ui file's tab stops. What an option does
// to a run is in OptionRunTest (OptionsPageTest.cpp).

#include "ui/OptionControls.h"
#include "core/Generator.h"
#include "tests/support/MainWindowPages.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UiTabStops.h"
#include "ui/UpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace zorvane::test {
namespace {

using ui::ControlKind;
using ui::OptionControl;
using ui::RadioChoice;

// A page of the window and the rows of its generator options.
struct PageRows {
    const char* name;
    int tab;
    std::span<const OptionControl> (*rows)();
    // The page's controls that set no generator option.
    QStringList notOptions;
    // Whether the page's defaults come back on Reset: the Options page's do,
    // the General page's stay as the user set them.
    bool resetBringsDefaults;
};

const PageRows kPages[] = {
    {"tsGeneral", 0, &ui::GeneralControls, {}, false},
    // How the list looks and the clipboard's clearing.
    {"tsOptions", 1, &ui::OptionControls, {"cbColour", "cbClearClipboard", "edClearSeconds"}, true},
};

// Whether the control is one a user sets something with.
bool SetsSomething(const QWidget& control) {
    return qobject_cast<const QCheckBox*>(&control) != nullptr ||
           qobject_cast<const QComboBox*>(&control) != nullptr ||
           qobject_cast<const QRadioButton*>(&control) != nullptr ||
           (qobject_cast<const QLineEdit*>(&control) != nullptr &&
            qobject_cast<const QComboBox*>(control.parent()) == nullptr);
}

class OptionControlsTest : public MainWindowPages {
protected:
    QWidget& Page(const PageRows& page) { return Get<QWidget>(page.name); }
    QWidget& Control(const OptionControl& row) { return Get<QWidget>(row.name); }
    QWidget& ShownThrough(const OptionControl& row) {
        return row.arrows != nullptr ? Get<QWidget>(row.arrows) : Control(row);
    }
    QRadioButton* Button(const OptionControl& row, const RadioChoice& button) {
        return Control(row).findChild<QRadioButton*>(QString::fromLatin1(button.name),
                                                     Qt::FindDirectChildrenOnly);
    }

    // Every row of both pages.
    static std::vector<const OptionControl*> AllRows() {
        std::vector<const OptionControl*> rows;
        for (const PageRows& page : kPages) {
            for (const OptionControl& row : page.rows()) {
                rows.push_back(&row);
            }
        }
        return rows;
    }

    // Every row read from its control into the defaults.
    PasswordOptions Read() {
        PasswordOptions options;
        for (const OptionControl* row : AllRows()) {
            row->read(Control(*row), options);
        }
        return options;
    }

    // The controls a user meets for the row: a radio group's buttons, or
    // the row's own control.
    std::vector<QWidget*> MetByTheUser(const OptionControl& row) {
        if (row.kind != ControlKind::RadioGroup) {
            return {&Control(row)};
        }
        std::vector<QWidget*> buttons;
        for (const RadioChoice& button : row.buttons) {
            buttons.push_back(Button(row, button));
        }
        return buttons;
    }

    bool OfItsKind(const OptionControl& row) {
        QWidget& control = Control(row);
        switch (row.kind) {
        case ControlKind::CheckBox:
            return qobject_cast<QCheckBox*>(&control) != nullptr;
        case ControlKind::List:
            return qobject_cast<QComboBox*>(&control) != nullptr;
        case ControlKind::TextBox:
        case ControlKind::NumberBox:
            return qobject_cast<QLineEdit*>(&control) != nullptr;
        case ControlKind::RadioGroup: {
            // Its buttons, and no other, exclude one another.
            const auto children = control.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            const std::vector<QWidget*> buttons = MetByTheUser(row);
            return !buttons.empty() && std::ranges::count(buttons, nullptr) == 0 &&
                   children.size() == static_cast<qsizetype>(buttons.size());
        }
        }
        return false;
    }

    // Sets the row's control away from its default, as a user would.
    void Change(const OptionControl& row) {
        switch (row.kind) {
        case ControlKind::CheckBox:
            Click(row.name);
            break;
        case ControlKind::TextBox:
            Type(row.name, QStringLiteral("~"));
            break;
        case ControlKind::NumberBox:
            QTest::mouseClick(Get<ui::UpDown>(row.arrows).UpButton(), Qt::LeftButton);
            break;
        case ControlKind::List: {
            const auto& list = Get<QComboBox>(row.name);
            Choose(row.name, (list.currentIndex() + 1) % list.count());
            break;
        }
        case ControlKind::RadioGroup: {
            // The button after the checked one.
            std::size_t checked = 0;
            while (checked < row.buttons.size() &&
                   !Button(row, row.buttons[checked])->isChecked()) {
                ++checked;
            }
            Click(row.buttons[(checked + 1) % row.buttons.size()].name);
            break;
        }
        }
    }

    // What the row's controls show, one entry a control a user meets: ticked
    // or not, a box's text, a list's position.
    QStringList Showing(const OptionControl& row) {
        QStringList shown;
        for (QWidget* control : MetByTheUser(row)) {
            if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
                shown.append(button->isChecked() ? QStringLiteral("ticked")
                                                 : QStringLiteral("not ticked"));
            } else if (const auto* box = qobject_cast<QLineEdit*>(control)) {
                shown.append(box->text());
            } else if (const auto* list = qobject_cast<QComboBox*>(control)) {
                shown.append(QString::number(list->currentIndex()));
            }
        }
        return shown;
    }

    // What a user reads for the control: a button's text, a box's or a
    // list's caption.
    QString Caption(const PageRows& page, const QWidget& control) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            return button->text();
        }
        for (const QLabel* label : Page(page).findChildren<QLabel*>()) {
            if (label->buddy() == &control) {
                return label->text();
            }
        }
        return {};
    }
};

TEST_F(OptionControlsTest, EveryOptionControlOfThePageIsARowOfItsKind) {
    Open();
    for (const PageRows& page : kPages) {
        QStringList controls; // the rows' controls a user sets, a group's buttons each
        for (const OptionControl& row : page.rows()) {
            EXPECT_TRUE(Page(page).isAncestorOf(&Control(row))) << row.name;
            ASSERT_TRUE(OfItsKind(row)) << row.name;
            for (const QWidget* control : MetByTheUser(row)) {
                controls.append(control->objectName());
            }
        }
        EXPECT_EQ(QSet<QString>(controls.begin(), controls.end()).size(), controls.size())
            << page.name << ": a control in two rows";
        for (QWidget* control : Page(page).findChildren<QWidget*>()) {
            if (SetsSomething(*control) && !page.notOptions.contains(control->objectName())) {
                EXPECT_TRUE(controls.contains(control->objectName()))
                    << control->objectName().toStdString() << " is not in the rows of "
                    << page.name;
            }
        }
    }
}

// A window opened afresh shows every row of both pages as the row shows
// the default options: showing them again changes nothing a user sees.
TEST_F(OptionControlsTest, EveryRowOpensShowingTheDefaultOptions) {
    Open();
    const PasswordOptions defaults;
    for (const OptionControl* row : AllRows()) {
        const QStringList opened = Showing(*row);
        ASSERT_FALSE(opened.isEmpty()) << row->name;
        row->show(ShownThrough(*row), defaults);
        EXPECT_EQ(ToStd(Showing(*row)), ToStd(opened))
            << row->name << " opens away from its default";
    }
}

// Changed through its control, each row's option and no other leaves its
// default, and the strength line is worked out again. The Options page's
// Reset then brings back every default of its own rows and none of the
// General page's, which the rows themselves show again.
TEST_F(OptionControlsTest, EachRowFollowsItsControlAndResetBringsTheOptionsPageBack) {
    Open();
    const PasswordOptions defaults;
    for (const OptionControl* row : AllRows()) {
        EXPECT_FALSE(row->differs(Read(), defaults))
            << row->name << " starts away from its default";
    }
    const QString stale = QStringLiteral("not worked out again");
    for (const PageRows& page : kPages) {
        for (const OptionControl& changed : page.rows()) {
            ShowPage(page.tab);
            Get<QLabel>("lblStatus").setText(stale);
            Change(changed);
            EXPECT_NE(Status(), stale) << changed.name << " is not followed by the strength line";
            const PasswordOptions read = Read();
            for (const OptionControl* row : AllRows()) {
                EXPECT_EQ(row->differs(read, defaults), row == &changed)
                    << row->name << " after changing " << changed.name;
            }
            ShowPage(1);
            Click("btnReset");
            const PasswordOptions reset = Read();
            for (const OptionControl* row : AllRows()) {
                EXPECT_EQ(row->differs(reset, defaults),
                          row == &changed && !page.resetBringsDefaults)
                    << row->name << " after Reset";
            }
            changed.show(ShownThrough(changed), defaults);
            EXPECT_FALSE(changed.differs(Read(), defaults)) << changed.name << " shown again";
        }
    }
}

// A screen reader says a name for each, no two alike on a page; each has a
// caption.
TEST_F(OptionControlsTest, EveryRowIsNamedAndCaptioned) {
    Open();
    for (const PageRows& page : kPages) {
        QSet<QString> names;
        for (const OptionControl& row : page.rows()) {
            for (QWidget* control : MetByTheUser(row)) {
                ASSERT_NE(control, nullptr) << row.name;
                const char* shown = qPrintable(control->objectName());
                QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(announced, nullptr) << shown;
                const QString name = announced->text(QAccessible::Name);
                EXPECT_FALSE(name.isEmpty()) << shown;
                EXPECT_FALSE(names.contains(name)) << shown << " is said as another";
                names.insert(name);
                EXPECT_FALSE(Caption(page, *control).isEmpty()) << shown << ": no caption";
            }
        }
    }
}

// The .ui file's tab stops are the order, and every row's controls are among
// them: Tab walks the Options page's stops in it. On the General page Tab
// lands on a radio group's chosen button alone: MainWindowTest and
// KeyboardTest walk that.
TEST_F(OptionControlsTest, TabWalksThePageInTheOrderOfTheUiFile) {
    Open();
    for (const PageRows& page : kPages) {
        const QStringList pageStops = UiTabStopsOn(Page(page));
        for (const OptionControl& row : page.rows()) {
            for (const QWidget* control : MetByTheUser(row)) {
                EXPECT_TRUE(pageStops.contains(control->objectName()))
                    << control->objectName().toStdString() << " is no tab stop of " << page.name;
            }
        }
    }
    ShowPage(1);
    const QStringList pageStops = WhereTabLands(Main(), UiTabStopsOn(Page(kPages[1])));
    ASSERT_FALSE(pageStops.isEmpty());
    Get<QWidget>(pageStops.first().toLatin1().constData()).setFocus();
    QStringList visited;
    for (qsizetype step = 0; step < pageStops.size() + 1; ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(ToStd(visited), ToStd(pageStops + QStringList{pageStops.first()}));
}

} // namespace
} // namespace zorvane::test
