/*
 * Draws an alarm panel as a rounded, black-bordered rectangle filled with the current colour, with
 * a transparent caption label laid over the whole area. setColor repaints and picks white or blue
 * caption text for contrast. setAlarmText puts the alarm's text in the accessible description and
 * the tooltip, and any mouse press raises clicked.
 */
#include "AlarmPanel.h"

#include "ui/look/StationFont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

AlarmPanel::AlarmPanel(const QString &caption, const QString &captionName, QWidget *parent)
    : QWidget(parent), m_caption(new QLabel(caption, this))
{
    m_caption->setObjectName(captionName);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAttribute(Qt::WA_TranslucentBackground);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(station_font_px(13, true));
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    m_caption->setPalette(palette);
    setAccessibleName(caption);
    setAccessibleDescription(QString());
}

void AlarmPanel::setColor(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    // The caption stays readable on the dark half of the flash.
    QPalette palette = m_caption->palette();
    // A lightness of 0.3 gets white text, and one of 0.5 keeps blue.
    palette.setColor(QPalette::WindowText, colour.lightnessF() < 0.4 ? Qt::white : Qt::blue);
    m_caption->setPalette(palette);
    update();
}

void AlarmPanel::setAlarmText(const QString &text)
{
    setAccessibleDescription(text);
    setToolTip(text);
}

void AlarmPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_colour);
    // The half-pixel inset keeps the 1-pixel antialiased border inside the widget, so no edge is
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

void AlarmPanel::resizeEvent(QResizeEvent *)
{
    // The caption spans the whole panel, so AlignCenter centres it on the panel.
    m_caption->setGeometry(rect());
}

void AlarmPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
