#pragma once
// Driving a window as a user would: finding its controls by object name,
// clicking and typing. A control that is missing fails the test with its name.

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace zorvane::test {

// Stops the run at once: every later step would act on a control that is not there.
template <typename Control> Control& Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << name << " in " << window.objectName().toStdString();
        std::abort();
    }
    return *control;
}

inline void Click(const QWidget& window, const char* button) {
    QTest::mouseClick(&Find<QAbstractButton>(window, button), Qt::LeftButton);
}

// Replaces the box's text by typing, as a user selecting it all would.
inline void Type(const QWidget& window, const char* box, const QString& text) {
    auto& edit = Find<QLineEdit>(window, box);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

// One step of a walk through the controls: what it does, how, and the text
// shown afterwards.
struct ShownStep {
    const char* what;
    std::function<void()> act;
    const char* shown;
};

// Takes the steps in order and checks after each what shown() returns.
inline void ExpectShownAfterEachStep(const std::vector<ShownStep>& steps,
                                     const std::function<QString()>& shown) {
    for (const ShownStep& step : steps) {
        step.act();
        EXPECT_EQ(shown(), QString::fromLatin1(step.shown)) << step.what;
    }
}

inline std::vector<std::string> ToStd(const QStringList& texts) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        result.push_back(text.toStdString());
    }
    return result;
}

} // namespace zorvane::test
