#pragma once

// A window walked as a keyboard-only user and a screen reader meet it:
// Tab from the window's first control round the whole chain, then the
// faults found: a control Tab never reaches, a reached control without a
// name, a picture that acts as a button.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace keyboard_walk {

inline bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w)
           || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLineEdit *>(w);
}

// Parts of a control (a combo box's line edit) are reached through it.
inline bool isPartOfAControl(QWidget *w)
{
    QWidget *p = w->parentWidget();
    return p
           && (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QAbstractSpinBox *>(p)
               || qobject_cast<QComboBox *>(p));
}

inline QString describe(QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The widgets Tab visits, in order, from the window's first control until
// the chain comes round (at most 400 presses).
inline QList<QWidget *> tabChain(QWidget *window)
{
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QWidget *first = window->nextInFocusChain();
    while (first != window && !(first->focusPolicy() & Qt::TabFocus && first->isVisible() && first->isEnabled()))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited;
    for (int i = 0; i < 400; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (!now || (visited.contains(now) && now == visited.first()))
            break;
        if (!visited.contains(now))
            visited << now;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return visited;
}

// The faults, one line each; empty when the window passes.
inline QStringList faults(QWidget *window)
{
    QStringList out;
    const QList<QWidget *> reached = tabChain(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        // A picture or a text that reacts to the mouse like a button.
        if (a && (a->role() == QAccessible::Graphic || a->role() == QAccessible::StaticText)
            && w->cursor().shape() == Qt::PointingHandCursor)
            out << QStringLiteral("a picture acts as a button: %1").arg(describe(w));
        // A screen reader announces whatever says it can take focus: it needs a name.
        if (a && a->state().focusable && !isPartOfAControl(w) && a->text(QAccessible::Name).trimmed().isEmpty())
            out << QStringLiteral("no name: %1").arg(describe(w));
        if (!isControl(w) || isPartOfAControl(w) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!reached.contains(w))
            out << QStringLiteral("Tab never reaches %1").arg(describe(w));
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            out << QStringLiteral("no name: %1").arg(describe(w));
    }
    out.removeDuplicates();
    return out;
}

} // namespace keyboard_walk
