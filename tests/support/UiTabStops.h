#pragma once
// The main window's Tab order as res/untMain.ui declares it, read from the
// file itself (its <tabstops>, which the window follows), so that the tests
// of the order follow a control added there without an edit of their own.

#include <QFile>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace zorvane::test {

// The .ui file's tab stops, in their order.
inline QStringList UiTabStops() {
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

// The .ui file's tab stops that lie on the page (a page of the window's
// tabs), in their order.
inline QStringList UiTabStopsOn(const QWidget& page) {
    QStringList onPage;
    for (const QString& stop : UiTabStops()) {
        if (page.findChild<QWidget*>(stop) != nullptr) {
            onPage.append(stop);
        }
    }
    return onPage;
}

// Where Tab lands among the stops, in their order: inside a group of radio
// buttons the arrow keys move, so Tab stops on the group once, on its
// checked button.
inline QStringList WhereTabLands(const QWidget& window, const QStringList& stops) {
    QStringList lands;
    for (const QString& stop : stops) {
        const auto* radio = window.findChild<QRadioButton*>(stop);
        if (radio == nullptr || radio->isChecked()) {
            lands.append(stop);
        }
    }
    return lands;
}

} // namespace zorvane::test
