#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TimelineView;
class Debrief;

// A record opened after the session: its timeline (a click on a talk spurt
// plays it), the expectations with response times, and the exports.
class DebriefPage : public QWidget
{
    Q_OBJECT
public:
    explicit DebriefPage(QWidget *parent = nullptr);

    void showDebrief(const Debrief &debrief, const QString &path);

    QPushButton *openButton;
    QPushButton *htmlButton;
    QPushButton *csvButton;
    QLabel *titleLabel;
    TimelineView *timeline;
    QTableWidget *results;
};
