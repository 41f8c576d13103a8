/*
 * Turns mouse, Space and F8 presses into one hold state for the talk key. Every path ends in
 * hold(), which ignores a repeat of the current state and any new hold while disabled, then sets
 * the pressed look and the accessible description and emits one signal per change. The
 * application-wide event filter, installed in the constructor and removed in the destructor,
 * catches F8 wherever it lands in the same window and records it in m_heldByF8. Losing the focus
 * ends a mouse or Space hold but not an F8 hold. Disabling, hiding, deactivating the window or
 * hiding it ends any hold.
 */
#include "PushToTalkButton.h"

#include "ui/look/Pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
const QString Talking = QStringLiteral("talking");
} // namespace

PushToTalkButton::PushToTalkButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Push to talk"));
    setToolTip(tr("Push to talk: hold the mouse button, Space, or F8"));
    // F8 reaches the window's focused widget, not this one.
    qApp->installEventFilter(this);
}

PushToTalkButton::~PushToTalkButton()
{
    qApp->removeEventFilter(this);
}

void PushToTalkButton::hold(bool held)
{
    // A second press or release of the same kind changes nothing, so talkPressed and talkReleased
    // alternate. A disabled key cannot start a hold but can still end one.
    if (held == m_held || (held && !isEnabled()))
        return;
    m_held = held;
    // Any release clears the F8 mark, so a later mouse hold ends on focus loss again.
    if (!held)
        m_heldByF8 = false;
    setDown(held);
    setAccessibleDescription(held ? Talking : QString());
    // Only the pressed flag is reported as changed; tools read the new state and the "talking"
    // description from the widget itself.
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
    if (held)
        emit talkPressed();
    else
        emit talkReleased();
}

void PushToTalkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), pictures::push_to_talk(size(), m_held));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PushToTalkButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hold(true);
}

void PushToTalkButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    hold(false);
}

void PushToTalkButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        hold(true);
}

void PushToTalkButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QAbstractButton::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat releases come with each repeat while Space is down; acting on them would end the
    // hold and start it again.
    if (!event->isAutoRepeat())
        hold(false);
}

void PushToTalkButton::changeEvent(QEvent *event)
{
    // Taken away while held (disabled, or the window lost): let go.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        hold(false);
    QAbstractButton::changeEvent(event);
}

void PushToTalkButton::focusOutEvent(QFocusEvent *event)
{
    // Space or the mouse held here ends with the focus; F8 is held anywhere in the window.
    if (!m_heldByF8)
        hold(false);
    QAbstractButton::focusOutEvent(event);
}

void PushToTalkButton::hideEvent(QHideEvent *event)
{
    hold(false);
    QAbstractButton::hideEvent(event);
}

bool PushToTalkButton::eventFilter(QObject *watched, QEvent *event)
{
    // The window lost the keyboard: whatever held the key, the release will
    // not come here.
    if (watched == window() && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)) {
        hold(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto *target = qobject_cast<QWidget *>(watched);
    // Only F8 aimed at a widget in this button's own window counts, and only while the button is
    // visible there; everything else passes on untouched.
    if (key->key() != Qt::Key_F8 || !target || target->window() != window() || !isVisibleTo(window()))
        return false;
    if (!key->isAutoRepeat()) {
        m_heldByF8 = event->type() == QEvent::KeyPress;
        hold(m_heldByF8);
    }
    // Returning true also swallows F8 auto-repeats, so the focused widget never sees the key.
    return true;
}
