/*
 * Gives marked labels a notification role for screen readers: marking sets a dynamic property on
 * the label, and a factory that Qt consults when it needs an interface looks for that property.
 */
#include "ui/GuideAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace zorvane::ui {

namespace {

const char* const kAnnouncedWhenShown = "zorvaneAnnouncedWhenShown";

class AnnouncedLabel : public QAccessibleWidget {
public:
    explicit AnnouncedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* GuideInterfaces(const QString& /*className*/, QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->property(kAnnouncedWhenShown).toBool()) {
        return new AnnouncedLabel(label);
    }
    // Null lets Qt try its other factories, so unmarked objects keep their usual interface.
    return nullptr;
}

void InstallGuideInterfaces() {
    // The static initialiser runs once, so marking several labels installs one factory.
    static const bool installed = [] {
        QAccessible::installFactory(GuideInterfaces);
        return true;
    }();
    (void)installed;
}

} // namespace

void MarkAnnouncedWhenShown(QLabel* label) {
    InstallGuideInterfaces();
    // Qt caches an object's interface, so set this before anything first asks for the label's.
    label->setProperty(kAnnouncedWhenShown, true);
}

} // namespace zorvane::ui
