#pragma once

#include <QAbstractButton>

// The radio's push-to-talk key: held with the mouse (any button), with
// Space while it has the focus, or with F8 anywhere in its window. It
// shows the radio's key picture, tells assistive tools that it is pressed
// and "talking" while held, and raises talkPressed/talkReleased once per
// hold, whichever way it was held. A hold ends when its window loses the
// keyboard (another window, a dialog) or the key loses the focus: a key
// release that goes elsewhere must not leave the radio transmitting.
class PushToTalkButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PushToTalkButton(QWidget *parent = nullptr);
    ~PushToTalkButton() override;

    bool isHeld() const { return m_held; }
    // Lets go as if the key were released (the microphone failed).
    void release() { hold(false); }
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
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold(bool held);

    bool m_held = false;
    bool m_heldByF8 = false; // held from anywhere in the window, not by the focus
};
