// The Options page's generator options, walked row by row from the table the
// page itself reads: every option control of the page is a row, each row
// reads its own control, the strength line follows it, Reset brings its
// default back, it has a name and a caption, and Tab reaches it in the order
// of the .ui file's tab stops. What an option does to a run is in
// OptionRunTest (OptionsPageTest.cpp).

#include "ui/OptionControls.h"
#include "core/Generator.h"
#include "tests/support/MainWindowPages.h"
#include "ui/UpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace zorvane::test {
namespace {

using ui::ControlKind;
using ui::OptionControl;
using ui::OptionControls;

// The page's controls that set no generator option: how the list looks and
// the clipboard's clearing.
const QStringList kNotGeneratorOptions = {"cbColour", "cbClearClipboard", "edClearSeconds"};

// The .ui file's tab stops, in their order.
QStringList UiTabStops() {
    QFile file(QStringLiteral(ZORVANE_MAIN_UI));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << ZORVANE_MAIN_UI;
        return {};
    }
    QXmlStreamReader xml(&file);
    QStringList stops;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"tabstop") {
            stops.append(xml.readElementText());
        }
    }
    return stops;
}

class OptionControlsTest : public MainWindowPages {
protected:
    QWidget& Page() { return Get<QWidget>("tsOptions"); }
    QWidget& Control(const OptionControl& row) { return Get<QWidget>(row.name); }

    // Every row read from its control into the defaults.
    PasswordOptions Read() {
        PasswordOptions options;
        for (const OptionControl& row : OptionControls()) {
            row.read(Control(row), options);
        }
        return options;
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
        }
    }

    // What a user reads for the control: a check box's text, a box's or a
    // list's caption.
    QString Caption(const OptionControl& row) {
        if (row.kind == ControlKind::CheckBox) {
            return Get<QCheckBox>(row.name).text();
        }
        for (const QLabel* label : Page().findChildren<QLabel*>()) {
            if (label->buddy() == &Control(row)) {
                return label->text();
            }
        }
        return {};
    }
};

TEST_F(OptionControlsTest, EveryOptionControlOfThePageIsARowOfItsKind) {
    Open();
    QStringList rows;
    for (const OptionControl& row : OptionControls()) {
        rows.append(QString::fromLatin1(row.name));
        QWidget& control = Control(row);
        EXPECT_TRUE(Page().isAncestorOf(&control)) << row.name;
        const bool ofItsKind =
            row.kind == ControlKind::CheckBox ? qobject_cast<QCheckBox*>(&control) != nullptr
            : row.kind == ControlKind::List   ? qobject_cast<QComboBox*>(&control) != nullptr
                                              : qobject_cast<QLineEdit*>(&control) != nullptr;
        EXPECT_TRUE(ofItsKind) << row.name;
    }
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), rows.size()) << "a row twice";
    for (QWidget* control : Page().findChildren<QWidget*>()) {
        const bool setsSomething = qobject_cast<QCheckBox*>(control) != nullptr ||
                                   qobject_cast<QComboBox*>(control) != nullptr ||
                                   (qobject_cast<QLineEdit*>(control) != nullptr &&
                                    qobject_cast<QComboBox*>(control->parent()) == nullptr);
        if (setsSomething && !kNotGeneratorOptions.contains(control->objectName())) {
            EXPECT_TRUE(rows.contains(control->objectName()))
                << control->objectName().toStdString() << " is not in OptionControls()";
        }
    }
}

// Changed through its control, each row's option and no other leaves its
// default, the strength line is worked out again, and Reset brings every
// default back into the controls.
TEST_F(OptionControlsTest, EachRowFollowsItsControlAndResetBringsTheDefaultBack) {
    Open();
    ShowPage(1);
    const PasswordOptions defaults;
    for (const OptionControl& row : OptionControls()) {
        EXPECT_FALSE(row.differs(Read(), defaults)) << row.name << " starts away from its default";
    }
    const QString stale = QStringLiteral("not worked out again");
    for (const OptionControl& changed : OptionControls()) {
        Get<QLabel>("lblStatus").setText(stale);
        Change(changed);
        EXPECT_NE(Status(), stale) << changed.name << " is not followed by the strength line";
        const PasswordOptions read = Read();
        for (const OptionControl& row : OptionControls()) {
            EXPECT_EQ(row.differs(read, defaults), &row == &changed)
                << row.name << " after changing " << changed.name;
        }
        Click("btnReset");
        const PasswordOptions reset = Read();
        for (const OptionControl& row : OptionControls()) {
            EXPECT_FALSE(row.differs(reset, defaults)) << row.name << " after Reset";
        }
    }
}

// A screen reader says a name for each, no two alike; each has a caption.
TEST_F(OptionControlsTest, EveryRowIsNamedAndCaptioned) {
    Open();
    QSet<QString> names;
    for (const OptionControl& row : OptionControls()) {
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(&Control(row));
        ASSERT_NE(announced, nullptr) << row.name;
        const QString name = announced->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << row.name;
        EXPECT_FALSE(names.contains(name)) << row.name << " is said as another";
        names.insert(name);
        EXPECT_FALSE(Caption(row).isEmpty()) << row.name << ": no caption";
    }
}

// The .ui file's tab stops are the order: Tab walks the page's stops in it,
// every row among them.
TEST_F(OptionControlsTest, TabWalksThePageInTheOrderOfTheUiFile) {
    Open();
    ShowPage(1);
    QStringList pageStops;
    for (const QString& stop : UiTabStops()) {
        if (Page().isAncestorOf(Main().findChild<QWidget*>(stop))) {
            pageStops.append(stop);
        }
    }
    for (const OptionControl& row : OptionControls()) {
        EXPECT_TRUE(pageStops.contains(QString::fromLatin1(row.name))) << row.name;
    }
    ASSERT_FALSE(pageStops.isEmpty());
    Get<QWidget>(pageStops.first().toLatin1().constData()).setFocus();
    QStringList visited;
    for (qsizetype step = 0; step < pageStops.size() + 1; ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, pageStops + QStringList{pageStops.first()});
}

} // namespace
} // namespace zorvane::test
