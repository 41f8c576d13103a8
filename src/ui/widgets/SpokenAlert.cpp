#include "SpokenAlert.h"

#include <QAccessibleWidget>

namespace {
// The alert's role for assistive tools; the rest is a label's.
class SpokenAlertAccessible : public QAccessibleWidget
{
public:
    explicit SpokenAlertAccessible(SpokenAlert *alert) : QAccessibleWidget(alert, alert->accessibleRole()) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpokenAlert *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spoken_alert_factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpokenAlert") && object && object->isWidgetType())
        return new SpokenAlertAccessible(static_cast<SpokenAlert *>(object));
    return nullptr;
}
} // namespace

SpokenAlert::SpokenAlert(QAccessible::Role role, QWidget *parent) : QLabel(parent), m_role(role)
{
    // Qt asks the factories for every object's interface: one registration serves all.
    static const bool installed = [] {
        QAccessible::installFactory(spoken_alert_factory);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    hide();
}

void SpokenAlert::say(const QString &text)
{
    // Shown anew, so that the reader hears it even when the text is the same.
    hide();
    setText(text);
    show();
    QAccessibleEvent shown(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}

void SpokenAlert::clear()
{
    hide();
    setText(QString());
}
