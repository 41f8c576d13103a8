#pragma once

#include <QAbstractButton>

// The radio's push-to-talk key: held with the mouse (any button), with
// Space while it has the focus, or with F8 anywhere in its window. It
// shows the radio's key picture, tells assistive tools that it is pressed
// and "talking" while held, and raises talkPressed/talkReleased once per
// hold, whichever way it was held.
class PushToTalkButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PushToTalkButton(QWidget *parent = nullptr);
    ~PushToTalkButton() override;

    bool isHeld() const { return m_held; }
    QSize sizeHint() const override { return {110, 110}; }

signals:
    void talkPressed();
    void talkReleased();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold(bool held);

    bool m_held = false;
};
