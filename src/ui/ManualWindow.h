#pragma once

#include <QDialog>

class QTextBrowser;

// The manual, shipped inside the program so that it opens offline: a
// window of its own beside the station (or the console), one per window.
class ManualWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ManualWindow(QWidget *parent = nullptr);

    // Shows owner's manual window, making it on first use.
    static ManualWindow *showFor(QWidget *owner);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
