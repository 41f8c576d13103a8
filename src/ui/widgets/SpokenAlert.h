#pragma once

#include <QAccessible>
#include <QLabel>

// A line of text a screen reader speaks as soon as it shows, wherever the
// focus is: an object of the alert role (or a notification's) that is
// shown anew with each text. Qt's own alert event does not reach AT-SPI
// screen readers on every Qt; an alert that shows does. Sighted users read
// the same line.
class SpokenAlert : public QLabel
{
    Q_OBJECT
public:
    // role: QAccessible::AlertMessage for alarms, Notification for what is
    // only news (a channel change).
    explicit SpokenAlert(QAccessible::Role role, QWidget *parent = nullptr);

    QAccessible::Role accessibleRole() const { return m_role; }
    // Shows text, said at once.
    void say(const QString &text);
    // Hides it, and keeps still.
    void clear();

private:
    QAccessible::Role m_role;
};
